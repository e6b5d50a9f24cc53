/*
 * Checks how LocaleManager merges JSON vocabularies into one table per locale, finds texts in the
 * current locale's table and rewrites a locale code for dates. Tables and current locale are
 * static, so the fixture resets them around each test. A reset leaves ru_RU as the locale, which
 * is why many tests fill that table without choosing it. Lookups are mixed with additions and
 * locale changes, so a result must follow the latest state and not an earlier lookup.
 */
#include "common/utils/managers/LocaleManager.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using common::LocaleManager;

namespace {

class LocaleManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { LocaleManager::reset(); }
    void TearDown() override { LocaleManager::reset(); }

    // Malformed JSON gives an empty object here and no error, so a typo in a test's text shows up
    // as a missing translation.
    static QJsonObject parse(const char* json) { return QJsonDocument::fromJson(json).object(); }
};

} // namespace

TEST_F(LocaleManagerTest, LaterLayersOverwriteEqualKeysOnly)
{
    EXPECT_EQ(LocaleManager::getTranslate("A"), "");
    LocaleManager::addVocabulary("ru_RU", parse(R"({"A": "x"})"));
    LocaleManager::addVocabulary("ru_RU", parse(R"({"A": "y", "B": "z"})"));
    EXPECT_EQ(LocaleManager::getTranslate("A"), "y");
    EXPECT_EQ(LocaleManager::getTranslate("B"), "z");
    // This layer names only B, so A keeps the "y" it got from the second layer.
    LocaleManager::addVocabulary("ru_RU", parse(R"({"B": "w"})"));
    EXPECT_EQ(LocaleManager::getTranslate("A"), "y");
    EXPECT_EQ(LocaleManager::getTranslate("B"), "w");
}

TEST_F(LocaleManagerTest, MergesWholeLayersByLocale)
{
    // The entry "broken" holds a string where a table belongs; the tables beside it must still
    // load.
    LocaleManager::addVocabularies(parse(R"({
        "ru_RU": {"OK": "Да", "NO": "Нет"}, "en_US": {"OK": "Yes"}, "broken": "not a table"
    })"));
    // The layers list the locales in a different order and with different keys. Each locale merges
    // key by key, so ru_RU takes the new OK and keeps its first NO.
    LocaleManager::addVocabularies(parse(R"({"en_US": {"NO": "No"}, "ru_RU": {"OK": "Хорошо"}})"));
    EXPECT_EQ(LocaleManager::getTranslate("OK"), "Хорошо");
    EXPECT_EQ(LocaleManager::getTranslate("NO"), "Нет");
    LocaleManager::setLocale("en_US");
    EXPECT_EQ(LocaleManager::getTranslate("OK"), "Yes");
    EXPECT_EQ(LocaleManager::getTranslate("NO"), "No");
}

TEST_F(LocaleManagerTest, MissesGiveTheEmptyText)
{
    LocaleManager::addVocabulary("ru_RU",
                                 parse(R"({"EMPTY": "", "NULL": null, "A.B": "dotted", "NESTED": {"C": "c"},
                                                     "COUNT": 5, "FLAG": true})"));
    LocaleManager::addVocabulary("en_US", parse(R"({"ONLY_EN": "english"})"));
    struct Row
    {
        const char* key;
        const char* text;
    };
    // Dots in a key never find a text, neither as a literal key ("A.B") nor as a path
    // ("NESTED.C"). An object gives nothing, while numbers and booleans are turned into text.
    const Row table[] = {
        {"MISSING", ""},  {"EMPTY", ""},   {"NULL", ""},   {"A.B", ""},      {"NESTED", ""},
        {"NESTED.C", ""}, {"ONLY_EN", ""}, {"COUNT", "5"}, {"FLAG", "true"},
    };
    for (const Row& row : table) {
        const QString text = LocaleManager::getTranslate(row.key);
        EXPECT_EQ(text, row.text) << row.key;
        // A null QString compares equal to an empty one, so the check above cannot tell them
        // apart; a miss has to give a text that is empty but not null.
        EXPECT_FALSE(text.isNull()) << row.key;
    }
}

TEST_F(LocaleManagerTest, NullReplacesAnEarlierText)
{
    LocaleManager::addVocabulary("ru_RU", parse(R"({"A": "x"})"));
    // Null counts as a value when layers merge: it overwrites "x" instead of letting it show
    // through.
    LocaleManager::addVocabulary("ru_RU", parse(R"({"A": null})"));
    EXPECT_EQ(LocaleManager::getTranslate("A"), "");
}

TEST_F(LocaleManagerTest, LocaleWithoutATableFindsNothingUntilOneIsAdded)
{
    EXPECT_EQ(LocaleManager::locale(), "ru_RU");
    LocaleManager::addVocabulary("ru_RU", parse(R"({"A": "x"})"));
    LocaleManager::setLocale("et_EE");
    EXPECT_EQ(LocaleManager::getTranslate("A"), "");
    // The locale was chosen before its table existed and is not set again, so the lookup must pick
    // up a table added later.
    LocaleManager::addVocabulary("et_EE", parse(R"({"A": "e"})"));
    EXPECT_EQ(LocaleManager::getTranslate("A"), "e");
}

TEST_F(LocaleManagerTest, FindsTheCurrentTableWhateverIsAddedOrChosenAfterIt)
{
    LocaleManager::setLocale("en_US");
    LocaleManager::addVocabulary("en_US", parse(R"({"A": "x"})"));
    // Enough further locales that the store of tables grows and moves.
    for (int i = 0; i < 100; ++i)
        LocaleManager::addVocabulary(QStringLiteral("l%1_XX").arg(i), parse(R"({"A": "other"})"));
    // The current table was added first, so a reference to it taken before the store grew would no
    // longer be valid.
    EXPECT_EQ(LocaleManager::getTranslate("A"), "x");

    LocaleManager::setLocale("l7_XX");
    EXPECT_EQ(LocaleManager::getTranslate("A"), "other");
    // The path "en.US.A" leads nowhere, whatever the tables hold.
    LocaleManager::addVocabulary("en.US", parse(R"({"A": "dotted"})"));
    LocaleManager::setLocale("en.US");
    EXPECT_EQ(LocaleManager::getTranslate("A"), "");
}

TEST_F(LocaleManagerTest, ClearDropsTablesAndKeepsTheLocale)
{
    LocaleManager::setLocale("en_US");
    LocaleManager::addVocabulary("en_US", parse(R"({"A": "x"})"));
    LocaleManager::clear();
    EXPECT_EQ(LocaleManager::getTranslate("A"), "");
    EXPECT_EQ(LocaleManager::locale(), "en_US");
    LocaleManager::addVocabulary("en_US", parse(R"({"B": "y"})"));
    EXPECT_EQ(LocaleManager::getTranslate("B"), "y");
    // The table built after the clear starts empty: the old A must not come back along with the
    // new B.
    EXPECT_EQ(LocaleManager::getTranslate("A"), "");
}

TEST_F(LocaleManagerTest, WritesTheLocaleForDates)
{
    // Only the first underscore becomes a hyphen, so "a_b_c" gives "a-b_c"; a code without one
    // comes back unchanged.
    const std::pair<const char*, const char*> table[] = {
        {"ru_RU", "ru-RU"}, {"et_EE", "et-EE"}, {"en_US", "en-US"}, {"ru", "ru"}, {"a_b_c", "a-b_c"}};
    for (const auto& [code, forDate] : table) {
        LocaleManager::setLocale(code);
        EXPECT_EQ(LocaleManager::localeForDate(), forDate) << code;
    }
}
