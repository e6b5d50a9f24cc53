/*
 * Loads pictures from a local demo server and checks when the default picture takes their place. A
 * test puts the control on the kit's stage, gives it a model with an address and waits where a
 * load has to finish, since loading runs in the background. The texture cache is shared by the
 * whole process, so it is emptied wherever a picture has to load anew.
 */
#include "controls/components/MenuPicture.h"

#include "../ShellScreenKit.h"
#include "platform/toolkit/List.h"
#include "support/DemoServerFixture.h"
#include "support/Wait.h"
#include "theme/Assets.h"

namespace {

using app::MenuPicture;

common::ImageModel at(const QString& source)
{
    common::ImageModel model;
    model.source = source;
    return model;
}

class MenuPictureTest : public DemoServerFixture
{
protected:
    void SetUp() override
    {
        DemoServerFixture::SetUp();
        server.files().setFolder(OVL_FIXTURES_DIR "/pictures");
    }
    void TearDown() override
    {
        platform::ImageLoader::textureCache().clear();
        DemoServerFixture::TearDown();
    }

    MenuPicture* show(const QString& source)
    {
        auto* picture = kit.show(new MenuPicture);
        picture->setSize(40, 40);
        picture->setPicture(at(source));
        return picture;
    }

    // Holds only when no address is left on the picture and its texture is the one Assets keeps,
    // so a loaded file does not pass.
    static bool showsDefault(const MenuPicture* picture)
    {
        return picture->sourceUrl().isEmpty() && picture->texture() == app::Assets::defaultTexture.texture();
    }

    ShellScreenKit kit;
};

TEST_F(MenuPictureTest, FailedAndRefusedPicturesShowTheDefaultOne)
{
    MenuPicture* loaded = show(server.fileUrl("dot.png"));
    ASSERT_TRUE(testkit::waitUntil([&] { return loaded->isLoaded(); }));
    EXPECT_FALSE(showsDefault(loaded));

    MenuPicture* failed = show(server.fileUrl("missing.png"));
    // isLoaded() turns true after a failed load as well, so showsDefault is what tells the two
    // outcomes apart.
    ASSERT_TRUE(testkit::waitUntil([&] { return failed->isLoaded(); }));
    EXPECT_TRUE(showsDefault(failed));
    failed->setPicture(at(server.fileUrl("missing.png")));
    // The condition never holds, so the full wait runs out, which gives an unwanted second fetch
    // time to reach the server before the count is read.
    testkit::waitUntil([] { return false; }, 100);
    EXPECT_EQ(server.files().fetchCount("missing.png"), 1)
        << "a refresh does not fetch a failed picture again";

    for (const QString& address : QStringList{"file:///etc/hostname", "http://cdn.example/dot.png"}) {
        SCOPED_TRACE(address.toStdString());
        EXPECT_TRUE(showsDefault(show(address))) << "refused at once, never fetched";
    }
    EXPECT_FALSE(show(QString())->isLoaded()) << "no address, no picture";
}

TEST_F(MenuPictureTest, ThePlaceholderRuleSaysWhereTheDefaultPictureStandsIn)
{
    using Placeholder = MenuPicture::Placeholder;
    const struct
    {
        Placeholder rule;
        bool whileLoading;
        bool withoutAddress;
    } rules[] = {
        {Placeholder::None, false, false},
        {Placeholder::WhileLoading, true, false},
        {Placeholder::WhileLoadingOrAbsent, true, true},
    };
    for (const auto& row : rules) {
        SCOPED_TRACE(int(row.rule));
        auto* none = kit.show(new MenuPicture);
        none->setSize(40, 40);
        none->setPicture(at(QString()), row.rule);
        EXPECT_EQ(showsDefault(none), row.withoutAddress) << "no address";

        for (const char* name : {"dot.png", "missing.png"}) {
            SCOPED_TRACE(name);
            // Left in the cache by an earlier rule, dot.png could appear at once and skip the
            // loading phase checked below.
            platform::ImageLoader::textureCache().clear();
            auto* picture = kit.show(new MenuPicture);
            picture->setSize(40, 40);
            picture->setPicture(at(server.fileUrl(name)), row.rule);
            kit.stage.validate();
            EXPECT_EQ(picture->showsPlaceholder(), row.whileLoading) << "while it loads";
            ASSERT_TRUE(testkit::waitUntil([&] { return picture->isLoaded(); }));
            kit.stage.validate();
            EXPECT_FALSE(picture->showsPlaceholder());
            EXPECT_EQ(showsDefault(picture), QString(name) == "missing.png");
        }
    }
}

TEST_F(MenuPictureTest, WhileItsListScrollsThePictureWaitsUndecodedAndShowsOnceItStops)
{
    auto* list = kit.show(new platform::List);
    MenuPicture* picture = show(QString());
    // The picture starts without an address and follows the list before the scroll begins, so
    // nothing can load ahead of SCROLL_START.
    picture->followList(list);
    list->dispatchEventWith(platform::Event::SCROLL_START);
    picture->setPicture(at(server.fileUrl("photo.jpg")));
    // The scroll does not hold back the download, only the decoding: the picture reaches this
    // state while the list still moves.
    ASSERT_TRUE(testkit::waitUntil([&] { return picture->isWaitingForDecoding(); }));
    testkit::waitUntil([] { return false; }, 100);
    EXPECT_FALSE(picture->isWaitingForTexture()) << "no decoding while the list moves";
    EXPECT_FALSE(picture->isLoaded());

    list->dispatchEventWith(platform::Event::SCROLL_COMPLETE);
    ASSERT_TRUE(testkit::waitUntil([&] { return picture->isLoaded(); }));
    EXPECT_FALSE(showsDefault(picture));
}

} // namespace
