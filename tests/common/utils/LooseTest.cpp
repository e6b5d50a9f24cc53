#include "common/utils/Loose.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using common::Loose;

namespace {

const QJsonValue MISSING(QJsonValue::Undefined);
const double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

QJsonObject parse(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

struct Conversion
{
    QJsonValue value;
    bool truthy;
    double real;
    qint32 integer;
    QString text;
};

} // namespace

TEST(Loose, ConvertsEveryKindOfValue)
{
    const Conversion table[] = {
        {MISSING, false, 0, 0, QString()},
        {QJsonValue(), false, 0, 0, QString()},
        {false, false, 0, 0, "false"},
        {true, true, 1, 1, "true"},
        {0, false, 0, 0, "0"},
        {-0.0, false, 0, 0, "0"},
        {NOT_A_NUMBER, false, 0, 0, QString()},
        {7, true, 7, 7, "7"},
        {120.5, true, 120.5, 120, "120.5"},
        {-2.7, true, -2.7, -2, "-2.7"},
        {3e9, true, 3e9, -1294967296, "3000000000"},
        {"", false, 0, 0, ""},
        {"0", true, 0, 0, "0"},
        {"N", true, 0, 0, "N"},
        {"120.50", true, 120.5, 120, "120.50"},
        {" 12 ", true, 12, 12, " 12 "},
        {"-3.9", true, -3.9, -3, "-3.9"},
        {"1e3", true, 1000, 1000, "1e3"},
        {"abc", true, 0, 0, "abc"},
        {"12abc", true, 0, 0, "12abc"},
        {QJsonObject(), true, 0, 0, QString()},
        {QJsonArray(), true, 0, 0, QString()},
    };
    for (const Conversion& row : table) {
        SCOPED_TRACE(QJsonDocument(QJsonArray{row.value}).toJson(QJsonDocument::Compact).toStdString());
        EXPECT_EQ(Loose::isTruthy(row.value), row.truthy);
        EXPECT_DOUBLE_EQ(Loose::toReal(row.value), row.real);
        EXPECT_EQ(Loose::toInt(row.value), row.integer);
        EXPECT_EQ(Loose::toText(row.value), row.text);
        EXPECT_EQ(Loose::toText(row.value).isNull(), row.text.isNull());
    }
}

TEST(Loose, CutsRealsTowardZeroInto32Bits)
{
    const std::pair<double, qint32> table[] = {
        {2147483647.9, 2147483647},
        {-2147483648.9, -2147483647 - 1},
        {2147483648.0, -2147483647 - 1},
        {4294967297.0, 1},
        {-0.5, 0},
        {std::numeric_limits<double>::infinity(), 0},
    };
    for (const auto& [real, integer] : table)
        EXPECT_EQ(Loose::toInt(real), integer) << real;
}

TEST(Loose, TextOrFallsBackOnFalsyValues)
{
    EXPECT_EQ(Loose::textOr(17, "x"), "17");
    EXPECT_EQ(Loose::textOr("0", "x"), "0");
    EXPECT_EQ(Loose::textOr(0, "x"), "x");
    EXPECT_EQ(Loose::textOr("", "x"), "x");
    EXPECT_TRUE(Loose::textOr(MISSING, QString()).isNull());
    EXPECT_EQ(Loose::textOrEmpty(5), "5");
    for (const QJsonValue& falsy :
         {MISSING, QJsonValue(), QJsonValue(0), QJsonValue(false), QJsonValue("")}) {
        EXPECT_TRUE(Loose::textOrEmpty(falsy).isEmpty());
        EXPECT_FALSE(Loose::textOrEmpty(falsy).isNull());
    }
}

TEST(Loose, WritesNullTextsAsJsonNull)
{
    EXPECT_TRUE(Loose::fromText(QString()).isNull());
    EXPECT_EQ(Loose::fromText(""), QJsonValue(""));
    EXPECT_EQ(Loose::fromText("a"), QJsonValue("a"));
}

TEST(Loose, ComparesIdsAcrossNumbersAndTexts)
{
    struct Row
    {
        QJsonValue a, b;
        bool same;
    };
    const Row table[] = {
        {7, "7", true},
        {"7", 7, true},
        {7, 7.0, true},
        {"7", "7", true},
        {7, "07", false},
        {7, 8, false},
        {"a", "A", false},
        {"", "", true},
        {MISSING, MISSING, false},
        {QJsonValue(), QJsonValue(), false},
        {MISSING, "", false},
        {QJsonObject(), QJsonObject(), false},
    };
    for (const Row& row : table) {
        EXPECT_EQ(Loose::sameId(row.a, row.b), row.same)
            << QJsonDocument(QJsonArray{row.a, row.b}).toJson(QJsonDocument::Compact).toStdString();
    }
}

TEST(Loose, KeepsTheListItemsThatAreObjectsWithAnId)
{
    const QJsonArray list = parse(R"({"list": [null, 7, "owner", [], {}, {"id": ""}, {"id": 0}, {"id": null},
        {"id": {"x": 1}}, {"name": "nameless"}, {"id": "a"}, {"id": 12, "name": "twelve"}, {"code": "ru_RU"}]})")
                                .value("list")
                                .toArray();
    EXPECT_EQ(Loose::objectsWithId(list),
              parse(R"({"kept": [{"id": "a"}, {"id": 12, "name": "twelve"}]})").value("kept").toArray());
    EXPECT_EQ(Loose::objectsWithId(list, "code"), (QJsonArray{QJsonObject{{"code", "ru_RU"}}}));
}

TEST(Loose, LooksUpDottedPaths)
{
    const QJsonObject root = parse(R"({
        "currency": [{"code": "EUR"}, {"code": "USD"}],
        "settings": {"flag": "Y", "off": "", "zero": 0, "no": false, "nothing": null,
                     "deep": {"list": [1, 2, 3]}},
        "a.b": "dotted",
        "text": "plain"
    })");
    struct Row
    {
        const char* path;
        QJsonValue found;
    };
    const Row table[] = {
        {"currency.0.code", "EUR"},
        {"currency.1.code", "USD"},
        {"currency.2.code", MISSING},
        {"currency.01.code", MISSING},
        {"currency.-1.code", MISSING},
        {"currency.length", MISSING},
        {"settings.flag", "Y"},
        {"settings.deep.list.2", 3},
        {"settings.off", MISSING},
        {"settings.zero", MISSING},
        {"settings.no", MISSING},
        {"settings.nothing", MISSING},
        {"settings.nothing.more", MISSING},
        {"settings.missing", MISSING},
        {"text.length", MISSING},
        {"a.b", MISSING},
        {"", MISSING},
    };
    for (const Row& row : table) {
        const QJsonValue found = Loose::at(root, QString::fromUtf8(row.path));
        EXPECT_EQ(found, row.found) << row.path;
        EXPECT_EQ(found.type(), row.found.type()) << row.path;
    }
    EXPECT_EQ(Loose::at(root, u"settings.deep").toObject().value("list").toArray().size(), 3);
}
