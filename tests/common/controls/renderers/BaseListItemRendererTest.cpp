/*
 * Checks when a list item renderer commits its data and when it just lays out again, using a
 * subclass that counts both hooks. It also checks that selection changes are announced once and
 * that a new default skin replaces the old one. Changes take effect on validate(), so the counters
 * are read after it.
 */
#include "common/controls/renderers/BaseListItemRenderer.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/List.h"

#include "support/OffscreenStage.h"

#include <gtest/gtest.h>

using common::BaseListItemRenderer;

namespace {

class CountingRenderer : public BaseListItemRenderer
{
public:
    int commits = 0;
    int layouts = 0;

protected:
    void commitData() override { ++commits; }
    void updateChildrenLayout() override { ++layouts; }
};

} // namespace

TEST(BaseListItemRenderer, CommitsOnlyWhenItsDataChangedButLaysOutOnEveryDraw)
{
    testkit::OffscreenStage screen;
    // Declared after the stage and so destroyed before it, while the renderer still belongs to the
    // stage. That is why the test ends by setting the owner to null.
    platform::List owner;
    auto* renderer = screen.add(new CountingRenderer);
    const QVariant item = QVariantMap{{"id", 1}};
    renderer->setData(item);
    screen.validate();
    // The first draw is taken as the baseline; the steps below check increases, not absolute
    // counts.
    const int commits = renderer->commits, layouts = renderer->layouts;

    // Each step runs on the state the previous one left, so their order matters. Over the whole
    // table commits grow by 3 and layouts by 4, because the width change lays out without
    // committing.
    const struct
    {
        const char* name;
        std::function<void()> change;
        int newCommits;
        int newLayouts;
    } steps[] = {
        {"the same record again", [&] { renderer->setData(item); }, 0, 0},
        {"another index", [&] { renderer->setIndex(3); }, 1, 1},
        {"another owner", [&] { renderer->setOwner(&owner); }, 1, 1},
        {"a size change alone", [&] { renderer->setWidth(200); }, 0, 1},
        {"another record",
         [&] {
             renderer->setData(QVariantMap{{"id", 2}});
         },
         1, 1},
    };
    int expectedCommits = commits, expectedLayouts = layouts;
    for (const auto& step : steps) {
        step.change();
        screen.validate();
        expectedCommits += step.newCommits;
        expectedLayouts += step.newLayouts;
        EXPECT_EQ(renderer->commits, expectedCommits) << step.name;
        EXPECT_EQ(renderer->layouts, expectedLayouts) << step.name;
    }
    renderer->setOwner(nullptr);
}

TEST(BaseListItemRenderer, TellsASelectionChangeOnceAndKeepsOneSkinFirst)
{
    testkit::OffscreenStage screen;
    auto* renderer = screen.add(new CountingRenderer);
    // An ordinary child added before any skin, so the skin has to be put in front of it and not
    // simply appended.
    renderer->addChild(new platform::Image);
    int changes = 0;
    renderer->addEventListener(platform::Event::CHANGE, renderer,
                               [&changes](platform::Event&) { ++changes; });
    renderer->setSelected(true);
    // Selecting an item that is already selected must not send another CHANGE.
    renderer->setSelected(true);
    EXPECT_EQ(changes, 1);

    auto* first = new platform::Image;
    auto* second = new platform::Image;
    renderer->setDefaultSkin(first);
    renderer->setDefaultSkin(second);
    EXPECT_TRUE(first->isDisposed());
    EXPECT_EQ(renderer->rawChildAt(0), second);
    // The skin plus the ordinary child: the replaced skin no longer counts as a child.
    EXPECT_EQ(renderer->numRawChildren(), 2);
}
