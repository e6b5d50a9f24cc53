#pragma once

#include "controls/fragments/OrderPanelFragment.h"

namespace common {
class Input;
}
namespace platform {
class Check;
class Label;
} // namespace platform

namespace app {

// The extras of the order: the discount card (where the account takes cards), the comment,
// and the hearing-impaired option (where the account offers it). Each control writes every
// change straight into the draft.
class OrderAdditionalFragment : public OrderPanelFragment
{
    Q_OBJECT
public:
    static constexpr int MAX_COMMENT_CHARS = 250;

    OrderAdditionalFragment();

    void commitData() override;

    common::Input* cardInput() const { return mCard; }
    common::Input* commentInput() const { return mComment; }
    platform::Check* deafCheck() const { return mDeafCheck; }

protected:
    void build() override;

private:
    common::Input* mCard = nullptr;
    common::Input* mComment = nullptr;
    platform::LayoutGroup* mDeafGroup = nullptr;
    platform::Label* mDeafTitle = nullptr;
    platform::Check* mDeafCheck = nullptr;
};

} // namespace app
