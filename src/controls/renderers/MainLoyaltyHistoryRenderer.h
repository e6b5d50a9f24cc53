#pragma once

#include "platform/engine/Texture.h"
#include "platform/toolkit/Control.h"

#include <QJsonObject>

#include <optional>

namespace platform {
class Image;
class Label;
} // namespace platform

namespace app {

// One transaction of the points history: the kind's icon, the title over the description, and
// at the right the points with a minus ("operation" 0) or plus sign. At least 40 high.
class MainLoyaltyHistoryRenderer : public platform::Control
{
    Q_OBJECT
public:
    static constexpr qreal MIN_HEIGHT = 40;
    static constexpr qreal EDGE = 16;

    MainLoyaltyHistoryRenderer();

    void setData(const QJsonObject& transaction);

    // The icon of a transaction's "type"; none for a type the app does not know.
    static std::optional<platform::Texture> iconFor(int type);
    // Whether the transaction took points (minus) rather than added them.
    static bool takesPoints(const QJsonObject& transaction);

    platform::Image* icon() const { return mIcon; }
    platform::Label* titleLabel() const { return mTitle; }
    platform::Label* descriptionLabel() const { return mDescription; }
    platform::Label* valueLabel() const { return mValue; }
    platform::Image* sign() const { return mSign; }

protected:
    void draw() override;

private:
    platform::Image* mIcon;
    platform::Label* mTitle;
    platform::Label* mDescription;
    platform::Label* mValue;
    platform::Image* mSign;
};

} // namespace app
