/*
 * Pins the texts of 60 Operations constants. A macro pairs each member's name with its value, and
 * the first test expects the two to be equal apart from thirteen listed exceptions. The second
 * test compares four social network operations with the contact kinds in Socials, which differ
 * from them in letter case alone.
 */
#include "values/Operations.h"

#include "values/Socials.h"

#include <QHash>

#include <gtest/gtest.h>

using app::Operations;

namespace {

// #name turns the argument into text and Operations::name reads the constant, so OPERATION(ADD)
// gives the pair "ADD" and "add". Writing the name once keeps the two halves of a row from
// drifting apart.
#define OPERATION(name) std::pair<QString, QString>(#name, Operations::name)

// Every member by its name, as the server sees them in analytics.
const QList<std::pair<QString, QString>> ALL = {
    OPERATION(ADDRESS),
    OPERATION(ADD),
    OPERATION(ADD_LOYALTY_STEPS_PRESENT),
    OPERATION(APP),
    OPERATION(APPLY),
    OPERATION(BACK),
    OPERATION(BIRTHDAY),
    OPERATION(BONUS),
    OPERATION(CALL),
    OPERATION(CANCEL_ORDER),
    OPERATION(CARD),
    OPERATION(CART),
    OPERATION(CITY),
    OPERATION(CLEAR),
    OPERATION(CONFIDENCE),
    OPERATION(DELIVERY),
    OPERATION(DESTROY),
    OPERATION(EMAIL),
    OPERATION(FAVORITES),
    OPERATION(FEEDBACK),
    OPERATION(FIRST_PRESENT),
    OPERATION(FRANCHISE),
    OPERATION(GET_TRANSACTIONS),
    OPERATION(GRANT),
    OPERATION(HOME),
    OPERATION(JOIN_GROUP),
    OPERATION(LOCALE),
    OPERATION(LOGIN),
    OPERATION(LOGOUT),
    OPERATION(MENU),
    OPERATION(NEWS),
    OPERATION(OPEN),
    OPERATION(OPEN_CONFIDENCE_POLICY),
    OPERATION(ORDER_AFTER_LOGIN),
    OPERATION(ORDERS),
    OPERATION(PAY),
    OPERATION(PAY_BY_MONEY),
    OPERATION(POINT),
    OPERATION(PRESENT),
    OPERATION(PRESENTS),
    OPERATION(PROFILE),
    OPERATION(PROMO),
    OPERATION(QR_SCAN),
    OPERATION(RATING),
    OPERATION(RATING_NEGATIVE),
    OPERATION(RATING_POSITIVE),
    OPERATION(REMOVE),
    OPERATION(REPEAT),
    OPERATION(REPEAT_ORDER_FROM_HISTORY),
    OPERATION(REPEAT_PAY),
    OPERATION(RETURN),
    OPERATION(SET),
    OPERATION(SHARE),
    OPERATION(SITE),
    OPERATION(SOCIALS_FB),
    OPERATION(SOCIALS_INSTAGRAM),
    OPERATION(SOCIALS_OK),
    OPERATION(SOCIALS_VK),
    OPERATION(STREET),
    OPERATION(UPDATE),
};

TEST(Operations, TextIsTheMembersNameExceptTheThirteen)
{
    // Nine of these are in small letters or camel case, and the four SOCIALS_ members lose their
    // prefix, so SOCIALS_VK is "VK".
    const QHash<QString, QString> exceptions = {
        {"FEEDBACK", "feedback"}, {"CARD", "card"},
        {"LOCALE", "locale"},     {"MENU", "menu"},
        {"OPEN", "open"},         {"OPEN_CONFIDENCE_POLICY", "openConfidencePolicy"},
        {"SOCIALS_FB", "FB"},     {"SOCIALS_INSTAGRAM", "INSTAGRAM"},
        {"SOCIALS_OK", "OK"},     {"SOCIALS_VK", "VK"},
        {"ADD", "add"},           {"ADD_LOYALTY_STEPS_PRESENT", "addLoyaltyStepsPresent"},
        {"SET", "set"},
    };
    // The list is kept by hand, so a new member needs a row here and a higher count; one added to
    // the class alone is not noticed.
    ASSERT_EQ(ALL.size(), 60);
    // The lookup falls back to the name itself: GRANT is no exception and must read "GRANT", while
    // ADD is found and must read "add".
    for (const auto& [name, text] : ALL)
        EXPECT_EQ(text, exceptions.value(name, name)) << qPrintable(name);
}

TEST(Operations, DrawerNetworksAreCapitalsUnlikeTheContactKinds)
{
    const std::pair<QString, QString> pairs[] = {
        {Operations::SOCIALS_VK, app::Socials::VK},
        {Operations::SOCIALS_OK, app::Socials::OK},
        {Operations::SOCIALS_FB, app::Socials::FB},
        {Operations::SOCIALS_INSTAGRAM, app::Socials::INSTAGRAM},
    };
    for (const auto& [operation, kind] : pairs) {
        // The upper-case check below would also pass if the kind were already in capitals. This
        // one rules that out, so the two sets of texts cannot stand in for each other.
        EXPECT_NE(operation, kind);
        EXPECT_EQ(operation, kind.toUpper());
    }
}

} // namespace
