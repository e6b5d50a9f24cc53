/*
 * Checks how a request gets its uid, how it reads an incomplete description and what it writes as
 * JSON. A uid is generated when the description has none and kept when it does.
 */
#include "common/models/RequestModel.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using common::RequestModel;

namespace {

// Accepts upper-case hex digits in groups of 8-4-4-4-12. The pattern is anchored at both ends, so
// braces or extra characters fail.
bool isUid(const QString& text)
{
    static const QRegularExpression uid(
        QRegularExpression::anchoredPattern("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}"));
    return uid.match(text).hasMatch();
}

} // namespace

// Two equal descriptions must still give different uids, so each request can be told apart.
TEST(RequestModel, FromADescriptionWithoutUidMakesANewOne)
{
    const RequestModel first(QJsonObject{{"service", "OrderController"}, {"method", "CreateCheck"}});
    const RequestModel second(QJsonObject{{"service", "OrderController"}, {"method", "CreateCheck"}});
    EXPECT_TRUE(isUid(first.uid)) << first.uid.toStdString();
    EXPECT_NE(first.uid, second.uid);
    EXPECT_EQ(first.service, "OrderController");
    EXPECT_TRUE(first.data.isEmpty());
    EXPECT_FALSE(first.isSigned);
}

// A given uid is taken without checking its format. The number 1 counts as true for isSigned, and
// missing texts become empty, not null.
TEST(RequestModel, TakesOverAGivenUidAndReadsTheRestLoosely)
{
    const RequestModel request(
        QJsonObject{{"uid", "given"}, {"data", QJsonObject{{"a", 1}}}, {"isSigned", 1}});
    EXPECT_EQ(request.uid, "given");
    EXPECT_EQ(request.data, (QJsonObject{{"a", 1}}));
    EXPECT_TRUE(request.isSigned);
    EXPECT_FALSE(request.service.isNull());
    EXPECT_TRUE(request.service.isEmpty());
    EXPECT_TRUE(request.method.isEmpty());
}

TEST(RequestModel, ItsWireFormHoldsExactlyTheFiveFields)
{
    const auto request = RequestModel::create("ProfileController", "GetProfile", {{"x", 1}}, true);
    // Whole objects are compared, so an extra or missing field fails. The uid is generated here
    // and therefore has to be read from the request itself.
    EXPECT_EQ(request->toJson(), (QJsonObject{{"service", "ProfileController"},
                                              {"method", "GetProfile"},
                                              {"uid", request->uid},
                                              {"data", QJsonObject{{"x", 1}}},
                                              {"isSigned", true}}));
}
