/*
 * Listens to the navigator: a change notes the new screen's id, and the end of the transition
 * leads to take, which writes the picture twice under one name. Rendering goes through write,
 * which brings the layout up to date first.
 */
#include "app/unattended/ScreenSnapshots.h"

#include "common/controls/ClStackScreenNavigator.h"
#include "platform/device/StatusBar.h"
#include "platform/engine/Stage.h"
#include "platform/toolkit/ValidationQueue.h"

#include <QDir>
#include <QImage>
#include <QPointer>
#include <QTimer>

namespace app {

using platform::StackScreenNavigator;

ScreenSnapshots::ScreenSnapshots(platform::Stage* stage, common::ClStackScreenNavigator* navigator,
                                 const QString& dir)
    : mStage(stage), mNavigator(navigator), mDir(dir)
{
    QDir().mkpath(dir);
    navigator->addEventListener(platform::Event::CHANGE, this,
                                [this](platform::Event&) { mPending = mNavigator->activeScreenId(); });
    // After the change's own handlers, which may move the stack on at once.
    navigator->addEventListener(StackScreenNavigator::TRANSITION_COMPLETE, this, [this](platform::Event&) {
        QTimer::singleShot(0, this, &ScreenSnapshots::take);
    });
}

void ScreenSnapshots::take()
{
    // Passes over a screen that the stack has already left; its successor is taken when its own
    // transition ends.
    if (mPending.isEmpty() || mPending != mNavigator->activeScreenId() || mNavigator->isTransitionActive())
        return;
    // Emptied on taking, so another transition end without a change writes nothing.
    const QString id = std::exchange(mPending, QString());
    // The third picture of a screen "menu" becomes "03-menu.png".
    const QString name = QStringLiteral("%1-%2.png").arg(++mCount, 2, 10, QChar('0')).arg(id);
    write(name);
    QPointer<platform::DisplayObject> screen = mNavigator->activeScreen();
    QTimer::singleShot(SETTLE_MS, this, [this, screen, name] {
        // Compares the object, not the id, so a new screen of the same id cannot overwrite this
        // one's file; a destroyed screen reads as null.
        if (screen && screen == mNavigator->activeScreen())
            write(name);
    });
}

void ScreenSnapshots::takeLast()
{
    write(QStringLiteral("%1-%2-end.png").arg(++mCount, 2, 10, QChar('0')).arg(mNavigator->activeScreenId()));
}

void ScreenSnapshots::write(const QString& name) const
{
    // Pending layout and style changes are carried out first, or the render could show the stage
    // before them.
    platform::ValidationQueue::instance().validateAll();
    QImage picture = mStage->render();
    // As the guest sees it: a phone's status bar belongs to the picture.
    if (const platform::StatusBar* bar = platform::StatusBar::current())
        picture = bar->frame(picture, mStage->scaleFactor());
    if (!picture.save(QDir(mDir).filePath(name)))
        qWarning("Cannot write the snapshot %s into %s", qPrintable(name), qPrintable(mDir));
}

} // namespace app
