#pragma once

#include "platform/toolkit/LayoutGroup.h"

#include <QJsonObject>

namespace platform {
class Image;
class Label;
} // namespace platform

namespace app {

// What a pick-up point shows in its list row and in the map's card: the translated name and
// address, the comment that marks the point the guest chose before (the stored order point),
// and at the top right the guest's distance in the primary colour with its picture.
//
// The card keeps every line: an empty text shows as one blank. The row hides the comment
// where it has none.
class DeliveryPointDetails : public platform::LayoutGroup
{
    Q_OBJECT
public:
    enum class EmptyLines
    {
        Hide,
        Keep
    };

    static constexpr qreal EDGE = 16;
    static constexpr qreal GAP = 4;

    explicit DeliveryPointDetails(EmptyLines emptyLines);

    // The distance from the guest: the metres below 1000, whole; the kilometres from there
    // on (no decimals when whole, else two, cut); one blank for -1 (not known).
    static QString distanceText(double metres);

    // A point record with its "distance" in metres; an empty one clears the fields.
    void setPoint(const QJsonObject& point);
    // The comment line is shown.
    bool showsComment() const;

    platform::Label* nameLabel() const { return mName; }
    platform::Label* addressLabel() const { return mAddress; }
    platform::Label* commentLabel() const { return mComment; }
    platform::Label* distanceLabel() const { return mDistance; }
    platform::Image* distancePicture() const { return mDistancePicture; }

protected:
    void initialize() override;

private:
    QString line(const QString& text) const;
    void fill();

    EmptyLines mEmptyLines;
    QJsonObject mPoint;
    platform::Label* mName = nullptr;
    platform::Label* mAddress = nullptr;
    platform::Label* mComment = nullptr;
    platform::LayoutGroup* mDistanceGroup = nullptr;
    platform::Label* mDistance = nullptr;
    platform::Image* mDistancePicture = nullptr;
};

} // namespace app
