/*
 * Collects anchors and reference objects for one layout item through chained calls, ending in
 * build().
 */
#pragma once

#include "platform/toolkit/layouts/AnchorLayoutData.h"

#include <memory>

namespace common {

// Anchor layout data in one expression:
//   item->setLayoutData(AnchorLayoutDataBuilder(16, 16, NAN, 16).topAnchorDisplayObject(title).build());
// Every argument defaults to NaN (not anchored). build() gives the data itself, not a copy.
class AnchorLayoutDataBuilder
{
public:
    static constexpr qreal NONE = platform::AnchorLayoutData::NONE;

    // The order is top, right, bottom, left, then the two centres. Four zeros fill the container,
    // while (NAN, NAN, NAN, 0, NAN, 0) holds an item at the left edge, centred vertically.
    explicit AnchorLayoutDataBuilder(qreal top = NONE, qreal right = NONE, qreal bottom = NONE,
                                     qreal left = NONE, qreal horizontalCenter = NONE,
                                     qreal verticalCenter = NONE);

    AnchorLayoutDataBuilder& leftAnchorDisplayObject(platform::DisplayObject* object);
    AnchorLayoutDataBuilder& rightAnchorDisplayObject(platform::DisplayObject* object);
    AnchorLayoutDataBuilder& topAnchorDisplayObject(platform::DisplayObject* object);
    AnchorLayoutDataBuilder& bottomAnchorDisplayObject(platform::DisplayObject* object);
    AnchorLayoutDataBuilder& verticalCenterAnchorDisplayObject(platform::DisplayObject* object);
    AnchorLayoutDataBuilder& horizontalCenterAnchorDisplayObject(platform::DisplayObject* object);
    AnchorLayoutDataBuilder& percentWidth(qreal value);

    // Use a builder for one item only: a second build() returns the same object, and a setter
    // called later also changes the data already handed out.
    std::shared_ptr<platform::AnchorLayoutData> build() const { return mData; }

private:
    // Set by the constructor and not replaced by any setter, so the setters use it without a null
    // test.
    std::shared_ptr<platform::AnchorLayoutData> mData;
};

} // namespace common
