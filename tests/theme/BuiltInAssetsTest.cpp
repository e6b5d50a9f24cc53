/*
 * Compares pictures fetched after an early decode with later fetches, and the splash zoomed for a
 * stage with a zoom computed directly. Everything goes through static calls on BuiltInAssets whose
 * early pictures outlive a single call, so each test leaves them dropped at its end.
 */
#include "theme/BuiltInAssets.h"

#include "common/utils/ImageScaler.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using app::BuiltInAssets;

TEST(BuiltInAssets, PicturesDecodedEarlyAreThoseOfTheirOwnNames)
{
    BuiltInAssets::decodeEarly();
    const std::pair<const char*, std::function<QImage()>> pictures[] = {
        {"atlas", BuiltInAssets::atlasPicture},
        {"background", BuiltInAssets::background},
        {"splash", BuiltInAssets::splash},
        {"busy-indicator frames", BuiltInAssets::loaderPicture},
    };
    for (const auto& [name, picture] : pictures) {
        const QImage early = picture();
        EXPECT_FALSE(early.isNull()) << name;
        // QImage compares by content here, while the cacheKey checks below tell one shared picture
        // from two equal ones.
        EXPECT_EQ(early, picture()) << name;
    }
    // The splash the start's screens share stays one picture until the early ones go.
    EXPECT_EQ(BuiltInAssets::splash().cacheKey(), BuiltInAssets::splash().cacheKey());
    BuiltInAssets::dropEarly();
    EXPECT_NE(BuiltInAssets::splash().cacheKey(), BuiltInAssets::splash().cacheKey());
}

TEST(BuiltInAssets, TheSplashFillsAStageAsItsZoomMadeOnceForThatStage)
{
    const QSizeF phone(360, 640);
    struct Row
    {
        const char* name;
        std::optional<qreal> earlyScale;
        qreal scale;
    };
    const Row rows[] = {
        {"zoomed at its first use", std::nullopt, 2},
        {"zoomed early", 2, 2},
        {"zoomed early at a scale the stage no longer has", 1, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts with nothing early, or the zoom left by the row before could answer for
        // this one.
        BuiltInAssets::dropEarly();
        if (row.earlyScale) {
            BuiltInAssets::decodeEarly();
            // In the third row the zoom is made at scale 1 and asked for at 2, and the result must
            // still equal the zoom at 2.
            BuiltInAssets::zoomSplashEarly(phone, *row.earlyScale);
        }
        const QImage filling = BuiltInAssets::splashFilling(phone, row.scale);
        EXPECT_EQ(filling, common::ImageScaler::zoomBitmapData(BuiltInAssets::splash(), phone.width(),
                                                               phone.height(), row.scale));
        EXPECT_EQ(BuiltInAssets::splashFilling(phone, row.scale).cacheKey(), filling.cacheKey())
            << "made once";
        // A stage of another size must not be given the picture made for 360 x 640.
        const QImage wider = BuiltInAssets::splashFilling(QSizeF(390, 844), row.scale);
        EXPECT_EQ(wider, common::ImageScaler::zoomBitmapData(BuiltInAssets::splash(), 390, 844, row.scale));
    }
    BuiltInAssets::dropEarly();
}
