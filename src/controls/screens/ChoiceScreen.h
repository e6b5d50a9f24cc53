#pragma once

#include "platform/engine/Texture.h"
#include "platform/toolkit/Screen.h"

namespace platform {
class Button;
class Check;
class Image;
class Label;
class List;
} // namespace platform

namespace app {

// The look of the start-up's choice screens, on white: a picture at the top, a title under
// it, one radio-styled check per entry in a scrolling list, and a bottom bar with the confirm
// button. The subclass fills the entries and decides what the button does. The list is
// virtual: checks exist only for the entries in view, however long the list, and at most one
// entry is selected; a tap on the selected one keeps it.
class ChoiceScreen : public platform::Screen
{
    Q_OBJECT
public:
    // Confirms as the guest would without touching the list: the entry preselected, else the
    // first. For runs that nobody watches.
    virtual void takeDefaultChoice() = 0;

    bool isBuilt() const { return _isBuilt; }
    platform::Button* confirmButton() const { return mButton; }
    // The checks of the entries in view, in their order.
    QList<platform::Check*> checks() const;
    // The selected entry; -1 for none.
    int selectedIndex() const;

protected:
    explicit ChoiceScreen(const platform::Texture& picture);

    void initialize() override;
    // Fills the built screen: title and entries.
    virtual void commitData() = 0;
    virtual void confirm() = 0;

    void setTitleText(const QString& text);
    // Replaces the entries, none selected.
    void setEntries(const QStringList& labels);
    void select(int index);

    bool _isBuilt = false;

private:
    platform::Texture mPicture;
    platform::Image* mImageLoader = nullptr;
    platform::Label* mTitle = nullptr;
    platform::List* mContainer = nullptr;
    platform::LayoutGroup* mBottomGroup = nullptr;
    platform::Button* mButton = nullptr;
};

} // namespace app
