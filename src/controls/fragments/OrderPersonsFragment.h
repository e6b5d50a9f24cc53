#pragma once

#include "controls/fragments/OrderPanelFragment.h"
#include "platform/engine/AnimationHandle.h"

#include <QStringList>

namespace platform {
class Label;
class SpinnerList;
} // namespace platform

namespace app {

// The number of persons, chosen on a horizontal wheel of labels ("" for none, "1" to "9",
// "10+") and stored as the label's text. A number chosen earlier is turned to 0.1 s after the
// first fill; the wheel rests on the blank label otherwise. Shown only where the account asks
// for persons; the mark "*" beside the wheel says they are required.
class OrderPersonsFragment : public OrderPanelFragment
{
    Q_OBJECT
public:
    static inline const QStringList LABELS{"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10+"};
    static constexpr double RESTORE_SECONDS = 0.1;

    OrderPersonsFragment();

    void commitData() override;
    void setPersonsListIndex(int index);

    platform::SpinnerList* spinner() const { return mSpinner; }
    platform::Label* markLabel() const { return mMark; }

protected:
    void build() override;

private:
    void spinner_changeHandler();

    platform::Label* mMark = nullptr;
    platform::SpinnerList* mSpinner = nullptr;
    platform::AnimationHandle mRestore;
};

} // namespace app
