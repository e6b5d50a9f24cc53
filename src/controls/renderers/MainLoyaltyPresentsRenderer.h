#pragma once

#include "platform/toolkit/Control.h"

#include <QJsonObject>

namespace platform {
class Image;
class Label;
class LayoutGroup;
class Quad;
} // namespace platform

namespace app {

class CachedPicture;

// One way to earn points on the loyalty tab: a square tile covered by its picture, with a
// translucent strip along the bottom that shows the points it brings ("12.50", "100") when
// their whole part is above 0. A tap anywhere sends TRIGGERED.
class MainLoyaltyPresentsRenderer : public platform::Control
{
    Q_OBJECT
public:
    static constexpr qreal STRIP_HEIGHT = 32;

    MainLoyaltyPresentsRenderer();

    // The tile record: {"id", "price", "source", and "name", "width", "height" when known}.
    void setData(const QJsonObject& record);
    const QJsonObject& data() const { return mRecord; }

    CachedPicture* picture() const { return mPicture; }
    platform::LayoutGroup* strip() const { return mStrip; }
    platform::Label* priceLabel() const { return mPrice; }

protected:
    void draw() override;
    bool hitsOwnArea() const override { return true; }

private:
    QJsonObject mRecord;
    platform::Image* mCard;
    CachedPicture* mPicture;
    platform::Quad* mStripBackground;
    platform::LayoutGroup* mStrip;
    platform::Label* mPrice;
};

} // namespace app
