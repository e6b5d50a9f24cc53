#pragma once

#include "common/models/ImageModel.h"
#include "controls/fragments/HomeSection.h"

#include <QVariantMap>

#include <memory>
#include <optional>

namespace platform {
class Label;
} // namespace platform

namespace app {

class CachedPicture;
class ShadowedCard;

// A picture banner of the home page (first present, share, sign-in, birthday): a title over
// a card with the picture, whose height follows the picture's proportions as the menu data
// gives them (250 without them), so that a late picture moves nothing. Its data is
// {"operation", "title" (translated), "preview" (picture id)}; a tap anywhere sends TRIGGERED,
// after which the home page sends the data on. It refreshes when given data and when made
// visible, and only while visible.
class MainHomeFragment : public HomeSection
{
    Q_OBJECT
public:
    // The title's room above the picture, the card's inset and the height without sizes.
    static constexpr qreal PICTURE_TOP = 32;
    static constexpr qreal INSET = 8;
    static constexpr qreal DEFAULT_PICTURE_HEIGHT = 250;

    explicit MainHomeFragment(qreal width);
    ~MainHomeFragment() override;

    void commitData() override;

    // Empty without data.
    QVariantMap data() const { return mData.toMap(); }
    // An invalid value keeps the picture model.
    void setData(const QVariant& data);

    platform::Label* title() const { return mTitle; }
    CachedPicture* picture() const { return mPicture; }

protected:
    void build() override;
    void draw() override;

private:
    void updateSize();

    QVariant mData;
    std::optional<common::ImageModel> mModel;
    platform::Label* mTitle = nullptr;
    std::unique_ptr<ShadowedCard> mCard;
    CachedPicture* mPicture = nullptr;
};

} // namespace app
