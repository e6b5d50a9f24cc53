#pragma once

#include "data/place/PlaceTimeGrid.h"
#include "models/PickupSlotRow.h"
#include "platform/engine/AnimationHandle.h"
#include "platform/toolkit/LayoutGroup.h"

#include <QJsonObject>

namespace platform {
class Check;
class Label;
class List;
} // namespace platform

namespace app {

// One page of the pick-up slot screen: the slots of one grid day (by its date), grouped by the
// local hour of their end, three to a row, under the header "Заберу заказ" and the check box
// "Доступное время", which limits the list to the slots still available. The rows are built
// anew each time the page shows, from the grid stored then, so a choice made before is gone;
// while it shows, availability is renewed every 10 seconds: a passed slot greys (its choice
// dropped) and, with the check box on, full rows of three unavailable slots disappear.
class OrderSelfTimeDayScreen : public platform::LayoutGroup
{
    Q_OBJECT
public:
    static constexpr double REFRESH_SECONDS = 10;
    static constexpr qreal HEADER_HEIGHT = 48;
    static constexpr qreal EDGE = 16;
    static constexpr qreal LABEL_GAP = 8;

    explicit OrderSelfTimeDayScreen(const QString& date);

    // Shown by the tab navigator: builds the rows and keeps them fresh until hidden.
    void show();
    void hide();
    bool isShown() const { return mShown; }
    // Builds the rows, while built and shown.
    void commitData();
    // The row holding the chosen slot (at its selectedIndex); null without one.
    PickupSlotRowPtr getSelectedTime() const;
    void dispose() override;

    const QString& date() const { return mDate; }
    platform::List* list() const { return mList; }
    platform::Check* availableOnly() const { return mAvailableOnly; }
    bool isRefreshPending() const { return mRefresh.isActive(); }

protected:
    void initialize() override;

private:
    QJsonObject day() const;
    void scheduleRefresh();
    void refresh();
    void availableOnlyChanged();

    QString mDate;
    bool mShown = false;
    bool mBuilt = false;
    int mInterval = 0;
    BusyMap mBusy;
    QList<PickupSlotRowPtr> mRows;
    platform::AnimationHandle mRefresh;
    platform::Label* mHeader = nullptr;
    platform::Label* mAvailableLabel = nullptr;
    platform::Check* mAvailableOnly = nullptr;
    platform::List* mList = nullptr;
};

} // namespace app
