/*
 * Drives ModifiersPopup by touch on a catalogue menu and checks the option amounts, the price and
 * the selection it hands over. The fixture's open() builds the pop-up, listens to its events and
 * steps through the opening; act() taps and lays out again, so the next position or text read is
 * current. Tests compare the option data, the visible controls and the events with each other.
 * Later tests carry the selection on into the cart, and a last one without the fixture measures
 * the footer at several widths.
 */
#include "controls/popups/ModifiersPopup.h"

#include "../ShellScreenKit.h"
#include "app/stack/ScreenRegistry.h"
#include "common/controls/ClStepper.h"
#include "common/controls/popups/Toast.h"
#include "common/events/CustomEvent.h"
#include "controls/components/AddToCart.h"
#include "controls/components/MenuPicture.h"
#include "controls/components/ProductPopupOpener.h"
#include "controls/components/SimpleModifier.h"
#include "controls/fragments/GroupModifierFragment.h"
#include "controls/popups/PopupFactories.h"
#include "controls/screens/MenuScreen.h"
#include "data/Cart.h"
#include "data/Place.h"
#include "models/CategoryObject.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Check.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/PopUpManager.h"
#include "platform/toolkit/ScrollContainer.h"
#include "support/CatalogueMenu.h"
#include "support/HandClock.h"
#include "support/KeyInput.h"
#include "support/TouchInput.h"
#include "values/Operations.h"

#include <gtest/gtest.h>

namespace {

using app::Cart;
using app::GroupModifierFragment;
using app::ModifiersPopup;
using app::SimpleModifier;

// A modifier pop-up on the catalogue menu, and what it reported.
class ModifiersPopupTest : public testing::Test
{
protected:
    // The pop-up is built from a product id alone, so the menu has to be loaded before any test
    // calls open().
    ModifiersPopupTest() { testkit::loadCatalogueMenu(); }

    ModifiersPopup* open(const QString& productId, int amount = 1)
    {
        popup = new ModifiersPopup(productId, amount);
        // Listening starts before the clock moves, so events sent during the opening are recorded
        // too.
        kit.hear(popup);
        clock.advance(0.3);
        kit.stage.validate();
        return popup;
    }

    // Gives nullptr for a row out of range, and also for a row that is a single option instead of
    // a group.
    GroupModifierFragment* group(int row) const
    {
        return qobject_cast<GroupModifierFragment*>(popup->rows().value(row));
    }
    // An option row: of the group at the row, or the row itself.
    SimpleModifier* option(int row, int index = -1) const
    {
        // option(1) is the row itself as a single option, while option(0, 1) is the second option
        // of the group in row 0. With an index, the row must be a group, since group(row) is used
        // unchecked.
        if (index < 0)
            return qobject_cast<SimpleModifier*>(popup->rows().value(row));
        return group(row)->options().value(index);
    }

    void act(platform::DisplayObject* object)
    {
        // A tap can show or hide steppers and change labels, so the layout is brought up to date
        // before the next tap or check relies on positions.
        testkit::tap(object);
        kit.stage.validate();
    }
    void toggle(SimpleModifier* row) { act(row->check()); }
    void plus(SimpleModifier* row) { act(row->stepper()->rightButton()); }
    void minus(SimpleModifier* row) { act(row->stepper()->leftButton()); }

    // Reads the amounts from the option data and not from the steppers, so a test can tell whether
    // both agree.
    static QList<int> amounts(const GroupModifierFragment* block)
    {
        QList<int> found;
        for (const SimpleModifier* each : block->options())
            found.append(each->data()->amount);
        return found;
    }

    // Keeps the APPLY events in the order they came and leaves out the others, such as DESTROY.
    QList<QVariantMap> applies() const
    {
        QList<QVariantMap> found;
        for (const QVariantMap& event : kit.events)
            if (event.value("operation") == app::Operations::APPLY)
                found.append(event);
        return found;
    }

    QString toastText() const
    {
        auto* toast = platform::PopUpManager::current()->findPopUp<common::Toast>();
        return toast ? toast->bubble()->text() : QString();
    }

    testkit::HandClock clock;
    ShellScreenKit kit;
    // Becomes null when the pop-up is deleted; tests that open a second one simply point it at the
    // new object.
    QPointer<ModifiersPopup> popup;
};

TEST_F(ModifiersPopupTest, RowsFollowTheSortKeyAsTextAndLeaveOutWhatTheMenuLacks)
{
    open("104");
    EXPECT_EQ(popup->titleLabel()->text(), "Calzone");
    EXPECT_EQ(popup->applyButton()->label(), "ADD TO CART");
    // Sort keys compare as text: "1", "10", "2", so Bacon with "10" stands before Dough with "2".
    ASSERT_EQ(popup->rows().size(), 3);
    EXPECT_EQ(group(0)->titleLabel()->text(), "Toppings") << "sort \"1\"";
    EXPECT_EQ(option(1)->nameLabel()->text(), "Bacon") << "sort \"10\"";
    EXPECT_EQ(group(2)->titleLabel()->text(), "Dough") << "sort \"2\"";
    EXPECT_EQ(group(0)->options().size(), 4);
    EXPECT_EQ(popup->priceLabel()->text(), "80 rub");
    EXPECT_EQ(option(0, 0)->priceLabel()->text(), "20 rub");
    EXPECT_FALSE(option(2, 0)->priceLabel()->isVisible()) << "a free option has no price line";
    EXPECT_TRUE(option(0, 0)->picture()->isVisible());
    EXPECT_FALSE(option(0, 1)->picture()->isVisible()) << "no preview, no picture";
    // Cheese has a picture and ham has none, so the name of cheese starts further to the right.
    EXPECT_GT(option(0, 0)->nameLabel()->x(), option(0, 1)->nameLabel()->x());
    kit.stage.savePng("modifiers-popup");
    popup->dispose();

    open("110");
    ASSERT_EQ(popup->rows().size(), 4) << "the missing option and group are left out";
    EXPECT_EQ(option(3)->nameLabel()->text(), "Candles");
}

TEST_F(ModifiersPopupTest, AGroupOfOneMovesItsChoice)
{
    open("104");
    // Dough is the last row; scrolling to the end brings its options into view before they are
    // tapped.
    popup->rowsContainer()->setVerticalScrollPosition(popup->rowsContainer()->maxVerticalScrollPosition());
    kit.stage.validate();
    SimpleModifier* thin = option(2, 0);
    SimpleModifier* thick = option(2, 1);
    toggle(thin);
    EXPECT_EQ(amounts(group(2)), (QList<int>{1, 0}));
    EXPECT_TRUE(thin->check()->isSelected());
    // One choice fills a group of one, so plus is disabled and dimmed at an amount of 1.
    EXPECT_FALSE(thin->isEnabledPlus());
    EXPECT_EQ(thin->stepper()->rightButton()->alpha(), SimpleModifier::DIMMED_ALPHA);

    // The group is full, yet the choice moves: thin drops from 1 to 0 as thick goes from 0 to 1.
    // The price becomes 80 + 30 = 110.
    act(thick->nameLabel());
    EXPECT_EQ(amounts(group(2)), (QList<int>{0, 1})) << "a tap on the name toggles the check";
    EXPECT_FALSE(thin->check()->isSelected());
    EXPECT_TRUE(thick->check()->isSelected());
    EXPECT_FALSE(thin->stepper()->isVisible());
    EXPECT_EQ(thick->priceLabel()->text(), "+30 rub");
    EXPECT_EQ(popup->priceLabel()->text(), "110 rub");

    toggle(thick);
    EXPECT_EQ(amounts(group(2)), (QList<int>{0, 0})) << "a cleared check unchooses";
    toggle(thin);
    minus(thin);
    EXPECT_EQ(amounts(group(2)), (QList<int>{0, 0})) << "so does its minus";
    EXPECT_FALSE(thin->check()->isSelected());
    // Thin was cleared with minus and not with its check; this shows that the group counts that as
    // freed room as well.
    toggle(thick);
    EXPECT_EQ(amounts(group(2)), (QList<int>{0, 1})) << "and the group takes a choice again";
}

TEST_F(ModifiersPopupTest, AGroupOfThreeStopsAtThree)
{
    open("104");
    SimpleModifier* cheese = option(0, 0);
    SimpleModifier* ham = option(0, 1);
    // The check sets 1, two pluses make 3, and the third plus changes nothing because the group
    // total is at its maximum.
    toggle(cheese);
    plus(cheese);
    plus(cheese);
    plus(cheese);
    EXPECT_EQ(amounts(group(0)), (QList<int>{3, 0, 0, 0}));
    // Unlike the group of one, a full group of three does not move its choice: the new option is
    // refused and its check is cleared again.
    toggle(ham);
    EXPECT_FALSE(ham->check()->isSelected()) << "an unchosen check springs back in a full group";
    EXPECT_EQ(amounts(group(0)), (QList<int>{3, 0, 0, 0}));

    // Minus brings the total to 2, ham fills it to 3, and the next plus on cheese is taken back.
    // Both the data and the stepper must return to 2, or the row would show an amount that is not
    // counted.
    minus(cheese);
    toggle(ham);
    EXPECT_EQ(amounts(group(0)), (QList<int>{2, 1, 0, 0}));
    plus(cheese);
    EXPECT_EQ(amounts(group(0)), (QList<int>{2, 1, 0, 0})) << "a plus over the group's total is undone";
    EXPECT_EQ(cheese->stepper()->amount(), 2);
    // The product costs 80 and two cheeses 2 * 20 = 40, which leaves 30 for one ham: 80 + 40 + 30
    // = 150.
    EXPECT_EQ(popup->priceLabel()->text(), "150 rub");
    clock.advance(0.5);
    kit.stage.savePng("modifiers-popup-chosen");
}

// A group maximum of 0 would make the group full from the first change; 0 and none both
// mean no group limit.
TEST_F(ModifiersPopupTest, AGroupMaximumOfZeroOrNoneSetsNoGroupLimit)
{
    open("110");
    // Rows 0 and 1 are the two groups without a limit. Each takes 3 of one option and 1 of
    // another, a total of 4, and plus stays enabled.
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        SimpleModifier* first = option(row, 0);
        SimpleModifier* second = option(row, 1);
        toggle(first);
        plus(first);
        plus(first);
        toggle(second);
        EXPECT_EQ(amounts(group(row)), (QList<int>{3, 1}));
        EXPECT_TRUE(first->isEnabledPlus());
        // The first tap clears the option from 3 to 0, the second chooses it again. It restarts at
        // 1; the earlier amount is not remembered.
        toggle(first);
        toggle(first);
        EXPECT_EQ(amounts(group(row)), (QList<int>{1, 1})) << "chosen again after a clear";
        EXPECT_EQ(first->data()->maxAmount, app::ModifierOption::NO_LIMIT);
    }
}

TEST_F(ModifiersPopupTest, AnOptionWithAMinimumStartsThereAndGoesUpTo999)
{
    open("110");
    SimpleModifier* napkins = option(2);
    // One tap takes the amount from 0 straight to the minimum of 2, so a chosen option is never
    // below it. Minus is dimmed at that point.
    toggle(napkins);
    EXPECT_EQ(napkins->data()->amount, 2);
    EXPECT_EQ(napkins->stepper()->amount(), 2);
    EXPECT_EQ(napkins->stepper()->leftButton()->alpha(), SimpleModifier::DIMMED_ALPHA);
    EXPECT_EQ(napkins->priceLabel()->text(), "+10 rub");
    minus(napkins);
    EXPECT_EQ(napkins->data()->amount, 2) << "the stepper keeps the minimum";
    // Setting 998 directly saves hundreds of taps. The first plus gives 999, the second is
    // refused.
    napkins->stepper()->setAmount(998);
    plus(napkins);
    plus(napkins);
    EXPECT_EQ(napkins->data()->amount, 999);
    // The minimum binds only a chosen option: clearing the check goes from 999 to 0, not to 2.
    toggle(napkins);
    EXPECT_EQ(napkins->data()->amount, 0);
    EXPECT_FALSE(napkins->stepper()->isVisible());
}

TEST_F(ModifiersPopupTest, ThePriceCountsOptionsAndPortionsAndApplyHandsItOver)
{
    open("105");
    toggle(option(0));
    plus(option(0));
    act(popup->stepper()->rightButton());
    act(popup->stepper()->rightButton());
    // One portion costs 120 + 2 * 30 = 180, and the stepper went from 1 to 3, so 3 * 180 = 540.
    EXPECT_EQ(popup->priceLabel()->text(), "540 rub");
    EXPECT_TRUE(applies().isEmpty());

    act(popup->applyButton());
    ASSERT_EQ(applies().size(), 1);
    const QVariantMap selection = applies().first();
    EXPECT_FALSE(selection.contains("screen"));
    EXPECT_EQ(selection.value("productId"), "105");
    // The handed-over price is for one portion, options included; the receiver multiplies it by
    // the amount. The option entry likewise holds its amount per portion, 2, and its unit price,
    // 30.
    EXPECT_EQ(selection.value("price").toDouble(), 180);
    EXPECT_EQ(selection.value("amount").toInt(), 3);
    EXPECT_EQ(selection.value("modifiers").toJsonObject(),
              (QJsonObject{{"31", QJsonObject{{"id", "31"}, {"amount", 2}, {"price", 30}}}}));

    // 0.29 s is just before the end of the fade and the further 0.02 s just after it. The second
    // tap on apply falls in between and must not send another APPLY.
    clock.advance(0.29);
    EXPECT_FALSE(kit.operations().contains("DESTROY"));
    act(popup->applyButton());
    clock.advance(0.02);
    EXPECT_EQ(kit.operations(), (QStringList{"APPLY", "DESTROY"})) << "once, after the fade";
    EXPECT_TRUE(popup.isNull() || popup->isDisposed());
}

// Goes the whole way from the add button's logic through the pop-up into the cart, so the line key
// built from the modifiers is tested as well.
TEST_F(ModifiersPopupTest, OpenedByTheDecisionTheSameChoiceAddsUpInOneLine)
{
    // Registration has to precede the first level.apply(), which opens the pop-up through the
    // opener; the reset at the end keeps it from reaching later tests.
    app::ScreenRegistry::registerPopups();
    app::ProductPopupOpener opener;
    app::AddToCart level(opener, true);
    // Runs one full purchase: asks to add the product, finds the pop-up that opened, chooses the
    // option, raises the portions from 1 to 3 and applies. An optionAmount of 0 leaves the options
    // untouched.
    auto choose = [&](const QString& productId, int optionAmount) {
        level.apply(app::Place::getProductById(productId), app::Operations::ADD);
        popup = platform::PopUpManager::current()->findPopUp<ModifiersPopup>();
        // A failed ASSERT returns only from this lambda; the test itself goes on with its next
        // statement.
        ASSERT_NE(popup, nullptr);
        clock.advance(0.3);
        kit.stage.validate();
        EXPECT_EQ(popup->stepper()->amount(), 1);
        if (optionAmount > 0) {
            toggle(option(0));
            // The check already gave 1, so the loop adds the remaining optionAmount - 1.
            for (int i = 1; i < optionAmount; ++i)
                plus(option(0));
        }
        act(popup->stepper()->rightButton());
        act(popup->stepper()->rightButton());
        act(popup->applyButton());
        // Lets the pop-up close, so that the next findPopUp() meets only the new one.
        clock.advance(0.31);
    };
    choose("105", 2);
    choose("105", 2);
    ASSERT_EQ(Cart::productList().size(), 1);
    // The id lists option and amount, 31 and 2. Both purchases yield the same id and share one
    // line, 3 + 3 = 6 portions; a different choice would have a different id.
    EXPECT_EQ(Cart::productList().first().modifiersId, "_31:2;");
    EXPECT_EQ(Cart::productList().first().price, 120) << "the product's own price";
    EXPECT_EQ(Cart::getAmountOf("105", "_31:2;"), 6);

    choose("111", 0);
    EXPECT_EQ(Cart::getAmountOf("111", "_"), 3) << "an empty collection: the empty set";
    app::PopupFactories::reset();
}

TEST_F(ModifiersPopupTest, ApplyNamesTheFirstRowThatLacksAnAmount)
{
    // Apply looks through the rows from the top and stops at the first one short of its minimum,
    // so a single toast names Dough although the option below lacks its amount too.
    open("109");
    act(popup->applyButton());
    EXPECT_EQ(toastText(), "Please complete Dough. Choose 1 more");
    EXPECT_TRUE(applies().isEmpty());
    EXPECT_FALSE(popup->isClosing());

    toggle(option(0, 1));
    // The wait gives the first toast time to go, so toastText() reads the one sent by the next
    // apply.
    clock.advance(3.5);
    act(popup->applyButton());
    EXPECT_EQ(toastText(), "Please complete Jalapeño. Choose 2 more") << "the required option below";

    // One tap is enough for "2 more", because choosing an option starts at its minimum.
    toggle(option(1));
    clock.advance(3.5);
    act(popup->applyButton());
    ASSERT_EQ(applies().size(), 1);
    EXPECT_EQ(applies().first().value("modifiers").toJsonObject().keys(), (QStringList{"o12", "o42"}));
    // The product at 300, one dough at 30 and two of the required option at 15 each: 360.
    EXPECT_EQ(applies().first().value("price").toDouble(), 300 + 30 + 2 * 15);
}

TEST_F(ModifiersPopupTest, BackAndCloseHideItWithoutApplying)
{
    // A screen that handles the back key lies underneath, so the test can tell which of the two
    // receives it.
    auto* screen = kit.show(new app::MenuScreen);
    screen->setSize(360, 640);
    screen->setData(QVariant::fromValue(app::CategoryObject(app::Place::getItem("11", 1))));
    open("105");
    EXPECT_TRUE(testkit::pressBack(kit.stage.stage()));
    clock.advance(0.31);
    EXPECT_EQ(kit.operations(), QStringList{"DESTROY"}) << "the screen leaves the key to the pop-up";
    // With the pop-up gone, the same key reaches the screen, which reports BACK.
    testkit::pressBack(kit.stage.stage());
    EXPECT_EQ(kit.operations(), (QStringList{"DESTROY", "BACK"})) << "and takes it again once it is gone";
    screen->dispose();

    kit.events.clear();
    open("105");
    act(popup->closeButton());
    clock.advance(0.31);
    EXPECT_EQ(kit.operations(), QStringList{"DESTROY"});
    EXPECT_EQ(platform::PopUpManager::current()->popUpCount(), 0);
}

// The footer at the widths of phones and tablets, with prices of three to six digits and up
// to three-digit portions: price, minus, amount, plus and apply each whole, apart and inside.
TEST(ModifiersPopupFooter, KeepsThePriceTheStepperAndApplyApartAtEveryWidth)
{
    // The fixture has a stage of one size, so each width builds its own clock, kit and menu.
    for (const qreal width : {320, 360, 414, 768}) {
        testkit::HandClock clock;
        ShellScreenKit kit("en_US", QSizeF(width, 640));
        testkit::loadCatalogueMenu();
        for (const int portions : {1, 10, 99, 999}) {
            SCOPED_TRACE(QStringLiteral("%1 wide, %2 portions").arg(width).arg(portions).toStdString());
            auto* popup = new ModifiersPopup("105", portions);
            clock.advance(0.3);
            kit.stage.validate();
            // The parts have different parents; mapping them all into the pop-up's coordinates
            // makes their rectangles comparable.
            const auto inPopup = [popup](const platform::DisplayObject* part, const QRectF& rect) {
                return part->mapRectToItem(popup, rect);
            };
            const auto whole = [&](const platform::DisplayObject* part) {
                return inPopup(part, QRectF(QPointF(), part->size()));
            };
            const platform::Label* price = popup->priceLabel();
            const platform::Label* amount = popup->stepper()->amountLabel();
            // The totals run from 120 to 120 * 999 = 119880. Comparing the shown text and not just
            // the set text makes a shortened price or amount fail.
            EXPECT_EQ(price->shownText(), QStringLiteral("%1 rub").arg(120 * portions));
            EXPECT_EQ(amount->shownText(), QString::number(portions));
            const QList<std::pair<const char*, QRectF>> parts{
                {"price", inPopup(price, price->textRect())},
                {"minus", whole(popup->stepper()->leftButton())},
                {"amount", inPopup(amount, amount->textRect())},
                {"plus", whole(popup->stepper()->rightButton())},
                {"apply", whole(popup->applyButton())}};
            // Each part must keep 8 units from the left and right edges; top and bottom have no
            // such margin.
            const QRectF inside = QRectF(QPointF(), popup->size()).marginsRemoved(QMarginsF(8, 0, 8, 0));
            for (qsizetype index = 0; index < parts.size(); ++index) {
                const auto& [name, rect] = parts[index];
                EXPECT_TRUE(inside.contains(rect)) << name << " inside the pop-up";
                EXPECT_FALSE(rect.isEmpty()) << name;
                // Starting at index + 1 checks each of the ten pairs once and no part against
                // itself.
                for (qsizetype other = index + 1; other < parts.size(); ++other)
                    EXPECT_FALSE(rect.intersects(parts[other].second))
                        << name << " clear of " << parts[other].first;
            }
            EXPECT_GE(whole(popup->rowsContainer()).bottom(), 0);
            // The first part is the price, so the scrolling rows must end at or above the top of
            // its text.
            EXPECT_LE(whole(popup->rowsContainer()).bottom(), parts.first().second.top())
                << "the rows end above";
            if (width <= 360 && portions <= 10)
                kit.stage.savePng(QStringLiteral("modifiers-footer-%1-%2").arg(width).arg(portions));
            // Closes this pop-up and runs its fade before the next amount is tried on the same
            // stage.
            popup->hide();
            clock.advance(0.31);
        }
    }
}

} // namespace
