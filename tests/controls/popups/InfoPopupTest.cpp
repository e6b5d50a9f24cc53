/*
 * Opens an InfoPopup on an offscreen stage and checks its buttons, row texts, list size and
 * reported operations. The fixture loads the built-in translations first, then show() builds the
 * pop-up, records the operation of each custom event it sends, and moves the clock past the
 * opening. Tests then tap real buttons and advance the clock to let the closing run. The
 * translations and the theme are shared state, so they are put back after each test.
 */
#include "controls/popups/InfoPopup.h"
#include "common/events/CustomEvent.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/renderers/InfoPopupRenderer.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/ButtonGroup.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/PopUpManager.h"
#include "platform/toolkit/Quad.h"
#include "theme/AppJson.h"
#include "theme/AppTheme.h"

#include "support/HandClock.h"
#include "support/OffscreenStage.h"
#include "support/TouchInput.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using app::InfoPopup;
using app::InfoPopupRenderer;
using platform::PopUpManager;

namespace {

// The title is optional: a row made without one hides its heading, which the row test uses.
QJsonObject message(const QString& id, const QString& text, const QString& title = {})
{
    return {{"id", id}, {"title", title}, {"text", text}};
}

// An info pop-up over a plain screen, under the built-in theme and texts, and what it reported.
class InfoPopupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The vocabulary is static, so it is emptied before the built-in texts are loaded; show()
        // translates its title key and needs them in place.
        common::LocaleManager::reset();
        app::AppJson::addTranslations();
        screen.add(new platform::Quad(360, 640, 0xeeeeee));
    }
    void TearDown() override
    {
        common::LocaleManager::reset();
        app::AppTheme::reset();
    }

    InfoPopup* show(const QJsonArray& items)
    {
        popup =
            new InfoPopup(common::LocaleManager::getTranslate("popup_info_title_order_create_error"), items);
        popup->addEventListener(common::CustomEvent::EVENT, popup, [this](platform::Event& event) {
            reports << event.data().toMap().value("operation").toString();
        });
        // Time moves only by hand here, so the opening has to be stepped through before sizes are
        // read or buttons are tapped.
        clock.advance(0.3);
        return popup;
    }

    QStringList buttonLabels() const
    {
        QStringList labels;
        for (int i = 0; i < popup->buttons()->numButtons(); ++i)
            labels << popup->buttons()->buttonAt(i)->label();
        return labels;
    }

    // Gives nullptr when the list has no renderer at the index or one of another type, so tests
    // assert on it before the first use.
    InfoPopupRenderer* row(int index) const
    {
        return qobject_cast<InfoPopupRenderer*>(popup->list()->rendererAt(index));
    }

    // Members are built in this order and destroyed in reverse, so the clock exists before the
    // stage and the theme and outlives them.
    testkit::HandClock clock;
    testkit::OffscreenStage screen;
    app::AppTheme theme;
    // A QPointer turns null once the pop-up is deleted, which lets a test look at it after closing
    // without holding a dangling pointer.
    QPointer<InfoPopup> popup;
    QStringList reports;
};

} // namespace

TEST_F(InfoPopupTest, ASignInMessageAddsOneSignInButtonBeforeTheCloseButton)
{
    // Two messages carry _needAuth and one does not, yet a single sign-in button results: the
    // button depends on such a message being present, not on how many there are.
    show({message("_needAuth", "Войдите, чтобы заказать подарок "),
          message("_needAuth", "Подарок только для участников "), message("_noStock", "Нет в наличии ")});
    EXPECT_EQ(buttonLabels(), (QStringList{"ВОЙТИ", "ЗАКРЫТЬ"}));
    EXPECT_EQ(popup->buttons()->buttonAt(0)->styleNames().last(), app::AppTheme::STYLE_BUTTON_ALERT_GRAY);
    EXPECT_EQ(popup->buttons()->buttonAt(1)->styleNames().last(), app::AppTheme::STYLE_BUTTON_ALERT_PRIMARY);

    testkit::tap(popup->buttons()->buttonAt(0));
    EXPECT_EQ(reports, QStringList{"LOGIN"}) << "at the moment of the press";
    // LOGIN is reported by the tap itself, while DESTROY arrives only when the closing has run,
    // here within 0.31 s.
    clock.advance(0.31);
    EXPECT_EQ(reports, (QStringList{"LOGIN", "DESTROY"}));
    EXPECT_TRUE(popup.isNull() || popup->isDisposed());
    EXPECT_EQ(PopUpManager::current()->popUpCount(), 0);
}

TEST_F(InfoPopupTest, WithoutSignInMessagesThePrimaryCloseButtonStandsAloneAndOnlyCloses)
{
    show({message("_noStock", "Нет в наличии ")});
    EXPECT_EQ(buttonLabels(), QStringList{"ЗАКРЫТЬ"});
    EXPECT_EQ(popup->buttons()->buttonAt(0)->styleNames().last(), app::AppTheme::STYLE_BUTTON_ALERT_PRIMARY);
    testkit::tap(popup->buttons()->buttonAt(0));
    clock.advance(0.31);
    EXPECT_EQ(reports, QStringList{"DESTROY"});
}

TEST_F(InfoPopupTest, RowsShowTranslationsOfKeysAndServerTextsAsPlainText)
{
    // The first text carries markup and a trailing space, and both must reach the label unchanged;
    // only the title is looked up as a translation key.
    show({message("_x", "<b>Pizza</b> is <i>gone</i> ", "ALERT_TITLE_CART_CLEAR"), message("_y", "")});
    ASSERT_NE(row(0), nullptr);
    EXPECT_EQ(popup->titleLabel()->text(), "Не удалось оформить заказ");
    EXPECT_EQ(row(0)->heading()->text(), common::LocaleManager::getTranslate("ALERT_TITLE_CART_CLEAR"));
    EXPECT_EQ(row(0)->text()->text(), "<b>Pizza</b> is <i>gone</i> ");
    EXPECT_FALSE(row(1)->heading()->isVisible());
    EXPECT_LT(row(1)->height(), row(0)->height());
    screen.savePng("info-popup-rows");
}

TEST_F(InfoPopupTest, ALongListScrollsInsideAPopupThatNeverOutgrowsTheStage)
{
    QJsonArray items;
    for (int i = 0; i < 40; ++i)
        items.append(message("_e", QString("Ошибка номер %1: товар закончился, выберите другой ").arg(i)));
    show(items);
    screen.validate();
    // The list may take MAX_LIST_SHARE of the 640 high stage; the extra 0.5 allows for rounding in
    // the layout.
    EXPECT_LE(popup->list()->height(), 640 * InfoPopup::MAX_LIST_SHARE + 0.5);
    // A positive scroll range shows that the 40 rows really exceed the list, so the height limits
    // are put to the test.
    EXPECT_GT(popup->list()->maxVerticalScrollPosition(), 0);
    EXPECT_LE(popup->height(), 640);
    EXPECT_GE(popup->y(), 0);
    screen.savePng("info-popup-long");
}

TEST_F(InfoPopupTest, AnEmptyListShowsTheTitleAndTheCloseButton)
{
    show({});
    EXPECT_EQ(popup->list()->dataProvider()->length(), 0);
    EXPECT_EQ(buttonLabels(), QStringList{"ЗАКРЫТЬ"});
    EXPECT_GT(popup->buttons()->y(), popup->titleLabel()->y());
}
