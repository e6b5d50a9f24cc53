/*
 * Lays out a pick-up point's texts as a chain of anchors and fills them from a JSON record.
 * setPoint() stores the record and fill() writes it into the labels; before initialize() has made
 * them fill() does nothing, and initialize() ends with a fill, so both orders of calls work.
 * Hidden lines are also taken out of the layout, so they leave no space.
 */
#include "controls/components/DeliveryPointDetails.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/controls/layouts/HorizontalLayoutBuilder.h"
#include "common/utils/Loose.h"
#include "common/utils/To.h"
#include "common/utils/managers/LocaleManager.h"
#include "data/User.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"

#include <cmath>

namespace app {

using common::AnchorLayoutDataBuilder;
using common::LocaleManager;
using common::Loose;

DeliveryPointDetails::DeliveryPointDetails(EmptyLines emptyLines) : mEmptyLines(emptyLines) {}

QString DeliveryPointDetails::distanceText(double metres)
{
    // Negative stands for an unknown distance, while 0 is a real one and shows as metres. 742.4 is
    // rounded to 742; 1500 goes on as 1.5 kilometres.
    if (metres < 0)
        return QStringLiteral(" ");
    if (metres < 1000)
        return QString::number(std::lround(metres)) +
               LocaleManager::getTranslate(QStringLiteral("metres_short"));
    return common::To::fixed2(metres / 1000) +
           LocaleManager::getTranslate(QStringLiteral("kilometres_short"));
}

void DeliveryPointDetails::initialize()
{
    setLayout(std::make_shared<platform::AnchorLayout>());

    // Made before the name, which needs it as an anchor: the name ends EDGE before the distance,
    // however wide that is. The address then hangs below the name and the comment below the
    // address, so a name that grows taller pushes both down.
    mDistanceGroup = new platform::LayoutGroup;
    mDistanceGroup->setLayout(common::HorizontalLayoutBuilder()
                                  .setGap(GAP)
                                  .setVerticalAlign(platform::VerticalAlign::Middle)
                                  .build());
    mDistanceGroup->setLayoutData(AnchorLayoutDataBuilder(EDGE, EDGE).build());
    mDistance = new platform::Label;
    mDistance->setStyleName(AppTheme::STYLE_LABEL_REGULAR_PRIMARY);
    mDistanceGroup->addChild(mDistance);
    mDistancePicture = new platform::Image(Assets::rendererDeliveryPointDistanceTexture);
    mDistanceGroup->addChild(mDistancePicture);
    addChild(mDistanceGroup);

    mName = new platform::Label;
    mName->setStyleName(AppTheme::STYLE_LABEL_LARGE);
    mName->setLayoutData(
        AnchorLayoutDataBuilder(EDGE, EDGE, NAN, EDGE).rightAnchorDisplayObject(mDistanceGroup).build());
    addChild(mName);

    mAddress = new platform::Label;
    mAddress->setStyleName(AppTheme::STYLE_LABEL_REGULAR);
    mAddress->setLayoutData(
        AnchorLayoutDataBuilder(GAP, EDGE, NAN, EDGE).topAnchorDisplayObject(mName).build());
    addChild(mAddress);

    mComment = new platform::Label;
    mComment->setStyleName(AppTheme::STYLE_LABEL_REGULAR_GRAY);
    mComment->setLayoutData(
        AnchorLayoutDataBuilder(GAP, EDGE, NAN, EDGE).topAnchorDisplayObject(mAddress).build());
    addChild(mComment);

    fill();
}

void DeliveryPointDetails::setPoint(const QJsonObject& point)
{
    mPoint = point;
    fill();
}

// With EmptyLines::Keep this is true after a fill even when the line holds only a blank. Before
// the labels exist it is false.
bool DeliveryPointDetails::showsComment() const
{
    return mComment && mComment->isVisible();
}

// The blank keeps a line's height in the layout where an empty text might collapse it.
QString DeliveryPointDetails::line(const QString& text) const
{
    return text.isEmpty() && mEmptyLines == EmptyLines::Keep ? QStringLiteral(" ") : text;
}

void DeliveryPointDetails::fill()
{
    // mName stands for all the labels, as initialize() makes them together.
    if (!mName)
        return;
    mName->setText(line(LocaleManager::getTranslate(Loose::toText(mPoint.value("name")))));
    mAddress->setText(line(LocaleManager::getTranslate(Loose::toText(mPoint.value("address")))));

    // An empty record is ruled out first, so that its missing id is not compared with that of an
    // order point that may be missing as well.
    const bool chosenBefore =
        !mPoint.isEmpty() && Loose::sameId(mPoint.value("id"), User::orderPoint().value("id"));
    const QString comment =
        chosenBefore ? LocaleManager::getTranslate(QStringLiteral("screen_delivery_point_comment_chosen"))
                     : QString();
    mComment->setText(line(comment));
    const bool commentShown = mEmptyLines == EmptyLines::Keep || !comment.isEmpty();
    mComment->setVisible(commentShown);
    mComment->setIncludeInLayout(commentShown);

    // A record without the field gets -1 rather than the 0 a plain conversion could give, which
    // would claim that the guest stands at the point.
    const double distance = mPoint.contains("distance") ? Loose::toReal(mPoint.value("distance")) : -1;
    mDistance->setText(distanceText(distance));
    // The picture goes with the number: it shows at 0 metres but not beside the blank of an
    // unknown distance.
    mDistancePicture->setVisible(distance >= 0);
    mDistancePicture->setIncludeInLayout(distance >= 0);
}

} // namespace app
