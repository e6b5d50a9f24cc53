#pragma once

#include "controls/screens/ProfileTabPage.h"

namespace platform {
class Button;
class LayoutGroup;
class ScrollContainer;
} // namespace platform

namespace app {

class ProfileInfoFragment;
class ProfileRankFragment;

// The profile's information tab: the contact card, a Save button that unfolds while the typed
// name or the chosen birthday differ from the held profile, and the rank panel. Save sends the
// card's record and leaves the held profile alone until the server's "prc300" replaces it, so
// that a refused save keeps the personal code, the rank and the balance. A tap on an empty
// birthday opens the birthday pop-up (through its registered maker); its day reaches only the
// card, and goes out with the next Save.
class ProfileInfoScreen : public ProfileTabPage
{
    Q_OBJECT
public:
    ProfileInfoScreen();

    void commitData() override;

    ProfileInfoFragment* card() const { return mCard; }
    platform::Button* saveButton() const { return mSave; }
    // Unfolded, or unfolding.
    bool isSaveShown() const;
    ProfileRankFragment* rank() const { return mRank; }

protected:
    void initialize() override;
    void draw() override;

private:
    void updateButtonState();
    void card_eventHandler(const QVariantMap& data);
    void openBirthday();
    void save();

    platform::ScrollContainer* mPage = nullptr;
    ProfileInfoFragment* mCard = nullptr;
    platform::LayoutGroup* mSaveRow = nullptr;
    platform::Button* mSave = nullptr;
    ProfileRankFragment* mRank = nullptr;
};

} // namespace app
