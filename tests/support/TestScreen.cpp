/*
 * A coloured, labelled screen that reports on its own life: constructor and destructor keep a
 * shared count, and flags record build and restore order. The quad made in initialize() is
 * stretched to the screen's size in draw().
 */
#include "TestScreen.h"

#include "platform/toolkit/Label.h"
#include "platform/toolkit/Quad.h"

namespace testkit {

namespace {
int& count()
{
    static int alive = 0;
    return alive;
}
} // namespace

TestScreen::TestScreen(const QString& id, QRgb color) : mId(id), mColor(color)
{
    ++count();
}

TestScreen::~TestScreen()
{
    --count();
}

int TestScreen::alive()
{
    return count();
}

void TestScreen::setRestoredProperties(const platform::ScreenProperties& properties)
{
    mRestored = properties;
    mRestoredBeforeBuild = !mBuilt;
}

void TestScreen::dispose()
{
    // The callback runs before the base class disposes the screen, and a second dispose() does not
    // run it again.
    if (!isDisposed() && mOnDispose)
        mOnDispose();
    Control::dispose();
}

std::function<platform::DisplayObject*()> TestScreen::factory(const QString& id, QRgb color)
{
    return [id, color] { return new TestScreen(id, color); };
}

void TestScreen::initialize()
{
    mBuilt = true;
    mFill = new platform::Quad(1, 1, mColor);
    addChild(mFill);
    auto* title = new platform::Label(mId);
    platform::TextFormat format;
    format.size = 22;
    // Dark text on light fills: the default 0x808080 has gray 128, so its title is white.
    format.color = qGray(mColor) > 160 ? 0x333333 : 0xffffff;
    format.bold = true;
    title->setTextFormat(format);
    title->setPos(20, 60);
    addChild(title);
}

void TestScreen::draw()
{
    mFill->setSize(width(), height());
}

} // namespace testkit
