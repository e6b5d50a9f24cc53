#pragma once

#include "controls/fragments/HomeSection.h"

#include <QVariantMap>

#include <memory>

namespace platform {
class Button;
class Label;
class List;
} // namespace platform

namespace app {

class ShadowedCard;

// The home page's presents strip: its title and a button to the presents catalogue over a
// card with the two dearest presents (in the one presents order). A tile sends {"operation"
// "PRESENT", "item": {"id", "index": its place in that order}}, the button {"operation"
// "PRESENTS"}, both as operation events. It refreshes when given data ({"title"}) and when
// made visible, and only while visible.
class MainHomePresentsFragment : public HomeSection
{
    Q_OBJECT
public:
    static constexpr int SHOWN = 2;
    static constexpr qreal GAP = 8;

    explicit MainHomePresentsFragment(qreal width);
    ~MainHomePresentsFragment() override;

    void commitData() override;

    void setData(const QVariantMap& data);

    static qreal tileSide(qreal width);

    platform::Label* title() const { return mTitle; }
    platform::Button* button() const { return mButton; }
    platform::List* tiles() const { return mTiles; }

protected:
    void build() override;
    void draw() override;

private:
    void send(const QVariantMap& data);

    QVariantMap mData;
    bool mHasData = false;
    platform::Label* mTitle = nullptr;
    platform::Button* mButton = nullptr;
    std::unique_ptr<ShadowedCard> mCard;
    platform::List* mTiles = nullptr;
};

} // namespace app
