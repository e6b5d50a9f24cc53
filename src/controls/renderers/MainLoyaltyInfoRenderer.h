#pragma once

#include "platform/toolkit/Control.h"

#include <QJsonObject>

namespace platform {
class Image;
class Label;
class Quad;
} // namespace platform

namespace app {

// One section of the programme information: a heading line with an arrow over a body that a
// tap on the heading opens (growing from nothing in 0.3 s) or closes (shrinking, then gone).
// A tap while the body moves turns it back from where it is. The open state outlives a change
// of section.
class MainLoyaltyInfoRenderer : public platform::Control
{
    Q_OBJECT
public:
    static constexpr double MOVE_SECONDS = 0.3;
    static constexpr qreal EDGE = 16;

    MainLoyaltyInfoRenderer();

    // {"title", "text"}: translation keys.
    void setData(const QJsonObject& section);
    bool isOpen() const { return mOpen; }
    // Opens a closed section and closes an open one.
    void toggle();

    platform::Label* heading() const { return mHeading; }
    platform::Label* body() const { return mBody; }
    platform::Image* arrow() const { return mArrow; }

protected:
    void draw() override;

private:
    void apply();

    QJsonObject mSection;
    bool mOpen = false;
    // Takes the taps on the heading line.
    platform::Quad* mHeadingLine;
    platform::Label* mHeading;
    platform::Image* mArrow;
    platform::Quad* mBodyBackground;
    platform::Label* mBody;
};

} // namespace app
