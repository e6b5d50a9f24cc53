/*
 * Checks the built-in JSON resource of colours and translations against expected tables, and then
 * the lookups that LocaleManager makes from it. The plain tests read the stored JSON directly; the
 * coverage fixture compares its keys with an inventory read once for the suite; the lookup fixture
 * loads the translations into LocaleManager before each test. Counts, texts and line endings are
 * listed per locale in the order of LOCALES, so a change to the resource usually needs a matching
 * change in several tables here.
 */
#include "theme/AppJson.h"

#include "common/utils/managers/LocaleManager.h"
#include "support/BuiltInKeys.h"

#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <optional>

using app::AppJson;
using common::LocaleManager;

namespace {

// The order matters: the per-locale arrays below are read with the same index, so 0 is Russian, 1
// Estonian and 2 English. Reordering this list means reordering all of them.
const QStringList LOCALES = {"ru_RU", "et_EE", "en_US"};

QJsonObject table(const QString& locale)
{
    // A locale that is not in the resource gives an empty object, because Qt turns a missing value
    // into an empty one at each step.
    return AppJson::data().value("translates").toObject().value(locale).toObject();
}

std::optional<QString> stored(const QString& locale, const QString& key)
{
    // Keeps an absent key apart from a key stored with empty text: the first gives no value, the
    // second an empty string. LocaleManager's lookups show both as empty, so tests that need the
    // difference come here.
    const QJsonValue text = table(locale).value(key);
    return text.isString() ? std::optional(text.toString()) : std::nullopt;
}

using Entry = testkit::BuiltInKey;
using Inventory = testkit::BuiltInKeys;

bool isMessageKey(const QString& key)
{
    // Anchored at the start and case sensitive. Whatever does not match counts as a screen text,
    // so a new message prefix has to be added here, or its keys would shift into the screen
    // counts. The pattern is static so that it is compiled once for the many keys.
    static const QRegularExpression message("^(ALERT_|TOAST_|LOADER_|alert_|toast_)");
    return message.match(key).hasMatch();
}

// A readable failure message: the keys sorted and joined.
std::string listOf(const QSet<QString>& keys)
{
    QStringList list(keys.begin(), keys.end());
    list.sort();
    return list.join(' ').toStdString();
}

} // namespace

TEST(AppJsonTest, HoldsVersionColoursAndTheThreeLocales)
{
    // Qt returns an object's keys sorted, so the expected lists are alphabetical and not in stored
    // order. Comparing whole lists also makes an extra key fail.
    EXPECT_EQ(AppJson::data().keys(), QStringList({"colors", "translates", "version"}));
    // The resource holds the version as a string, while AppJson::version() gives it as a number;
    // both forms have to move together when it changes.
    EXPECT_EQ(AppJson::data().value("version"), "38");
    EXPECT_EQ(AppJson::version(), 38);
    EXPECT_EQ(AppJson::data().value("translates").toObject().keys(),
              QStringList({"en_US", "et_EE", "ru_RU"}));
}

TEST(AppJsonTest, ColourTableInStoredOrder)
{
    struct Row
    {
        const char* key;
        // A JSON value rather than a string, because the last two rows hold arrays of colours.
        QJsonValue value;
    };
    const Row expected[] = {
        {"color_white", "0xffffff"},
        {"color_gray_light", "0xececec"},
        {"color_gray_middle", "0xa9a9a9"},
        {"color_gray", "0x8e8e93"},
        {"color_gray_dark", "0x454545"},
        {"color_black", "0x161616"},
        {"color_primary_light", "0xdd4e4e"},
        {"color_primary", "0xbd2e21"},
        {"color_primary_dark", "0x9b1f19"},
        {"color_accent_light", "0xdd4e4e"},
        {"color_accent", "0xbd2e21"},
        {"color_accent_dark", "0x9b1f19"},
        {"color_default_image_bg", "0xefefef"},
        {"color_appbar", "0xffffff"},
        {"color_appbar_font", "0x161616"},
        {"color_drawer_bg", "0xffffff"},
        {"color_drawer_header_font", "0x161616"},
        {"color_drawer_title_bg", "0xffffff"},
        {"color_drawer_title_font", "0x161616"},
        {"color_drawer_renderer_title_font", "0xa9a9a9"},
        {"color_drawer_renderer_text_font", "0x161616"},
        {"color_footer_bg", "0xffffff"},
        {"color_footer_font", "0x161616"},
        {"color_fragment_loyalty_title_font", "0x161616"},
        {"color_fragment_title_font", "0x161616"},
        {"color_fragment_text_font", "0x161616"},
        {"color_fragment_panel_title_font", "0x161616"},
        {"color_fragment_panel_text_font", "0x161616"},
        {"color_price", "0x161616"},
        {"color_screen_check_bg", "0xf4e9dc"},
        {"color_statusbar", "0x000000"},
        {"color_statusbar_font", "0x000000"},
        {"color_tabbar_font", "0x161616"},
        {"color_tabbar_font_selected", "0xbd2e21"},
        {"color_tabbar_bottom_font", "0x8e8e93"},
        {"color_tabbar_bottom_font_selected", "0xbd2e21"},
        {"color_textinput_error", "0xcb3338"},
        {"color_textinput_focused", "0x34495e"},
        {"color_textinput_font", "0x161616"},
        {"color_textinput_prompt", "0x454545"},
        {"colors_news_status", QJsonArray({"0xffa309", "0x379700", "0xbe1522", "0x6b6b6b"})},
        {"colors_worktime", QJsonArray({"0x3b9e40", "0xcb3338"})},
    };
    const QJsonObject colors = AppJson::data().value("colors").toObject();
    // Equal sizes together with the lookup of each row below leave no room for an extra colour. It
    // stops the test at once, since a wrong size would make the comparisons that follow hard to
    // read.
    ASSERT_EQ(colors.size(), std::size(expected));
    for (const Row& row : expected)
        EXPECT_EQ(colors.value(row.key), row.value) << row.key;

    // Qt's JSON objects sort their keys, so the stored order is read from the resource itself.
    QFile file(":/theme/AppJson.json");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    const qsizetype begin = text.indexOf("\"colors\"");
    // The block ends at the first closing brace, which works because the colour table holds
    // strings and arrays but no nested objects.
    const QString block = text.mid(begin, text.indexOf('}', begin) - begin);
    QStringList order;
    // An underscore is required after color or colors, so the table's own name is not captured,
    // and the colon keeps out strings that are not keys.
    for (const QRegularExpressionMatch& match :
         QRegularExpression(R"re("(colors?_\w+)"\s*:)re").globalMatch(block))
        order.append(match.captured(1));
    QStringList expectedOrder;
    for (const Row& row : expected)
        expectedOrder.append(row.key);
    // Order is compared on its own here, so a row that is merely moved fails this check and none
    // of the value checks above.
    EXPECT_EQ(order, expectedOrder);
}

// The coverage of the built-in tables against the fixture's key inventory.
class AppJsonCoverageTest : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, so the inventory is read a single time and the
    // tests share it. They only read it; a test that changed it would affect those after it.
    static void SetUpTestSuite() { inventory = testkit::readBuiltInKeys(); }

    static QSet<QString> listed(const QString& section, const QString& locale)
    {
        QSet<QString> keys;
        // A key counts only for the locales its entry names, so the same section can give sets of
        // different size for different locales.
        for (const Entry& entry : inventory.value(section)) {
            if (entry.locales.contains(locale))
                keys.insert(entry.key);
        }
        return keys;
    }

    // The locale's keys as stored, without the keys added where a message would show empty.
    static QSet<QString> storedKeys(const QString& locale)
    {
        // Kept in a variable because the set is built from a begin and an end that must belong to
        // the same list; two calls to keys() would give two lists.
        const QStringList keys = table(locale).keys();
        return QSet<QString>(keys.begin(), keys.end()) - listed("mended", locale);
    }

    static int countStarting(const QSet<QString>& keys, const QString& prefix)
    {
        // The match is case sensitive and only at the start. So SCREEN_ and screen_ are separate
        // families, and DRAWER_ does not take in the NAVIGATION_DRAWER_ keys.
        return std::count_if(keys.begin(), keys.end(),
                             [&](const QString& key) { return key.startsWith(prefix); });
    }

    inline static Inventory inventory;
};

// Compares the raw table, mended keys included, with the union of all inventory sections. The
// other coverage tests work on storedKeys, which leaves the mended keys out.
TEST_F(AppJsonCoverageTest, EveryLocaleHoldsExactlyTheListedKeys)
{
    // A section that is added or renamed stops the test here, so that it is not silently merged
    // into the expected keys or left out of them.
    ASSERT_EQ(inventory.keys(), QStringList({"mended", "message", "screen", "screen-unread"}));
    for (const QString& locale : LOCALES) {
        QSet<QString> expected;
        for (const QString& section : inventory.keys())
            expected |= listed(section, locale);
        const QStringList keys = table(locale).keys();
        const QSet<QString> actual(keys.begin(), keys.end());
        // The difference is taken in both directions, and each is compared with an empty string,
        // so a failure prints the very keys that are missing or surplus instead of two large sets.
        EXPECT_EQ(listOf(expected - actual), "") << "missing from " << qPrintable(locale);
        EXPECT_EQ(listOf(actual - expected), "") << "not listed for " << qPrintable(locale);
    }
}

TEST_F(AppJsonCoverageTest, LocaleSizes)
{
    QSet<QString> all;
    // Russian, Estonian and English. Each is the sum of a locale's screen and message keys from
    // the two tests below: 339 + 292 = 631, 315 + 282 = 597 and 315 + 284 = 599.
    const int distinct[] = {631, 597, 599};
    for (int i = 0; i < LOCALES.size(); ++i) {
        EXPECT_EQ(storedKeys(LOCALES[i]).size(), distinct[i]) << qPrintable(LOCALES[i]);
        all |= storedKeys(LOCALES[i]);
    }
    // The union is two larger than the Russian table, so two keys are stored for another locale
    // only. They show in the message families: ALERT_TITLE_ has 76 keys with 75 in Russian, and
    // ALERT_TEXT_ has 77 with 76.
    EXPECT_EQ(all.size(), 633);
}

// Splits the non-message keys into families by prefix and counts each twice: all stored keys, and
// those that the inventory lists in its screen section. SCREEN_, for example, has 113 stored keys,
// of which 86 are in that section.
TEST_F(AppJsonCoverageTest, ScreenTextFamilies)
{
    struct Family
    {
        QStringList prefixes;
        int lookedUp;
        int stored;
    };
    // The prefixes must not overlap, because a key matched by two of them would be counted twice
    // and break the total below. The last row gathers several small prefixes into one count.
    const Family families[] = {
        {{"SCREEN_"}, 86, 113},
        {{"screen_"}, 18, 18},
        {{"FRAGMENT_"}, 46, 54},
        {{"fragment_"}, 9, 19},
        {{"POPUP_"}, 34, 37},
        {{"popup_"}, 14, 26},
        {{"RENDERER_"}, 6, 13},
        {{"renderer_"}, 10, 10},
        {{"NAVIGATION_DRAWER_"}, 27, 27},
        {{"navigation_drawer_"}, 5, 5},
        {{"DRAWER_"}, 3, 4},
        {{"ORDER_HISTORY_"}, 4, 4},
        {{"WORK_TIME_TABLE_"}, 4, 4},
        {{"SOCIALS_"}, 1, 1},
        {{"camera_", "text_", "kilometres_", "metres_"}, 4, 4},
    };
    // A set over all locales, so a key stored in three locales counts once.
    QSet<QString> screenKeys;
    for (const QString& locale : LOCALES) {
        for (const QString& key : storedKeys(locale)) {
            if (!isMessageKey(key))
                screenKeys.insert(key);
        }
    }
    // The Russian list serves as the reference for the other locales as well; the per-locale
    // counts below intersect each table with it.
    const QSet<QString> lookedUpKeys = listed("screen", "ru_RU");
    int total = 0;
    for (const Family& family : families) {
        int storedCount = 0;
        int lookedUpCount = 0;
        for (const QString& prefix : family.prefixes) {
            storedCount += countStarting(screenKeys, prefix);
            lookedUpCount += countStarting(screenKeys & lookedUpKeys, prefix);
        }
        // The first prefix names the family in the message, also where a row has several.
        EXPECT_EQ(storedCount, family.stored) << qPrintable(family.prefixes.first());
        EXPECT_EQ(lookedUpCount, family.lookedUp) << qPrintable(family.prefixes.first());
        total += storedCount;
    }
    // The families must add up to the size of the whole set. As their prefixes do not overlap, the
    // two equal numbers show that no screen key lies outside the table; a key with a new prefix
    // makes them differ.
    EXPECT_EQ(total, 339);
    EXPECT_EQ(screenKeys.size(), 339);

    // Russian has as many screen keys as the union, so it holds all of them, while the other two
    // locales lack 24 each.
    const int perLocale[] = {339, 315, 315};
    // The gap is 24 here too: 271 - 247 equals 339 - 315. So the keys missing from Estonian and
    // English all belong to the screen section, and the 68 remaining keys are stored in each
    // locale.
    const int lookedUpPerLocale[] = {271, 247, 247};
    for (int i = 0; i < LOCALES.size(); ++i) {
        QSet<QString> keys;
        for (const QString& key : storedKeys(LOCALES[i])) {
            if (!isMessageKey(key))
                keys.insert(key);
        }
        EXPECT_EQ(keys.size(), perLocale[i]) << qPrintable(LOCALES[i]);
        EXPECT_EQ((keys & lookedUpKeys).size(), lookedUpPerLocale[i]) << qPrintable(LOCALES[i]);
    }
}

// Does for messages what the test above does for screen texts, with one prefix per family and a
// separate count for each locale.
TEST_F(AppJsonCoverageTest, MessageFamilies)
{
    struct Family
    {
        const char* prefix;
        // The size of the family over all locales together, not the sum of perLocale: toast_ has
        // 17 keys in all, stored as 17, 15 and 15.
        int keys;
        int perLocale[3];
    };
    // ALERT_TEXT_ and ALERT_TEXT2_ stay apart because the underscore belongs to the prefix. Within
    // a row the three numbers follow LOCALES.
    const Family families[] = {
        {"ALERT_BUTTON_", 9, {9, 9, 9}},   {"ALERT_TITLE_", 76, {75, 75, 76}},
        {"ALERT_TEXT_", 77, {76, 74, 75}}, {"ALERT_TEXT2_", 2, {2, 2, 2}},
        {"TOAST_", 65, {65, 64, 64}},      {"LOADER_", 34, {34, 33, 33}},
        {"alert_button_", 1, {1, 1, 1}},   {"alert_title_", 6, {6, 4, 4}},
        {"alert_text_", 7, {7, 5, 5}},     {"toast_", 17, {17, 15, 15}},
    };
    QSet<QString> all;
    for (const QString& locale : LOCALES)
        all |= storedKeys(locale);
    int total = 0;
    for (const Family& family : families) {
        EXPECT_EQ(countStarting(all, family.prefix), family.keys) << family.prefix;
        total += family.keys;
        for (int i = 0; i < LOCALES.size(); ++i)
            EXPECT_EQ(countStarting(storedKeys(LOCALES[i]), family.prefix), family.perLocale[i])
                << family.prefix << " " << qPrintable(LOCALES[i]);
    }
    // Together with the 339 screen keys this gives 633, the size of the union in LocaleSizes. A
    // message key outside these families would change that size but not this sum.
    EXPECT_EQ(total, 294);
}

// Pins the stored wording of selected texts in each locale. Line breaks, trailing spaces and mixed
// languages count as part of the text, so an edit in the resource needs the same edit in its row.
TEST(AppJsonTest, QuotedTextsWordForWord)
{
    struct Row
    {
        // A null pointer leaves the text unchecked in any of the three columns;
        // TOAST_ORDER_PHONE_IS_REQUIRED uses that for Russian and Estonian.
        const char* key;
        const char* ru;
        const char* et; // nullptr: not checked here
        const char* en;
    };
    // A marker recognised by its address and not by its wording, so the rows have to use this
    // variable; the same words typed into a row would be taken as an expected text.
    const char* const SAME = "same as ru";
    const Row table[] = {
        // placeholders
        {"text_area_count", "[%VALUE%] из [%VALUE%]", "[%VALUE%] из [%VALUE%]", "[%VALUE%] from [%VALUE%]"},
        {"popup_order_review_title", "Отзыв к заказу №[%ORDER_ID%]", "Arvamus tellimusele №[%ORDER_ID%]",
         "Review to order №[%ORDER_ID%]"},
        {"SCREEN_ORDER_DETAILS_ORDER_ID", "Мой заказ №[%ORDER_ID%]", "Minu tellimus №[%ORDER_ID%]",
         "My order №[%ORDER_ID%]"},
        {"SCREEN_ORDER_DETAILS_ORDER_DATE", "Дата: [%DATE%]", "Kuupäev: [%DATE%]", "Date: [%DATE%]"},
        {"screen_order_details_order_delivery", "Получение: [%DELIVERY%]", "Tellimuse saamine: [%DELIVERY%]",
         "Receiving the order: [%DELIVERY%]"},
        {"SCREEN_ORDER_DETAILS_ORDER_SUM", "Сумма заказа: [%PRICE%] [%CURRENCY%]",
         "Tellimuse summa: [%PRICE%] [%CURRENCY%]", "Total amount: [%PRICE%] [%CURRENCY%]"},
        {"renderer_menu_product_price_from", "от [%PRICE%] [%CURRENCY%]", "от [%PRICE%] [%CURRENCY%]",
         "from [%PRICE%] [%CURRENCY%]"},
        {"RENDERER_CART_MODIFIER", "[%NAME%] [%AMOUNT%]шт.,", "[%NAME%] [%AMOUNT%]tk.,",
         "[%NAME%] [%AMOUNT%]pcs.,"},
        {"renderer_check_items_modifier", "+ [%NAME%] [%AMOUNT%] шт.", "+ [%NAME%] [%AMOUNT%] tk.",
         "+ [%NAME%] [%AMOUNT%] pcs."},
        {"renderer_product_description_weight", "Вес: [%WEIGHT%] г", "Kaal: [%WEIGHT%] g",
         "WEIGHT: [%WEIGHT%] g"},
        {"RENDERER_NEWS_TEXT_TIME_DAYS", "[%DAYS%]д.", "[%DAYS%]p.", "[%DAYS%]d."},
        {"SCREEN_CHECK_LOYALTY_TEXT",
         "При оплате этого заказа вы можете использовать до [%PRICE%] б. В поле ниже введите поличество "
         "бонусов, "
         "которые вы хотите потратить на этот заказ",
         "Selle tellimuse maksmiseks saate kasutada kuni [%PRICE%] bp. Allolevasse lahtrisse sisestage kogus "
         "boonuspunkte, mida soovite kasutada selleks tellimuseks.",
         "For this payment you can use up to [%PRICE%] points. Please enter quantity of points you want to "
         "spend on "
         "this order in the field below."},
        {"SCREEN_UPDATE_BLOCKER_TITLE_AVAILABLE", "Доступно обновление [%VERSION%]",
         "Saadaval versiooniuuendus [%VERSION%]", "New update available [%VERSION%]"},
        {"SCREEN_UPDATE_BLOCKER_TITLE_REQUIRED", "Доступно обновление [%VERSION%]",
         "Saadaval versiooniuuendus [%VERSION%]", "New update available [%VERSION%]"},
        {"POPUP_LOYALTY_STEPS_INFO_PROMPT", "Закажите ещё на сумму [%VALUE%] рублей и получите подарок",
         nullptr, nullptr},
        // composed with values, split, chosen by state
        {"NAVIGATION_DRAWER_HEADER_PLATIUS", "Баллы платиус: ", SAME, SAME},
        {"FRAGMENT_PROFILE_RANK_DISCOUNT", "Скидка", "Allahindlus", "Discount"},
        {"FRAGMENT_PROFILE_RANK_TITLE", "Ранг", nullptr, "Rank"},
        {"renderer_product_values_title", "Пищевая ценность (на 100г)", SAME, SAME},
        {"renderer_product_values_energy", "Ккал", SAME, SAME},
        {"renderer_product_values_proteins", "Белки", SAME, SAME},
        {"renderer_product_values_fats", "Жиры", SAME, SAME},
        {"renderer_product_values_carbs", "Углеводы", SAME, SAME},
        {"metres_short", "м", nullptr, nullptr},
        {"kilometres_short", "км", nullptr, nullptr},
        {"ORDER_HISTORY_ADDRESS_HOUSE", "д.", "m.", "h."},
        {"ORDER_HISTORY_ADDRESS_ENTRANCE", "под.", "p.", "под."},
        {"ORDER_HISTORY_ADDRESS_FLOOR", "эт.", "kor..", "fl."},
        {"ORDER_HISTORY_ADDRESS_FLAT", "кв.", "krt.", "apt."},
        {"FRAGMENT_CHECK_CARDS_INPUT_TEXT", "Новая карта", SAME, SAME},
        {"fragment_main_about_renderer_work_day_name", "Вс,Пн,Вт,Ср,Чт,Пт,Сб", "P,E,T,K,N,R,L",
         "Su,Mo,Tu,We,Th,Fr,Sa"},
        {"FRAGMENT_MAIN_ABOUT_WORK_TITLE", "Режим работы", nullptr, ""},
        {"screen_delivery_point_comment_chosen", "Ранее вы выбирали этот адрес", nullptr, nullptr},
        {"SCREEN_LOAD_MESSAGE_STATE_LOADING", "Синхронизация данных приложения", "", ""},
        {"FRAGMENT_MAIN_ABOUT_WORK_ALWAYS_OPEN", "МЫ РАБОТАЕМ\nКРУГЛОСУТОЧНО", "ME TÖÖTAME\nÖÖPÄEVARINGSELT",
         "WE ARE OPEN\n 24h"},
        {"FRAGMENT_MAIN_ABOUT_WORK_ALWAYS_CLOSED", "МЫ ВРЕМЕННО\nНЕ РАБОТАЕМ", "ME AJUTISELT\nEI TÖÖTA",
         "WE ARE TEMPORARY\nCLOSED"},
        {"SCREEN_PROFILE_ADDRESSES_MESSAGE_EMPTY",
         "У вас нет ни одного сохраненного адреса.\nАдреса сохраняются автоматически при создании заказа.",
         "Teil ei ole ühtegi säilitatud aadressi.\nAadressid säilitatakse automaatselt tellimuse loomisel.",
         "You have no saved addresses.\nAddresses will be saved automatically during making an order."},
        {"RENDERER_NEWS_TITLE_TIME_BEFORE", "До начала: ", "Alguseni: ", "Begins: "},
        {"RENDERER_NEWS_TITLE_TIME_PROGRESS", "Осталось: ", "On jäänud: ", "Ends in: "},
        // alert buttons
        {"ALERT_BUTTON_OK", "ОК", "ОК", "ОК"},
        {"ALERT_BUTTON_DESTROY", "ЗАКРЫТЬ", "Sulge", "CLOSE"},
        {"ALERT_BUTTON_CANCEL_ORDER", "ОТМЕНИТЬ ЗАКАЗ", "TÜHISTADA TELLIMUS", "CANCEL ORDER"},
        {"ALERT_BUTTON_REPEAT_PAY", "ПОПРОБОВАТЬ ЕЩЕ РАЗ", "PROOVIDA VEEL KORD", "TRY AGAIN"},
        {"ALERT_BUTTON_REPEAT", "ПОПРОБОВАТЬ ЕЩЕ РАЗ", "PROOVIDA VEEL KORD", "TRY AGAIN"},
        {"ALERT_BUTTON_PAY_BY_MONEY", "ОПЛАТИТЬ НАЛИЧНЫМИ", "Sularahaga", "PAY IN CASH"},
        {"ALERT_BUTTON_CLEAR", "ОЧИСТИТЬ", "KUSTUTADA", "DELETE"},
        {"ALERT_BUTTON_CONTINUE", "ПРОДОЛЖИТЬ", "JÄTKATA", "CONTINUE"},
        {"ALERT_BUTTON_AUTH", "АВТОРИЗОВАТЬСЯ", "AUTORISEERIMINE", "SIGN IN"},
        {"alert_button_grant", "НАСТРОИТЬ ПРАВА", "MUUTA SEADISTUSED", "SET PERMISSIONS"},
        // message texts
        {"TOAST_FAULT_ERROR", "Извините, что-то пошло не так", "Vabandame, midagi läks valesti",
         "Sorry, something is wrong"},
        {"TOAST_DATA_ERROR", "Извините, что-то пошло не так", "Vabandame, midagi läks valesti",
         "Sorry, something is wrong"},
        {"ALERT_TITLE_DATA_ERROR", "Ошибка данных", "Andmete viga", "Data error"},
        {"ALERT_TEXT_DATA_ERROR",
         "При загрузке данных произошла ошибка. Попробуйте повторить загрузку позже.",
         "Viga andmete laadimisel.", "During data loading an error has occurred.Please try again later."},
        {"ALERT_TITLE_cas201", "Ошибка", "Viga", "Error"},
        {"ALERT_TITLE_cus_1400", "Поздравляем", nullptr, nullptr},
        {"ALERT_TITLE_loc_1000", "Успех", "Успех", "Success"},
        {"ALERT_TITLE_orc_400", "Заказ принят", nullptr, nullptr},
        {"ALERT_TITLE_os900", "Отзыв", nullptr, nullptr},
        {"ALERT_TITLE_ps_300", "Заказ", nullptr, nullptr},
        {"ALERT_TITLE_ps_alfabank_100_status_0", "Заказ", nullptr, nullptr},
        {"ALERT_TITLE_ps_sberbank_100_status_0", "Заказ", nullptr, nullptr},
        {"alert_title_owc_100_no_items", "Ошибка", "Viga", "Error"},
        {"alert_title_owc_101", "Ошибка", "Viga", "Error"},
        {"ALERT_TITLE_DOWNLOAD_ERROR", "Ошибка загрузки", nullptr, nullptr},
        {"ALERT_TEXT2_orc_400",
         "Заказ принят. Спасибо, номер вашего заказа №[%ORDER_ID%]. При необходимости мы с Вами свяжемся.",
         nullptr, nullptr},
        {"ALERT_TEXT_ps_alfabank_100_status_0", "Ваш заказ №[%ORDER_ID%] уже был оплачен", SAME, SAME},
        {"ALERT_TEXT_ps_sberbank_100_status_0", "Ваш заказ №[%ORDER_ID%] уже был оплачен", SAME, SAME},
        {"ALERT_TEXT_ps_alfabank_100_status_1",
         "При оплате возникла ошибка. Выберите другой тип оплаты или отмените заказ", nullptr, nullptr},
        {"ALERT_TEXT_ps_sberbank_100_status_2",
         "При оплате возникла ошибка. Выберите другой тип оплаты или отмените заказ", nullptr, nullptr},
        {"ALERT_TEXT_ps_alfabank_100_status_error",
         "При оплате возникла критическая ошибка. Смените тип оплаты и попробуйте снова", nullptr, nullptr},
        {"ALERT_TEXT_ps_sberbank_603",
         "При оплате возникла ошибка. Повторите операцию или выберите другой тип оплаты", nullptr, nullptr},
        {"ALERT_TEXT_ps_alfabank_101",
         "При оплате возникла ошибка. Повторите операцию или выберите другой тип оплаты", nullptr, nullptr},
        {"ALERT_TEXT_ps_321", "Произошла ошибка. Попробуйте повторить операцию.", nullptr, nullptr},
        {"TOAST_cas200", "Вам отправлен пин-код для подтверждения", nullptr, nullptr},
        {"TOAST_cas300", "Вы успешно авторизовались", nullptr, nullptr},
        {"TOAST_cas402",
         "Учетная запись профиля отключена. Для подключения профиля необходимо авторизоваться", nullptr,
         nullptr},
        {"toast_s151", "Синхронихация данных не завершена", "Andmete sünkroniseerimine ei ole lõpetatud",
         "Data synchronization is not finished"},
        {"TOAST_cus601", "Извините, при синхронизации любимых блюд произошла ошибка",
         "Vabandame, lemmikroogade sünkroniseerimisel tekkis viga",
         "Sorry, during synchronization of your favourite dishes and error has occurred"},
        {"TOAST_CITY_IS_SELECTED", "Выбран город - [%CITY%]", nullptr, nullptr},
        {"TOAST_POINT_FOR_ORDER_CHANGED", "Вам был установлен магазин [%POINT%]", nullptr, nullptr},
        {"TOAST_POPUP_MODIFIERS_FILL_DATA",
         "Необходимо добрать модификатор [%MODIFIER%]. Нужно выбрать еще [%AMOUNT%]", nullptr, nullptr},
        {"ALERT_TEXT_TIME_FOR_BIRTHDAY",
         "Через [%DAYS%] дн. [%HOURS%] ч. у вас будет день рожденья! Мы обязательно поздравим вас!", nullptr,
         nullptr},
        {"TOAST_ORDER_FILL_INPUT_ERRORS", "Введите недостающую информацию", "Sisestage puuduv info",
         "Enter missing info"},
        {"TOAST_ORDER_PHONE_IS_REQUIRED", nullptr, nullptr, "Enter 10-ти значный телефонный номер"},
        {"alert_title_feedback_price", "Запрос цены", nullptr, nullptr},
        {"alert_text_feedback_price", "Хочу уточнить стоимость товара", nullptr, nullptr},
        // busy-loader labels
        {"LOADER_PolygonService_Geocode", "Проверка адреса доставки...\nПожалуйста, ожидайте...", nullptr,
         nullptr},
        {"LOADER_ClientAuthService_SendCodeToPhone",
         "Запрос на получение ПИН-кода...\nПожалуйста, ожидайте...", nullptr, nullptr},
        {"LOADER_ClientAuthService_CreateTokenBySession", "Авторизация...\nПожалуйста, ожидайте...", nullptr,
         nullptr},
        {"LOADER_ProfileController_GetProfile", "Синхронизация вашего профиля...\nПожалуйста, ожидайте...",
         nullptr, nullptr},
        {"LOADER_ProfileController_SaveProfile", "Синхронизация вашего профиля...\nПожалуйста, ожидайте...",
         nullptr, nullptr},
        {"LOADER_ClientUserService_GetAddresses", "Синхронизация вашего профиля...\nПожалуйста, ожидайте...",
         nullptr, nullptr},
        {"LOADER_ClientUserService_AddSocialsActivity",
         "Синхронизация вашего профиля...\nПожалуйста, ожидайте...", nullptr, nullptr},
        {"LOADER_LoyaltyController_CreateTransactionForPromocode",
         "Отправка промокода...\nПожалуйста, ожидайте...", nullptr, nullptr},
        {"LOADER_OrderController_CreateCheck", "Создание чека...\nПожалуйста, ожидайте...", nullptr, nullptr},
        {"LOADER_OrderController_CreateOrder", "Отправка заказа...\nПожалуйста, ожидайте...", nullptr,
         nullptr},
        {"LOADER_OrderController_GetOrderTimeGrid", "Синхронизация заказа...\nПожалуйста, ожидайте...",
         nullptr, nullptr},
        {"LOADER_OrderController_HideOrder", "Синхронизация информации заказа...\nПожалуйста, ожидайте...",
         nullptr, nullptr},
        {"LOADER_OrderService_GetOrdersById",
         "Получение детальной информации заказа...\nПожалуйста, ожидайте...", nullptr, nullptr},
        {"LOADER_OrderService_SendOrderReview", "Отправка вашего отзыва...\nПожалуйста, ожидайте...", nullptr,
         nullptr},
        {"LOADER_PaymentService_ChangePaySystem", "Смена типа оплаты...\nПожалуйста, ожидайте...", nullptr,
         nullptr},
        {"LOADER_FeedbackController_SendMessage", "Отправка сообщения...\nПожалуйста, ожидайте...", nullptr,
         nullptr},
        {"LOADER_AlfaBankService_GetPaymentInfo",
         "Получение реквизитов для оплаты...\nПожалуйста, ожидайте...",
         "Получение реквизитов для оплаты...\nPalun oodake...", nullptr},
        {"LOADER_SberbankService_GetPaymentInfo",
         "Получение реквизитов для оплаты...\nПожалуйста, ожидайте...",
         "Получение реквизитов для оплаты...\nPalun oodake...", nullptr},
        {"LOADER_AlfaBankService_GetPaymentForm",
         "Получение реквизитов для оплаты...\nПожалуйста, ожидайте...",
         "Получение реквизитов для оплаты...\nPalun oodake...", nullptr},
        {"LOADER_SberbankService_GetPaymentForm",
         "Получение реквизитов для оплаты...\nПожалуйста, ожидайте...",
         "Получение реквизитов для оплаты...\nPalun oodake...", nullptr},
        {"LOADER_AlfaBankService_GetBindings", "Получение реквизитов для оплаты...\nПожалуйста, ожидайте...",
         nullptr, nullptr},
        {"LOADER_ClientController_GetOrders",
         "Синхронизация заказов вашего профиля...\nПожалуйста, ожидайте...", nullptr, nullptr},
    };
    for (const Row& row : table) {
        // Replaces the marker by the row's Russian text. For renderer_product_values_energy all
        // three entries become the same word, and each locale is then checked against it.
        const char* texts[] = {row.ru, row.et == SAME ? row.ru : row.et, row.en == SAME ? row.ru : row.en};
        for (int i = 0; i < LOCALES.size(); ++i) {
            // Only a null pointer skips the check. An empty string is a real expectation, as for
            // SCREEN_LOAD_MESSAGE_STATE_LOADING in Estonian.
            if (texts[i]) {
                // An absent key turns into a visible word, so it cannot pass for a text that is
                // stored empty.
                EXPECT_EQ(stored(LOCALES[i], row.key).value_or("<absent>").toStdString(), texts[i])
                    << row.key << " " << qPrintable(LOCALES[i]);
            }
        }
    }
    // Cyrillic U+041E U+041A, not the Latin letters.
    for (const QString& locale : LOCALES)
        EXPECT_EQ(stored(locale, "ALERT_BUTTON_OK"), QString(QChar(0x041E)) + QChar(0x041A));
}

// Two checks on message texts: codes in one group carry the same text, compared in Russian only,
// and the data error title stays distinctive in each locale.
TEST(AppJsonTest, MessageTextsSharedByCodes)
{
    const QStringList groups[] = {
        {"TOAST_cas301", "TOAST_cas302", "TOAST_cas303"},
        {"TOAST_cas401", "TOAST_cas402", "TOAST_cas403", "TOAST_s151"},
        {"TOAST_cas500", "TOAST_cas501"},
        {"TOAST_prc201", "TOAST_prc301"},
        {"ALERT_TEXT_cus_1401", "ALERT_TEXT_cus_1404"},
        {"ALERT_TEXT_os901", "ALERT_TEXT_os902", "ALERT_TEXT_os903"},
        {"ALERT_TEXT_os801", "ALERT_TEXT_orc_1001"},
        {"ALERT_TEXT_gs2_301", "ALERT_TEXT_gs2_303"},
        {"ALERT_TEXT_gs2_302", "ALERT_TEXT_gs2_305", "alert_text_owc_101"},
        {"ALERT_TEXT_ps_301", "ALERT_TEXT_ps_311", "ALERT_TEXT_ps_312", "ALERT_TEXT_ps_321",
         "ALERT_TEXT_ps_322"},
    };
    for (const QStringList& group : groups) {
        const std::optional<QString> first = stored("ru_RU", group.first());
        // Needed before the comparison: if the first key were absent, the others could be absent
        // too and still compare equal, since two empty optionals are equal.
        ASSERT_TRUE(first) << qPrintable(group.first());
        for (const QString& key : group)
            EXPECT_EQ(stored("ru_RU", key), first) << qPrintable(key);
    }
    // The loading screen's retry closes alerts by this title, so no other alert may carry it.
    for (const QString& locale : LOCALES) {
        const QString dataError = *stored(locale, "ALERT_TITLE_DATA_ERROR");
        const QJsonObject texts = table(locale);
        for (auto entry = texts.begin(); entry != texts.end(); ++entry) {
            // Ignoring case takes in the alert_title_ family as well as ALERT_TITLE_. Only entries
            // whose text equals the data error title reach the check.
            if (entry.key().startsWith("ALERT_TITLE_", Qt::CaseInsensitive) && entry.value() == dataError) {
                // Two keys may carry the title, and they differ only in how the code part is
                // spelled. A third one with the same text fails and is named.
                EXPECT_TRUE(entry.key() == "ALERT_TITLE_DATA_ERROR" || entry.key() == "ALERT_TITLE_dataError")
                    << qPrintable(entry.key());
            }
        }
    }
}

// Guards against a translation that loses or alters a placeholder, since a name spelled
// differently would not be found. Unlike the word-for-word test, this one leaves the rest of the
// sentence free to change.
TEST(AppJsonTest, EveryLocaleKeepsThePlaceholdersItsReaderFills)
{
    struct Row
    {
        const char* key;
        QStringList placeholders;
    };
    const Row table[] = {
        {"SCREEN_UPDATE_BLOCKER_TITLE_AVAILABLE", {"[%VERSION%]"}},
        {"SCREEN_UPDATE_BLOCKER_TITLE_REQUIRED", {"[%VERSION%]"}},
        {"TOAST_CITY_IS_SELECTED", {"[%CITY%]"}},
        {"TOAST_POINT_FOR_ORDER_CHANGED", {"[%POINT%]"}},
        {"TOAST_POPUP_MODIFIERS_FILL_DATA", {"[%MODIFIER%]", "[%AMOUNT%]"}},
        {"ALERT_TEXT_TIME_FOR_BIRTHDAY", {"[%DAYS%]", "[%HOURS%]"}},
        {"ALERT_TEXT_ORDER_PAY_SUCCESS", {"[%ORDER_ID%]"}},
        {"ALERT_TEXT2_orc_400", {"[%ORDER_ID%]"}},
        {"ALERT_TEXT2_ps_300", {"[%ORDER_ID%]"}},
        {"ALERT_TEXT_YOUR_ADDRESS", {"[%ADDRESS%]"}},
        {"TOAST_auc_205", {"[%TIME%]"}},
        {"TOAST_auc_305", {"[%TIME%]"}},
        {"SCREEN_MAIN_LOYALTY_PRESENTS_INVITE_TEXT", {"[%INVITATION_URL%]"}},
        {"SCREEN_MAIN_LOYALTY_PRESENTS_SHARE_TEXT", {"[%INVITATION_URL%]"}},
    };
    for (const Row& row : table) {
        for (const QString& locale : LOCALES) {
            const std::optional<QString> text = stored(locale, row.key);
            // Stops on a missing text, because the loop below reads through the optional.
            ASSERT_TRUE(text) << row.key << " " << qPrintable(locale);
            // Exactly one occurrence is required, so a dropped placeholder fails and so does a
            // doubled one. TOAST_POPUP_MODIFIERS_FILL_DATA is checked for both of its
            // placeholders, each on its own.
            for (const QString& placeholder : row.placeholders)
                EXPECT_EQ(text->count(placeholder), 1) << row.key << " " << qPrintable(locale);
        }
    }
    // The consent sentence quotes the policy's name, the scanner message its button's caption.
    for (const QString& locale : LOCALES) {
        // Two quotation marks make one quoted piece. Only the straight mark is counted, so a
        // translation with typographic quotes would fail here.
        EXPECT_EQ(stored(locale, "fragment_policy_check")->count('"'), 2) << qPrintable(locale);
        EXPECT_EQ(stored(locale, "SCREEN_QR_SCAN_MESSAGE_CAMERA_INITIALIZE")->count('"'), 2)
            << qPrintable(locale);
    }
}

TEST(AppJsonTest, BusyLabelsEndWithTheLocalesPleaseWaitLine)
{
    // One ending per locale in the order of LOCALES. The leading line break is part of it, so the
    // wait text must start a line of its own.
    const char* const wait[] = {"\nПожалуйста, ожидайте...", "\nPalun oodake...", "\nPlease wait..."};
    for (int i = 0; i < LOCALES.size(); ++i) {
        // Walks the raw table, so mended labels are checked as well as the rest.
        const QJsonObject texts = table(LOCALES[i]);
        for (auto entry = texts.begin(); entry != texts.end(); ++entry) {
            if (entry.key().startsWith("LOADER_")) {
                // Only the ending matters. The Estonian LOADER_AlfaBankService_GetPaymentInfo
                // begins with Russian words and passes, because its last line is the Estonian one.
                EXPECT_TRUE(entry.value().toString().endsWith(wait[i]))
                    << qPrintable(entry.key()) << " " << qPrintable(LOCALES[i]);
            }
        }
    }
}

// LocaleManager is reached through static calls, so its locale and translations outlast a single
// test. The fixture resets it on both sides: each test starts from the built-in translations alone
// and leaves nothing behind for other tests.
class AppJsonLookupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The reset comes first; in the other order it could clear the translations just added.
        LocaleManager::reset();
        AppJson::addTranslations();
    }
    void TearDown() override { LocaleManager::reset(); }
};

// Checks that a lookup answers from the current locale alone. A key that has text in Russian only
// gives an empty string elsewhere and does not fall back to Russian.
TEST_F(AppJsonLookupTest, LookupsFollowTheCurrentLocaleOnly)
{
    struct Row
    {
        const char* locale;
        const char* key;
        const char* text;
    };
    // The empty results come from different causes. The English FRAGMENT_MAIN_ABOUT_WORK_TITLE is
    // stored as empty text, while de_DE has no table in the resource at all; the caller sees the
    // same empty string for both.
    const Row table[] = {
        {"ru_RU", "FRAGMENT_PROFILE_RANK_TITLE", "Ранг"},
        {"en_US", "FRAGMENT_PROFILE_RANK_TITLE", "Rank"},
        {"ru_RU", "kilometres_short", "км"},
        {"et_EE", "kilometres_short", ""},
        {"en_US", "kilometres_short", ""},
        {"et_EE", "FRAGMENT_MAIN_ABOUT_WORK_TITLE", ""},
        {"en_US", "FRAGMENT_MAIN_ABOUT_WORK_TITLE", ""},
        {"en_US", "navigation_drawer_block_navigation_button_delivery", ""},
        {"et_EE", "navigation_drawer_block_navigation_button_delivery", "Kättesaamise viis"},
        {"et_EE", "SCREEN_LOAD_MESSAGE_STATE_LOADING", ""},
        {"et_EE", "TOAST_ORDER_FILL_INPUT_ERRORS", "Sisestage puuduv info"},
        {"en_US", "TOAST_ORDER_PHONE_IS_REQUIRED", "Enter 10-ти значный телефонный номер"},
        {"de_DE", "TOAST_FAULT_ERROR", ""},
    };
    for (const Row& row : table) {
        // Set anew for each row, since neighbouring rows change the locale and the lookup itself
        // takes only a key.
        LocaleManager::setLocale(row.locale);
        EXPECT_EQ(LocaleManager::getTranslate(row.key).toStdString(), row.text)
            << row.locale << " " << row.key;
    }
}

// Requires some text for each of these keys in all three locales, whatever its wording. A stored
// empty text fails just as an absent key does, because the lookup gives an empty string for both.
TEST_F(AppJsonLookupTest, MessagesTheCodeFormsNeverShowEmpty)
{
    const char* const keys[] = {
        "TOAST_cus601",
        "TOAST_cas601",
        "ALERT_TITLE_cas203",
        "ALERT_TEXT_cas203",
        "ALERT_TITLE_orc_1101",
        "ALERT_TEXT_orc_1101",
        "LOADER_OrderController_GetOrderTimeGrid",
        "alert_title_create_order",
        "alert_text_error_order_time_is_not_enabled_already",
        "ALERT_TEXT_fb_100",
        "TOAST_ORDER_TIME_IS_INCORRECT",
        "toast_fill_inputs",
        "toast_max_order_reviews_to_order",
        "alert_title_feedback_price",
        "alert_text_feedback_price",
    };
    for (const QString& locale : LOCALES) {
        LocaleManager::setLocale(locale);
        for (const char* key : keys)
            EXPECT_NE(LocaleManager::getTranslate(key).toStdString(), "") << key << " " << qPrintable(locale);
    }
    // The loop above ends on English, so the locale is set back to Russian before the two messages
    // are compared.
    LocaleManager::setLocale("ru_RU");
    // Compares the two lookups with each other and not with a literal. The wording itself is
    // pinned for TOAST_cus601 in the word-for-word test, so together they fix both texts in
    // Russian.
    EXPECT_EQ(LocaleManager::getTranslate("TOAST_cas601"), LocaleManager::getTranslate("TOAST_cus601"));
}
