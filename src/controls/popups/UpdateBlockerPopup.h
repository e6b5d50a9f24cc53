#pragma once

#include "common/controls/popups/BasePopup.h"

namespace platform {
class ButtonGroup;
class Label;
} // namespace platform

namespace app {

// Tells the guest that a newer version of the app exists, over the splash picture. With a
// store link it offers the download button ("UPDATE"), which opens the link and leaves the
// pop-up open; without a minimum version (an available update) it also offers the close
// button. A required update (a minimum version) cannot be closed, neither by the back key when
// it decides. It reports "DESTROY" ("updateBlockerPopup") once it has closed.
class UpdateBlockerPopup : public common::BasePopup
{
    Q_OBJECT
public:
    // Title and text are translation keys; the title's "[%VERSION%]" becomes the account's
    // newest version.
    UpdateBlockerPopup(const QString& title, const QString& text, const QString& appUrl = QString(),
                       const QString& appMinVersion = QString());

    platform::Label* titleLabel() const { return mTitleLabel; }
    platform::ButtonGroup* buttons() const { return mButtonGroup; }

    void commitData();

protected:
    void initialize() override;
    void backKeyWhenTopLevel() override {}

private:
    void buttonTriggered(platform::Event& event);
    void openStore() const;

    QString mTitle;
    QString mText;
    QString mAppUrl;
    QString mAppMinVersion;
    platform::Label* mTitleLabel = nullptr;
    platform::Label* mTextLabel = nullptr;
    platform::ButtonGroup* mButtonGroup = nullptr;
};

} // namespace app
