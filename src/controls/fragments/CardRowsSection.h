#pragma once

#include "controls/fragments/HomeSection.h"

#include <functional>
#include <memory>

namespace platform {
class Label;
class LayoutGroup;
} // namespace platform

namespace app {

class ShadowedCard;

// A titled section whose rows stand in one column in a shadowed card that grows with them.
// Rows are made on demand, reused by position and only hidden, never removed; the section
// shows, and takes room, only while it has a row to show.
class CardRowsSection : public HomeSection
{
    Q_OBJECT
public:
    ~CardRowsSection() override;

    platform::Label* title() const { return mTitle; }
    // Rows made so far, shown or not.
    int rowCount() const;
    platform::DisplayObject* rowAt(int index) const;

protected:
    explicit CardRowsSection(qreal width);

    // Fills the first count rows (making the missing ones) and hides the rest.
    void showRows(const QString& title, int count,
                  const std::function<void(platform::DisplayObject* row, int index)>& fill);
    // A new, empty row as wide as the card.
    virtual platform::DisplayObject* makeRow() = 0;

    void build() override;
    void draw() override;

private:
    platform::Label* mTitle = nullptr;
    std::unique_ptr<ShadowedCard> mCard;
    platform::LayoutGroup* mRows = nullptr;
};

} // namespace app
