/*
 * Draws a menu section as a square tile. commitData() reads the record into a CategoryObject, sets
 * the picture and the translated name, then leaves the placing of name and band to
 * MenuCategoryRenderer, which also styled them in the constructor. Children are added in drawing
 * order, picture, band, name, so the name stays readable on top.
 */
#include "controls/renderers/MainCategoryRenderer.h"

#include "common/utils/managers/LocaleManager.h"
#include "controls/components/CachedPicture.h"
#include "controls/renderers/MenuCategoryRenderer.h"
#include "data/Place.h"
#include "models/CategoryObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/toolkit/Label.h"
#include "theme/Assets.h"

namespace app {

MainCategoryRenderer::MainCategoryRenderer(qreal side)
    : mSide(side), mPicture(new CachedPicture(CachedPicture::PlaceholderFit::Width)),
      mBand(Assets::getQuad(0xffffff, BAND_ALPHA)), mName(new platform::Label)
{
    setSize(side, side);
    mPicture->setSize(side, side);
    addChild(mPicture);
    addChild(mBand);
    addChild(mName);
    MenuCategoryRenderer::styleNameBand(mName, mBand);
    new platform::TapRecognizer(this);
}

void MainCategoryRenderer::commitData()
{
    // Invalid data changes nothing; the tile keeps what it showed.
    if (!data().isValid())
        return;
    const CategoryObject section(QJsonValue::fromVariant(data()));
    mPicture->setModel(Place::getImageData(section.preview));

    mName->setText(common::LocaleManager::getTranslate(section.name));
    MenuCategoryRenderer::placeNameBand(mName, mBand, 0, mSide, mSide);
}

} // namespace app
