/*
 * Checks the name and phone fields of the order form against the order draft in User. A new panel
 * fills empty draft fields from the client's profile and writes them back, and typing goes into
 * the draft at once. Other tests cover what the fields accept, when the panel counts as valid and
 * how an error mark comes and goes. The draft and profile must be set before the panel is shown.
 */
#include "controls/fragments/OrderPersonalFragment.h"

#include "../OrderFormKit.h"
#include "common/controls/Input.h"
#include "common/controls/extended/ExtTextInput.h"
#include "data/User.h"
#include "platform/toolkit/NativeTextEditor.h"
#include "support/TextEntry.h"
#include "values/Personal.h"

#include <QLineEdit>

namespace {

using app::OrderPersonalFragment;
using app::User;

class OrderPersonalFragmentTest : public OrderFormTest
{
};

TEST_F(OrderPersonalFragmentTest, TheDraftTakesTheProfileWhereItIsEmpty)
{
    // The draft takes precedence over the profile: Boris stays although the profile says Anna.
    // With both empty the fields stay empty and the panel is not valid.
    const struct
    {
        const char* name;
        QString draftName;
        QString draftPhone;
        QString profileName;
        QString profilePhone;
        QString shownName;
        QString shownPhone;
    } cases[] = {
        {"an empty draft takes both", "", "", "Anna", "9001112233", "Anna", "9001112233"},
        {"the draft wins", "Boris", "9005556677", "Anna", "9001112233", "Boris", "9005556677"},
        {"nothing to take", "", "", "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The draft is shared state that the previous case has filled, so both fields are
        // overwritten even where the case wants them empty.
        User::orderPersonal().name = c.draftName;
        User::orderPersonal().phone = c.draftPhone;
        app::ClientModel profile;
        profile.name = c.profileName;
        profile.phone = c.profilePhone;
        User::setClient(profile);
        auto* panel = showPanel(new OrderPersonalFragment);
        EXPECT_EQ(panel->nameInput()->text(), c.shownName);
        EXPECT_EQ(panel->phoneInput()->text(), c.shownPhone);
        EXPECT_EQ(User::orderPersonal().name, c.shownName) << "written back without typing";
        EXPECT_EQ(User::orderPersonal().phone, c.shownPhone);
        EXPECT_EQ(panel->isValid(), !c.shownName.isEmpty());
        panel->dispose();
    }
}

TEST_F(OrderPersonalFragmentTest, ANameOfBlanksIsNoNameAndATypedNameStaysAsTyped)
{
    // Blanks are ignored when judging the name but not removed from it: " Vera " is valid and
    // reaches the draft with both its blanks.
    const struct
    {
        QString typed;
        bool valid;
    } cases[] = {
        {"   ", false},
        {" Vera ", true},
    };
    for (const auto& c : cases) {
        // Clears what the previous case typed; otherwise the new panel would start with that name
        // and the typed text would no longer match.
        User::setOrderPersonal();
        auto* panel = showPanel(new OrderPersonalFragment);
        testkit::typeInto(panel->nameInput(), c.typed);
        // Three digits are enough for the valid case, so the result here depends on the name
        // alone.
        testkit::typeInto(panel->phoneInput(), "900");
        EXPECT_EQ(panel->isValid(), c.valid) << c.typed.toStdString();
        EXPECT_EQ(User::orderPersonal().name, c.typed);
        panel->dispose();
    }
}

TEST_F(OrderPersonalFragmentTest, RefusesDigitsInTheNameAndAnEleventhPhoneDigit)
{
    auto* panel = showPanel(new OrderPersonalFragment);
    // The digit is dropped and the letters around it stay, so "An1na" becomes "Anna".
    testkit::typeInto(panel->nameInput(), "An1na");
    testkit::typeInto(panel->phoneInput(), "9001234567");
    // The field already holds its ten digits, so the 8 is refused. The prefix is a label of its
    // own and is not counted or stored with the number.
    testkit::typeInto(panel->phoneInput(), "8");
    EXPECT_EQ(User::orderPersonal().name, "Anna");
    EXPECT_EQ(User::orderPersonal().phone, "9001234567");
    EXPECT_EQ(panel->phoneInput()->prefix()->text(), "+7");
    EXPECT_EQ(panel->phoneInput()->inner()->textEditor()->lineEdit()->text(), "9001234567");
}

TEST_F(OrderPersonalFragmentTest, MarksTheFieldOfTheKeyUntilItsTextChanges)
{
    auto* panel = showPanel(new OrderPersonalFragment);
    panel->isError(app::Personal::PHONE, true);
    // No field here belongs to this key, so the call must leave the phone's mark alone and not put
    // one on the name.
    panel->isError("street", true);
    EXPECT_FALSE(panel->nameInput()->isError());
    EXPECT_TRUE(panel->phoneInput()->isError());
    testkit::typeInto(panel->phoneInput(), "9");
    EXPECT_FALSE(panel->phoneInput()->isError());
    // The prompt moves out of the way of the text; waiting for it keeps the picture from showing
    // it half way.
    EXPECT_TRUE(testkit::waitForFloatedPrompt(panel->phoneInput()));
    kit.stage.savePng("order-personal-fragment");
}

TEST_F(OrderPersonalFragmentTest, APhoneSetByTheFormIsTheDraftsPhone)
{
    auto* panel = showPanel(new OrderPersonalFragment);
    // A number set by code must reach the draft just as a typed one does.
    panel->setPhoneText("9007654321");
    EXPECT_EQ(User::orderPersonal().phone, "9007654321");
}

} // namespace
