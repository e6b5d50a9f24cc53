/*
 * Draws a stage into a 720 x 1280 pixel picture without a window. paint() settles pending
 * validations and draws the present state; frame() first moves the clock and delivers waiting
 * events, so that their changes reach the same picture.
 */
#include "PhoneStage.h"

#include "common/utils/Device.h"
#include "common/utils/managers/LocaleManager.h"
#include "platform/engine/FrameClock.h"
#include "platform/toolkit/ValidationQueue.h"
#include "theme/AppJson.h"
#include "theme/AppTheme.h"

#include <QCoreApplication>

namespace bench {

PhoneStage::PhoneStage()
    : mStage(QSizeF(WIDTH, HEIGHT)), mView(&mStage),
      mFrame(QSize(WIDTH * SCALE, HEIGHT * SCALE), QImage::Format_ARGB32_Premultiplied)
{
    // The view fits the stage into its pixels and keeps this scale factor, from its first frame.
    mStage.setScaleFactor(SCALE);
    mView.resize(mFrame.size());
    common::Device::initStage(int(WIDTH), int(HEIGHT));
    app::AppJson::addTranslations();
    common::LocaleManager::setLocale(QStringLiteral("en_US"));
    mTheme = std::make_unique<app::AppTheme>();
    platform::FrameClock::instance().setDrivenByHand(true);
}

// Defined here because the unique_ptr needs the complete AppTheme to delete it, and the header
// only declares that class.
PhoneStage::~PhoneStage() = default;

void PhoneStage::paint()
{
    platform::ValidationQueue::instance().validateAll();
    mView.viewport()->render(&mFrame);
}

void PhoneStage::frame()
{
    // The step is one frame's length however long the last paint took, so animations advance
    // equally in each run.
    platform::FrameClock::instance().advance(1.0 / platform::FrameClock::FRAME_RATE);
    QCoreApplication::processEvents();
    paint();
}

} // namespace bench
