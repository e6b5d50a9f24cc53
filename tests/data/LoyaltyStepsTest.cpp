/*
 * Moves the cart total up and down and checks how LoyaltySteps answers: which hints appear, which
 * step is current and whether the chosen present survives. Totals go in through Cart::setProduct,
 * and hints come back through a factory installed by the fixture, which lists the ones shown and
 * counts the ones taken away. The holders are static, so within a test each total starts from the
 * one before.
 */
#include "data/MenuFixture.h"

#include <QJsonArray>

#include <vector>

using app::Cart;
using app::CartObject;
using app::LoyaltyStepHint;
using app::LoyaltySteps;
using app::Place;

namespace {

struct Shown
{
    QString type;
    QString value;
    friend bool operator==(const Shown&, const Shown&) = default;
};

// Stands in for the drawn hint and notes what was shown and taken away.
class RecordedHint : public LoyaltyStepHint
{
public:
    RecordedHint(const QString& type, double value, int& removed)
        : LoyaltyStepHint(type, value), mRemoved(removed)
    {
    }
    void tween_destroyHandler() override { ++mRemoved; }

private:
    int& mRemoved;
};

CartObject stepPresent(const QString& id, int stepId)
{
    return CartObject(QJsonObject{{"id", id},
                                  {"isPresent", true},
                                  {"presentType", "steps"},
                                  {"stepId", stepId},
                                  {"price", 0},
                                  {"amount", 1}});
}

class LoyaltyStepsTest : public fixtures::MenuTest
{
protected:
    // The base comes first: its reset would undo the sign-in, and it chooses the account without
    // which loadMenu prepares no steps.
    void SetUp() override
    {
        MenuTest::SetUp();
        loadMenu();
        app::User::setIsAuthed(true);
        LoyaltyStepHint::setFactory([this](const QString& type, double value) {
            auto hint = std::make_shared<RecordedHint>(type, value, removed);
            shown.push_back({hint->type(), hint->value()});
            return hint;
        });
    }
    void TearDown() override
    {
        // The factory captures this fixture, so it must be gone before the fixture is.
        LoyaltyStepHint::setFactory(nullptr);
        MenuTest::TearDown();
    }

    // The cart total becomes the given sum through one product change.
    static void setTotal(double total)
    {
        // The id stays 201, so a new sum replaces the old one: 800 and then 1200 makes 1200, not
        // 2000.
        Cart::setProduct(CartObject(QJsonObject{{"id", "201"}, {"amount", 1}, {"price", total}}));
    }

    static int currentStep()
    {
        const std::optional<QJsonObject>& step = LoyaltySteps::currentLoyaltyStep();
        return step ? (*step)["step"].toInt() : 0;
    }

    std::vector<Shown> shown;
    int removed = 0;
};

TEST_F(LoyaltyStepsTest, FollowsTheTotalThroughTheSteps)
{
    struct Row
    {
        double total;
        std::vector<Shown> hints;
        int step;
        bool choiceKept;
    };
    // Each row starts from the total of the row above. Going from 800 to 1200 passes 1000, so the
    // step hint appears and the choice is dropped, while 1300 stays on that step and changes
    // nothing. Falling from 1600 to 1100 keeps step 1000 but drops the choice. A total of exactly
    // 1000 has not reached the step: it gets a prompt with 0 left.
    const Row rows[] = {
        {600, {}, 0, true},
        {800, {{"prompt", "200"}}, 0, true},
        {1200, {{"step", "0"}}, 1000, false},
        {1300, {}, 1000, true},
        {1600, {{"prompt", "400"}}, 1000, true},
        {1100, {}, 1000, false},
        {900, {{"prompt", "100"}}, 0, true},
        {2500, {{"step", "0"}}, 2000, false},
        {1000, {{"prompt", "0"}}, 0, true},
    };
    for (const Row& row : rows) {
        shown.clear();
        // Chosen again for each row, so that choiceKept speaks of this row's change alone.
        LoyaltySteps::setSelectedPresent(stepPresent("301", 1));
        setTotal(row.total);
        EXPECT_EQ(shown, row.hints) << row.total;
        EXPECT_EQ(currentStep(), row.step) << row.total;
        EXPECT_EQ(LoyaltySteps::selectedPresent().has_value(), row.choiceKept) << row.total;
    }
}

TEST_F(LoyaltyStepsTest, OfSeveralPromptsTheLowestStaysOnScreen)
{
    setTotal(1900);
    shown.clear();
    removed = 0;
    // The step at 3000 is 200 away and gives the prompt; the one at 2000 is passed and gives the
    // step hint. The prompt takes away the hint left from 1900, then the step hint takes away the
    // prompt.
    setTotal(2800);
    EXPECT_EQ(shown, (std::vector<Shown>{{"prompt", "200"}, {"step", "0"}}));
    EXPECT_EQ(removed, 2) << "each hint replaces the one before";
    EXPECT_EQ(LoyaltySteps::currentNotification()->type(), "step");
}

TEST_F(LoyaltyStepsTest, KeepsTheStepsSortedHighestFirst)
{
    setTotal(100);
    QList<int> sums;
    for (const QJsonValue step : Place::loyaltySteps())
        sums.append(step["step"].toInt());
    EXPECT_EQ(sums, QList<int>({3000, 2000, 1000}));
}

TEST_F(LoyaltyStepsTest, DoesNothingForAGuestWhoIsNotSignedIn)
{
    app::User::setIsAuthed(false);
    // The total before the latest change is kept for a guest too: 1200 once the cart has moved on
    // to 1600.
    setTotal(1200);
    setTotal(1600);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(currentStep(), 0);
    EXPECT_EQ(LoyaltySteps::previousTotalPrice(), 1200);
}

TEST_F(LoyaltyStepsTest, RemovesOnlyTheStepPresents)
{
    Cart::setPresent(stepPresent("301", 1));
    Cart::setPresent(CartObject(QJsonObject{{"id", "302"}, {"isPresent", true}, {"amount", 2}}));
    LoyaltySteps::removeStepPresent();
    ASSERT_EQ(Cart::presentList().size(), 1);
    EXPECT_EQ(Cart::presentList()[0].id, "302");
    EXPECT_EQ(Cart::getAmountOf("302"), 2);
}

TEST_F(LoyaltyStepsTest, ResetsOnlyWhenThePreviousDataHadSteps)
{
    setTotal(1200);
    LoyaltySteps::setSelectedPresent(stepPresent("301", 1));
    Cart::setPresent(stepPresent("301", 1));

    QJsonObject withoutSteps = fixtures::menu();
    withoutSteps.remove("loyalty_steps");
    Place::setData(withoutSteps);
    EXPECT_EQ(currentStep(), 0);
    EXPECT_FALSE(LoyaltySteps::selectedPresent());
    EXPECT_EQ(LoyaltySteps::previousTotalPrice(), 0);
    EXPECT_FALSE(LoyaltySteps::currentNotification());
    EXPECT_TRUE(Cart::presentList().isEmpty());
    EXPECT_EQ(removed, 0) << "a hint on screen hides itself";

    LoyaltySteps::setPreviousTotalPrice(500);
    // The data loaded by now has no steps, so this call leaves the 500 alone.
    LoyaltySteps::clearData();
    EXPECT_EQ(LoyaltySteps::previousTotalPrice(), 500);
}

TEST_F(LoyaltyStepsTest, ShowsOnlyTheTwoKindsOfHint)
{
    LoyaltySteps::showLoyaltyStepAlert("banner", 10);
    EXPECT_TRUE(shown.empty());
    LoyaltySteps::showLoyaltyStepAlert("prompt", 1000);
    EXPECT_EQ(shown, (std::vector<Shown>{{"prompt", "1000"}}));
}

} // namespace
