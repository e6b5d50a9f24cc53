#pragma once

#include "ShellScreenKit.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace platform {
class SpinnerList;
}

// The order forms' tests: the shell's stage and texts, a hand-set clock, and an account made
// from a few lines of data, so that each test shows the settings, cities and points it needs.
class OrderFormTest : public ::testing::Test
{
protected:
    // Monday 10 March 2025, 14:30:45 local time.
    static QDateTime mondayAfternoon() { return QDateTime(QDate(2025, 3, 10), QTime(14, 30, 45)); }

    // A work table of seven days with the span every day.
    static QJsonArray everyDay(const QString& from, const QString& to);
    static QJsonObject point(const QString& id, const QJsonValue& cityId, const QJsonArray& worktime = {});
    static QJsonObject city(const QJsonValue& id, const QString& name, const QList<int>& kinds);

    OrderFormTest();
    ~OrderFormTest() override;

    static void setNow(const QDateTime& time);
    // The account's data: its settings ("Y" switches), cities, points and streets.
    static void loadAccount(const QJsonObject& settings, const QJsonArray& cities = {},
                            const QJsonArray& points = {}, const QJsonArray& streets = {});

    // The rows of the wheel that its test lets through, and the rows from one to another.
    static QList<int> enabledRows(const platform::SpinnerList* wheel, int rows);
    static QList<int> range(int from, int to);
    // The state file as it lies on disk; {} when there is none.
    static QJsonObject stateFile();

    // The texts of the toasts open now, in order.
    QStringList toasts();
    // Sets the panel's width as a form does and shows it.
    template <class T> T* showPanel(T* panel, qreal width = 328)
    {
        panel->setWidth(width);
        kit.show(panel);
        return panel;
    }
    // A new screen of the type at the phone's size, shown and laid out.
    template <class S> S* showScreen()
    {
        auto* screen = new S;
        screen->setSize(360, 640);
        kit.show(screen);
        kit.stage.validate();
        return screen;
    }

    ShellScreenKit kit;
};
