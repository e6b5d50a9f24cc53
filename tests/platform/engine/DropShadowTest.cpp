/*
 * Paints cards with drop shadows on an offscreen stage and reads back the pixels, which come two
 * to a point. Beyond place and colour, the shadow is compared with the one Qt's own effect paints,
 * and a count of blurs tells whether a shadow was computed anew or reused. That count is not kept
 * per effect, so only its change between two renders has a meaning.
 */
#include "platform/engine/DropShadowEffect.h"
#include "platform/engine/Image.h"

#include "support/OffscreenStage.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;

TEST(DropShadow, FallsAtItsDistanceAndAngleInPoints)
{
    testkit::OffscreenStage screen;
    screen.stage().setColor(Qt::white);
    auto* card = screen.add(new Image(testkit::solidTexture()));
    card->setPos(50, 50);
    card->setSize(100, 100);
    // An angle of pi / 2 points straight down, so the shadow covers y 60 to 160 while the card
    // ends at 150: 155 shows shadow, 165 does not.
    card->setDropShadow(
        DropShadow{.distance = 10, .angle = M_PI / 2, .color = 0x000000, .alpha = 1, .blur = 0});

    const QImage picture = screen.render();
    auto at = [&picture](qreal x, qreal y) { return picture.pixelColor(QPoint(int(x * 2), int(y * 2))); };
    EXPECT_EQ(at(100, 155), QColor(Qt::black)) << "shadow 10 points below the card";
    EXPECT_EQ(at(100, 165), QColor(Qt::white)) << "and not further";
    EXPECT_EQ(at(100, 45), QColor(Qt::white)) << "nothing above the card";
    EXPECT_EQ(at(100, 100), QColor(Qt::white)) << "the card covers its own shadow";

    ASSERT_NE(card->dropShadowEffect(), nullptr);
    card->dropShadowEffect()->setProperty("distance", 20);
    EXPECT_EQ(screen.pixel(QPointF(100, 165)), QColor(Qt::black)) << "distance is a tweenable property";

    card->setDropShadow(std::nullopt);
    EXPECT_EQ(screen.pixel(QPointF(100, 155)), QColor(Qt::white));
}

namespace {

// The stage painted with the object's shadow cast by Qt's own effect of the same offset,
// blur and colour, which blurs at every paint.
QImage renderWithQtsShadow(testkit::OffscreenStage& screen, DisplayObject* object)
{
    const DropShadowEffect* ours = object->dropShadowEffect();
    // The shadow is copied first because setGraphicsEffect deletes the effect installed before,
    // after which ours must not be used.
    const DropShadow shadow = ours->shadow();
    auto* qts = new QGraphicsDropShadowEffect;
    qts->setOffset(ours->offset());
    qts->setBlurRadius(ours->blurRadius());
    qts->setColor(ours->color());
    object->setGraphicsEffect(qts);
    const QImage picture = screen.render();
    // Puts the engine's effect back with the copied values. Its next paint may need a blur again,
    // so callers render once before they count.
    object->setDropShadow(shadow);
    return picture;
}

} // namespace

TEST(DropShadow, BlursOnlyForANewPictureOrShadowAndLooksLikeQtsOwnShadow)
{
    // An opaque card's shadow depends on its size alone; a see-through card's on its pixels.
    for (const bool opaque : {true, false}) {
        SCOPED_TRACE(opaque ? "opaque card" : "see-through card");
        testkit::OffscreenStage screen;
        screen.stage().setColor(Qt::white);
        auto* card =
            screen.add(new Image(testkit::solidTexture(opaque ? Qt::white : QColor(0, 0, 255, 128))));
        card->setPos(50, 50);
        card->setSize(100, 60);
        auto* mark = new Image(testkit::solidTexture(Qt::red));
        mark->setSize(20, 20);
        card->addChild(mark);
        const DropShadow shadow{.distance = 6, .angle = M_PI / 2, .alpha = 0.5, .blur = 2};
        card->setDropShadow(shadow);
        auto blurs = [] { return DropShadowEffect::blurCount(); };

        // The two pictures may be made in either order, since the helper restores the shadow
        // before it returns.
        EXPECT_EQ(screen.render(), renderWithQtsShadow(screen, card));
        const QImage first = screen.render();
        const int cast = blurs();
        EXPECT_EQ(screen.render(), first);
        EXPECT_EQ(screen.render(), first);
        EXPECT_EQ(blurs(), cast) << "an unchanged object is not blurred again";

        const struct
        {
            const char* change;
            std::function<void()> make;
            // Blurs expected for an opaque card; a see-through card needs one in every row, as
            // each brings new pixels or a new shadow.
            int blursForOpaque;
        } changes[] = {
            {"a child moves", [mark] { mark->setPos(70, 30); }, 0},
            {"the object grows", [card] { card->setSize(140, 80); }, 1},
            {"the shadow falls further", [card] { card->dropShadowEffect()->setProperty("distance", 12); },
             1},
            {"the shadow darkens", [card] { card->dropShadowEffect()->setProperty("alpha", 0.9); }, 1},
            {"a card of that size and shadow comes",
             [card, &screen] {
                 // The changes add up: by now the card is 140 by 80 with its shadow at distance 12
                 // and alpha 0.9, and the twin takes over these values. It has no red mark, so a
                 // see-through twin still differs in its pixels.
                 auto* twin = screen.add(new Image(card->texture()));
                 twin->setPos(200, 200);
                 twin->setSize(card->width(), card->height());
                 twin->setDropShadow(card->dropShadowEffect()->shadow());
             },
             0},
        };
        for (const auto& [change, make, blursForOpaque] : changes) {
            SCOPED_TRACE(change);
            // This render absorbs a blur due for the effect the helper has just put back, so the
            // count below belongs to the change alone.
            const QImage old = screen.render();
            const int before = blurs();
            make();
            const QImage now = screen.render();
            EXPECT_NE(now, old);
            EXPECT_EQ(blurs() - before, opaque ? blursForOpaque : 1);
            EXPECT_EQ(now, renderWithQtsShadow(screen, card));
        }
    }
}

TEST(DropShadow, IsDrawnAgainWhenItsObjectChangesOrMoves)
{
    testkit::OffscreenStage screen;
    screen.stage().setColor(Qt::white);
    auto* card = screen.add(new Image(testkit::solidTexture()));
    card->setPos(50, 50);
    card->setSize(100, 100);
    card->setColor(0x0000ff);
    card->setDropShadow(
        DropShadow{.distance = 10, .angle = M_PI / 2, .color = 0xff0000, .alpha = 1, .blur = 0});
    EXPECT_EQ(screen.pixel(QPointF(100, 100)), QColor(Qt::blue));
    EXPECT_EQ(screen.pixel(QPointF(100, 155)), QColor(Qt::red));

    card->setColor(0x00ff00);
    EXPECT_EQ(screen.pixel(QPointF(100, 100)), QColor(Qt::green)) << "a new picture of the object";
    // The card now spans y 80 to 180 and its shadow 90 to 190, so 185 is shadow and 65, once card,
    // is bare stage.
    card->setPos(50, 80);
    EXPECT_EQ(screen.pixel(QPointF(100, 185)), QColor(Qt::red)) << "the shadow goes with the object";
    EXPECT_EQ(screen.pixel(QPointF(100, 65)), QColor(Qt::white)) << "nothing left where it was";
}
