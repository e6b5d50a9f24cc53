#pragma once

#include "data/place/WorkTable.h"
#include "platform/engine/AnimationHandle.h"
#include "platform/toolkit/Control.h"

#include <QJsonArray>
#include <QList>
#include <QStringList>

namespace platform {
class Image;
class Label;
} // namespace platform

namespace app {

// The opening hours of a restaurant card: a title with the live open-now status beside it over
// a table of day names and hours, Monday first, in which neighbouring days with the same hours
// share a row ("Mo-Fr", "Sa,Su"); a week open all day every day, or closed every day, shows one
// coloured banner instead of title, status and table. The open-now spans come from WorkWeek, the
// rule of the data model's work-time table, and the status follows the injected clock: checked
// at once and then every 5 s for as long as the block lives, also while hidden. A list of fewer
// than seven days hides the block.
class MainAboutRendererWorkFragment : public platform::Control
{
    Q_OBJECT
public:
    static constexpr double CHECK_SECONDS = 5;
    static constexpr qreal ROW_GAP = 4;
    static constexpr qreal COLUMN_GAP = 24;
    static constexpr qreal TITLE_GAP = 8;
    static constexpr qreal BANNER_PADDING = 16;
    static constexpr qreal BANNER_ALPHA = 0.15;
    // The built-in texts of the two all-day tests and the closed days' stand-in.
    static inline const QString DAY_START = QStringLiteral("00:00");
    static inline const QString DAY_END = QStringLiteral("23:59");
    static inline const QString CLOSED = QStringLiteral("n");

    enum class Status
    {
        None = -1,
        Closed = 0,
        Open = 1
    };

    // One row of the table: days in a row with the same hours.
    struct Group
    {
        QString name;
        QString from;
        QString to;
        bool isWorking = false;
    };

    // The short day names by weekday, Sunday first: the translation, or the fixed list when it
    // gives fewer than seven.
    static QStringList dayNames();
    // The week's rows, Monday first.
    static QList<Group> groupsOf(const QJsonArray& week);

    MainAboutRendererWorkFragment();

    // The point's day entries, Sunday first; fills at once.
    void setData(const QJsonArray& week);
    void commitData();
    void checkStatus();
    void dispose() override;

    Status status() const { return mStatus; }
    const WorkTable& spans() const { return mSpans; }
    bool showsBanner() const;
    bool isCheckPending() const { return mCheck.isActive(); }
    platform::Label* titleLabel() const { return mTitle; }
    platform::Label* statusLabel() const { return mStatusLabel; }
    platform::Label* bannerLabel() const { return mBannerLabel; }
    platform::Image* banner() const { return mBanner; }
    // The table's rows as shown: day names and hours.
    int rowCount() const { return int(mRows.size()); }
    platform::Label* dayLabel(int row) const { return mRows.at(row).first; }
    platform::Label* hoursLabel(int row) const { return mRows.at(row).second; }

protected:
    void initialize() override;
    void draw() override;

private:
    void fill();
    void showBanner(const QString& textKey, const QString& style, int colorIndex);
    void fillRows(const QList<Group>& groups);
    void setShown(platform::DisplayObject* part, bool shown);

    QJsonArray mWeek;
    bool mHasData = false;
    WorkTable mSpans;
    Status mStatus = Status::None;
    platform::Label* mTitle = nullptr;
    platform::Label* mStatusLabel = nullptr;
    platform::Image* mBanner = nullptr;
    platform::Label* mBannerLabel = nullptr;
    QList<std::pair<platform::Label*, platform::Label*>> mRows;
    platform::AnimationHandle mCheck;
};

} // namespace app
