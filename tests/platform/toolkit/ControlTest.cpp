/*
 * Follows a control from construction over its one-time build and styling to validation, where it
 * measures itself and draws. Adding it to a stage builds and styles it synchronously; later
 * changes mark it invalid, and one validation, asked for or run from the event loop, settles them
 * together. Probe subclasses log these steps. Styles come from a provider held in a static slot
 * per class, which a registry fills, so tests that touch a slot share state with the rest of the
 * program.
 */
#include "platform/toolkit/Control.h"
#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/StyleProviderRegistry.h"
#include "platform/toolkit/ValidationQueue.h"

#include "support/OffscreenStage.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace platform;
using testkit::OffscreenStage;

namespace {

// Records its lifecycle; measures itself 40 x 20 plus an extra width.
class Probe : public Control
{
public:
    // The new width shows after the next validation, when draw() measures again; until then it is
    // just stored.
    void setExtraWidth(qreal extra)
    {
        mExtra = extra;
        invalidate(Invalidation::Data);
    }
    QStringList log;
    int draws = 0;
    Control* child = nullptr;

protected:
    // The child is a plain Control, which takes its style from the slot of Control and not from
    // that of the probe's class. The count of base styles further down depends on it.
    void initialize() override
    {
        log << "initialize";
        child = static_cast<Control*>(addChild(new Control));
    }
    void draw() override
    {
        ++draws;
        log << "draw";
        // The measured size is a proposal: minimum and maximum limits and an explicit size still
        // have their say over it.
        saveMeasurements(40 + mExtra, 20);
    }

private:
    qreal mExtra = 0;
};

// A class with a style-provider slot of its own, and one that has none.
class OwnSlot : public Probe
{
public:
    // The slot is a function-local static, made on first use and alive until the program ends.
    // What a test leaves in it would be met by the tests after it.
    static StyleProviderSlot& globalStyleProvider()
    {
        static StyleProviderSlot slot;
        return slot;
    }

protected:
    // The virtual call lets base class code reach the slot of the concrete class. A subclass that
    // does not override it, such as NoSlot, inherits this one.
    StyleProviderSlot& styleProviderSlot() const override { return globalStyleProvider(); }
};

class NoSlot : public OwnSlot
{
};

} // namespace

TEST(Control, BuildsOnceOnFirstStageArrivalAndValidatesBeforeThePaint)
{
    OffscreenStage screen;
    auto* probe = new Probe;
    probe->setExtraWidth(10);
    EXPECT_FALSE(probe->isInitialized());
    EXPECT_TRUE(probe->log.isEmpty()) << "setters before the build only store";

    int created = 0;
    // Listens before the control is added, so that a creation event sent during the add would be
    // counted too.
    probe->addEventListener(Event::CREATION_COMPLETE, probe, [&created](Event&) { ++created; });
    screen.add(probe);
    EXPECT_TRUE(probe->isInitialized()) << "the build step runs synchronously";
    EXPECT_TRUE(probe->child->isInitialized()) << "children added in the build step are built too";
    EXPECT_EQ(probe->log, QStringList{"initialize"});

    // Two different flags are raised on purpose: they must still be settled by a single draw.
    probe->invalidate(Control::Invalidation::Data);
    probe->invalidate(Control::Invalidation::Size);
    screen.validate();
    EXPECT_EQ(probe->draws, 1) << "several invalidations, one validation";
    EXPECT_EQ(created, 1);
    // The extra width stored before the build was not lost: 40 + 10 = 50.
    EXPECT_EQ(probe->size(), QSizeF(50, 20));

    // Leaving the stage and coming back must neither repeat the build nor announce the creation
    // again.
    screen.stage().removeChild(probe);
    screen.add(probe);
    screen.validate();
    EXPECT_EQ(probe->log.count("initialize"), 1);
    EXPECT_EQ(created, 1);
}

TEST(Control, ValidatesOnItsOwnBeforeTheNextFrame)
{
    OffscreenStage screen;
    auto* probe = screen.add(new Probe);
    EXPECT_EQ(probe->draws, 0);
    // No validate() here: the pending validation has to run from the Qt event loop by itself.
    QCoreApplication::processEvents();
    EXPECT_EQ(probe->draws, 1);
    EXPECT_TRUE(ValidationQueue::instance().isEmpty());
}

TEST(Control, ExplicitSizeWinsAndMeasuredSizeKeepsItsLimits)
{
    OffscreenStage screen;
    auto* probe = screen.add(new Probe);
    int resizes = 0;
    probe->addEventListener(Event::RESIZE, probe, [&resizes](Event&) { ++resizes; });

    // The probe measures 40 x 20, so the minimum lifts the width to 60 and, below, the maximum
    // cuts the height to 10.
    probe->setMinWidth(60);
    screen.validate();
    EXPECT_EQ(probe->width(), 60);
    probe->setMaxHeight(10);
    screen.validate();
    EXPECT_EQ(probe->height(), 10);

    // The explicit 25 goes below the minimum of 60 and still stands after validation, as limits
    // apply to measured sizes.
    probe->setWidth(25);
    EXPECT_EQ(probe->width(), 25) << "an explicit size applies at once";
    screen.validate();
    EXPECT_EQ(probe->width(), 25);
    probe->resetWidth();
    screen.validate();
    EXPECT_EQ(probe->width(), 60);
    // One resize each for the first measurement at 60 x 20, the height cut to 10, the explicit
    // width 25 and the return to 60.
    EXPECT_EQ(resizes, 4);
}

TEST(Control, DisablingInvalidatesTheState)
{
    OffscreenStage screen;
    auto* probe = screen.add(new Probe);
    // Settles what is pending from the build, so that the State flag checked below comes from
    // setEnabled().
    screen.validate();
    probe->setEnabled(false);
    EXPECT_TRUE(probe->isInvalid(Control::Invalidation::State));
    EXPECT_FALSE(probe->isEnabled());
    EXPECT_FALSE(probe->child->isEnabled()) << "children of a disabled control are disabled";
}

TEST(Control, StyledByItsNamesOrTheDefaultFunctionAfterTheBuild)
{
    StyleProviderRegistry registry;
    auto& provider = registry.providerFor(OwnSlot::globalStyleProvider());
    QStringList applied;
    provider.setFunctionForStyleName<Probe>("big", [&applied](Probe* probe) {
        applied << "big";
        EXPECT_NE(probe->child, nullptr) << "styles come after the build step";
        probe->setMinWidth(100);
    });
    provider.setFunctionForStyleName("red", [&applied](Control*) { applied << "red"; });
    provider.setDefaultStyleFunction([&applied](Control*) { applied << "default"; });

    struct Case
    {
        QStringList names;
        QStringList expected;
    };
    // The default function runs when no name has a function of its own. One match is enough to
    // leave it out, and an unknown name beside it is skipped. Matching functions run in the order
    // in which the names were added.
    const Case cases[] = {
        {{}, {"default"}},
        {{"unknown"}, {"default"}},
        {{"big"}, {"big"}},
        {{"red", "unknown", "big"}, {"red", "big"}},
    };
    OffscreenStage screen;
    for (const auto& c : cases) {
        applied.clear();
        auto* probe = new OwnSlot;
        // Names have to be in place before the control is added, because adding it applies the
        // styles at once; no validation follows.
        for (const auto& name : c.names)
            probe->addStyleName(name);
        screen.add(probe);
        EXPECT_EQ(applied, c.expected) << c.names.join(",").toStdString();
    }
}

TEST(Control, ClassWithoutASlotIsStyledByTheNearestBaseClassSlot)
{
    StyleProviderRegistry registry;
    int ownSlotStyled = 0;
    registry.providerFor(OwnSlot::globalStyleProvider()).setDefaultStyleFunction([&](Control*) {
        ++ownSlotStyled;
    });
    int baseStyled = 0;
    registry.providerFor(Control::globalStyleProvider()).setDefaultStyleFunction([&](Control*) {
        ++baseStyled;
    });

    OffscreenStage screen;
    screen.add(new NoSlot);
    // The nearest slot alone styles the NoSlot; were the base slot asked as well, the count below
    // would be 2.
    EXPECT_EQ(ownSlotStyled, 1);
    EXPECT_EQ(baseStyled, 1) << "the NoSlot's build step adds a plain control";
}

TEST(Control, RegistryDisposeGivesEachClassItsFormerProvider)
{
    auto former = std::make_shared<StyleNameFunctionStyleProvider>();
    // Fills the slot by hand first, so that there is a provider for the registry to replace and
    // dispose() to put back.
    OwnSlot::globalStyleProvider() = former;
    {
        StyleProviderRegistry kit;
        auto& provider = kit.providerFor(OwnSlot::globalStyleProvider());
        EXPECT_EQ(&kit.providerFor(OwnSlot::globalStyleProvider()), &provider) << "one provider per class";
        EXPECT_EQ(OwnSlot::globalStyleProvider().get(), &provider);
        EXPECT_TRUE(kit.hasProviderFor(OwnSlot::globalStyleProvider()));
        kit.dispose();
        EXPECT_EQ(OwnSlot::globalStyleProvider(), former);
    }
    // The static slot outlives this test, so it is emptied for the ones that follow.
    OwnSlot::globalStyleProvider().reset();
}

TEST(Control, OwnProviderOverridesTheClassOne)
{
    StyleProviderRegistry registry;
    int classStyled = 0, ownStyled = 0;
    registry.providerFor(OwnSlot::globalStyleProvider()).setDefaultStyleFunction([&](Control*) {
        ++classStyled;
    });
    auto own = std::make_shared<StyleNameFunctionStyleProvider>();
    own->setDefaultStyleFunction([&](Control*) { ++ownStyled; });

    OffscreenStage screen;
    auto* probe = new OwnSlot;
    probe->setStyleProvider(own);
    screen.add(probe);
    auto* unstyled = new OwnSlot;
    // A null provider set explicitly means no styling. It does not fall back to the class
    // provider, whose count stays at 0.
    unstyled->setStyleProvider(nullptr);
    screen.add(unstyled);
    EXPECT_EQ(ownStyled, 1);
    EXPECT_EQ(classStyled, 0);
}
