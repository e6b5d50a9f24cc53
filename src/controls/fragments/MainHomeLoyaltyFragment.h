#pragma once

#include "controls/fragments/HomeSection.h"

#include <QVariantMap>

#include <memory>

namespace platform {
class Button;
class ImageLoader;
class Label;
} // namespace platform

namespace app {

class BalanceRow;
class ShadowedCard;

// The loyalty card of the home page: a title over a card whose picture (through the shared
// texture cache, cropped to the card's width, at least 120 high) carries the guest's points
// balance and a button. Its data is {"operation" "BONUS", "title" (translated), "loyalties",
// "preview" (picture id)}; the button sends the data as an operation event. It refreshes when
// given data and when made visible, and only while visible.
class MainHomeLoyaltyFragment : public HomeSection
{
    Q_OBJECT
public:
    static constexpr qreal MIN_PICTURE_HEIGHT = 120;

    explicit MainHomeLoyaltyFragment(qreal width);
    ~MainHomeLoyaltyFragment() override;

    void commitData() override;

    // None counts as an empty record.
    void setData(const QVariantMap& data);
    const QVariantMap& data() const { return mData; }
    // Stored into the data, when there is data, and shown.
    void setLoyalties(double points);

    platform::Label* title() const { return mTitle; }
    platform::Label* balance() const;
    platform::Button* button() const { return mButton; }
    platform::ImageLoader* picture() const { return mPicture; }

protected:
    void build() override;
    void draw() override;

private:
    void showBalance();

    QVariantMap mData;
    bool mHasData = false;
    platform::Label* mTitle = nullptr;
    std::unique_ptr<ShadowedCard> mCard;
    platform::ImageLoader* mPicture = nullptr;
    BalanceRow* mBalanceRow = nullptr;
    platform::Button* mButton = nullptr;
};

} // namespace app
