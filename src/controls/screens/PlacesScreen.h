#pragma once

#include "controls/screens/ChoiceScreen.h"
#include "models/OwnerInfoModel.h"
#include "platform/engine/AnimationHandle.h"

namespace app {

// The choice among the holder's accounts (with the delivery kind chosen at start, those that
// offer it), none selected at first. The button reports the selected account ("placesScreen",
// "APPLY", item); without a selection a toast asks for one. A lone candidate is reported by
// itself 0.3 s after the screen is built, unless the guest confirms first.
class PlacesScreen : public ChoiceScreen
{
    Q_OBJECT
public:
    static constexpr double AUTO_CHOICE_SECONDS = 0.3;

    PlacesScreen();

    void takeDefaultChoice() override;
    int currentCheckIndex() const { return selectedIndex(); }

protected:
    void commitData() override;
    void confirm() override;

private:
    static QList<OwnerInfoModel> candidates();
    void send(const OwnerInfoModel& owner);

    QList<OwnerInfoModel> _arr;
    platform::AnimationHandle mAutoChoice;
};

} // namespace app
