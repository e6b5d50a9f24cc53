/*
 * Stacks a header above a ScrollContainer and forwards child, layout and scroll policy calls to
 * the container, so callers treat the screen as if it were its content. The two parts themselves
 * are added with addRawChildAt(), because addChildAt() leads into the container. draw() makes the
 * header once, places the content beneath it and derives the measured size from the content. The
 * factory and the style name therefore matter only until a header exists, while a title is passed
 * on at any time.
 */
#include "platform/toolkit/PanelScreen.h"

#include "platform/toolkit/DeviceKeyHandlers.h"
#include "platform/toolkit/Header.h"
#include "platform/toolkit/ScrollContainer.h"

namespace platform {

StyleProviderSlot& PanelScreen::globalStyleProvider()
{
    static StyleProviderSlot slot;
    return slot;
}

PanelScreen::PanelScreen()
    : mHeaderFactory([] { return new Header; }), mContent(new ScrollContainer),
      mKeys(new DeviceKeyHandlers(this))
{
    mContent->setStyleProvider(nullptr);
    addRawChildAt(mContent, 0);
}

void PanelScreen::setHeaderFactory(std::function<Header*()> factory)
{
    mHeaderFactory = std::move(factory);
}

void PanelScreen::setCustomHeaderStyleName(const QString& name)
{
    mHeaderStyleName = name;
}

void PanelScreen::setTitle(const QString& title)
{
    mTitle = title;
    if (mHeader)
        mHeader->setTitle(title);
}

Layout* PanelScreen::layout() const
{
    return mContent->layout();
}

void PanelScreen::setLayout(std::shared_ptr<Layout> layout)
{
    mContent->setLayout(std::move(layout));
}

void PanelScreen::setHorizontalScrollPolicy(ScrollPolicy policy)
{
    mContent->setHorizontalScrollPolicy(policy);
}

void PanelScreen::setVerticalScrollPolicy(ScrollPolicy policy)
{
    mContent->setVerticalScrollPolicy(policy);
}

DisplayObject* PanelScreen::addChildAt(DisplayObject* child, int index)
{
    return mContent->addChildAt(child, index);
}

void PanelScreen::removeChild(DisplayObject* child, bool dispose)
{
    mContent->removeChild(child, dispose);
}

int PanelScreen::numChildren() const
{
    return mContent->numChildren();
}

DisplayObject* PanelScreen::childAt(int index) const
{
    return mContent->childAt(index);
}

void PanelScreen::draw()
{
    // An empty factory leaves mHeader null: the screen is laid out without a header, and the next
    // draw tests again.
    if (!mHeader && mHeaderFactory) {
        mHeader = mHeaderFactory();
        // A control is styled once, when it is initialised, so the name is set before the header
        // is added and validated.
        if (!mHeaderStyleName.isEmpty())
            mHeader->setStyleName(mHeaderStyleName);
        mHeader->setTitle(mTitle);
        addRawChildAt(mHeader, numRawChildren());
    }
    const QMarginsF pads = paddings();
    qreal top = pads.top();
    if (mHeader) {
        // An explicit size is NaN while none is set; the header then follows the content's width.
        mHeader->setWidth(std::isnan(explicitWidth()) ? mContent->width() : explicitWidth());
        mHeader->setPos(0, 0);
        // Validated before its height is read on the next line.
        mHeader->validate();
        // The header covers the top padding instead of adding to it. A padding of 20 and a header
        // 60 high put the content at 60; a padding of 80 would put it at 80.
        top = std::max(top, mHeader->height());
    }
    mContent->setPos(pads.left(), top);
    if (!std::isnan(explicitWidth()))
        mContent->setWidth(explicitWidth() - pads.left() - pads.right());
    // With a height of 400, a top of 60 and a bottom padding of 10 the content gets 330. The floor
    // of 0 covers a screen lower than its header.
    if (!std::isnan(explicitHeight()))
        mContent->setHeight(std::max<qreal>(0, explicitHeight() - top - pads.bottom()));
    mContent->validate();
    saveMeasurements(mContent->width() + pads.left() + pads.right(),
                     top + mContent->height() + pads.bottom());
}

void PanelScreen::setBackButtonHandler(std::function<void()> handler)
{
    mKeys->setBackHandler(std::move(handler));
}

void PanelScreen::setMenuButtonHandler(std::function<void()> handler)
{
    mKeys->setMenuHandler(std::move(handler));
}

} // namespace platform
