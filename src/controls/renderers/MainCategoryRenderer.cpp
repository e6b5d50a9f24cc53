#include "controls/renderers/MainCategoryRenderer.h"

#include "common/utils/managers/LocaleManager.h"
#include "controls/components/CachedPicture.h"
#include "controls/renderers/MenuCategoryRenderer.h"
#include "data/Place.h"
#include "models/CategoryObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "values/Constants.h"

namespace app {

namespace {
constexpr qreal INSET = 8;
} // namespace

MainCategoryRenderer::MainCategoryRenderer(qreal side)
    : mSide(side), mPicture(new CachedPicture(CachedPicture::PlaceholderFit::Width)),
      mBand(Assets::getQuad(0xffffff, BAND_ALPHA)), mName(new platform::Label)
{
    setSize(side, side);
    mPicture->setSize(side, side);
    addChild(mPicture);
    addChild(mBand);
    mName->setStyleName(AppTheme::STYLE_LABEL_TITLE);
    const QString type = Place::sectionType();
    mName->setWordWrap(type == Constants::SECTION_TYPE_IMAGE_TEXT2);
    mBand->setVisible(type != Constants::SECTION_TYPE_IMAGE);
    mName->setVisible(type != Constants::SECTION_TYPE_IMAGE);
    addChild(mName);
    new platform::TapRecognizer(this);
}

void MainCategoryRenderer::commitData()
{
    if (!data().isValid())
        return;
    const CategoryObject section(QJsonValue::fromVariant(data()));
    mPicture->setModel(Place::getImageData(section.preview));

    mName->setText(common::LocaleManager::getTranslate(section.name));
    mName->setWidth(mSide - 2 * INSET);
    mName->resetHeight();
    mName->validate();
    qreal band = mName->height() + 2 * INSET;
    if (mName->wordWrap() && band > MenuCategoryRenderer::WRAPPED_BAND_MAX_HEIGHT) {
        band = MenuCategoryRenderer::WRAPPED_BAND_MAX_HEIGHT;
        mName->setHeight(band - 2 * INSET);
    }
    mBand->setPos(0, mSide - band);
    mBand->setSize(mSide, band);
    mName->setPos(INSET, mBand->y() + INSET);
}

} // namespace app
