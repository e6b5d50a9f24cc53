/*
 * Shows the about card for points of a test menu and follows what its links, phone, information
 * blocks and gallery do when tapped. SetUp swaps the outside effects for recorders: addresses go
 * to opened and gallery requests to galleries. card() picks the edition and builds the renderer,
 * then showPoint() gives it a point and lays it out, which has to happen before the point's
 * content is read or tapped. Several tests give one card a second point, to catch parts left over
 * from the first.
 */
#include "controls/renderers/MainAboutRenderer.h"

#include "../HomeFixture.h"
#include "common/utils/Device.h"
#include "common/utils/Loose.h"
#include "controls/fragments/MainAboutLinkFragment.h"
#include "controls/fragments/MainAboutRendererWorkFragment.h"
#include "controls/popups/PopupFactories.h"
#include "controls/renderers/GrayQuietButtonRenderer.h"
#include "controls/renderers/GrayQuietLinkButtonRenderer.h"
#include "controls/renderers/MainAboutInfoRenderer.h"
#include "data/Place.h"
#include "platform/device/LinkOpener.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/List.h"
#include "support/HandClock.h"
#include "support/TouchInput.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"
#include "theme/DownloadedTheme.h"
#include "values/Deployment.h"
#include "values/Screens.h"

#include <gtest/gtest.h>

namespace {

using app::MainAboutRenderer;

class MainAboutRendererTest : public HomeFixture
{
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        ASSERT_TRUE(app::Deployment::load(OVL_FIXTURES_DIR "/app/deployment.json"));
        // Links are recorded fully encoded, so the expected strings are compared in
        // percent-encoded form.
        platform::LinkOpener::setOpener([this](const QUrl& url) {
            opened.append(url.toString(QUrl::FullyEncoded));
            return true;
        });
        // Returning null means no gallery popup is built; the record it was asked to open with is
        // enough for the checks.
        app::PopupFactories::add(app::Screens::POPUP_GALLERY, [this](const QVariant& record) {
            galleries.append(record.toMap());
            return nullptr;
        });
        loadMenu("about");
    }
    // These settings are process-wide, and both recorders hold this fixture's address, so they are
    // dropped while it is still alive.
    void TearDown() override
    {
        app::PopupFactories::reset();
        platform::LinkOpener::reset();
        app::Deployment::reset();
        common::Device::setApplication(QString(), QString());
        HomeFixture::TearDown();
    }

    // A card of the edition's about tab, as wide as the tab's rows.
    MainAboutRenderer* card(const QString& edition)
    {
        // The application id is static, so the latest call decides the edition for everything that
        // asks afterwards.
        common::Device::setApplication(edition, "1.0");
        auto* made = kit->show(new MainAboutRenderer);
        made->setWidth(360 - 32);
        return made;
    }

    void showPoint(MainAboutRenderer* made, const QString& id)
    {
        made->setData(app::Place::getPointById(id).toVariantMap());
        kit->stage.validate();
    }

    // Colours come as hex without alpha or leading zeros, in button order: 0x4c76a0 reads 4c76a0.
    // The cast relies on each default icon being an Image.
    static QStringList tints(const MainAboutRenderer* made)
    {
        QStringList colors;
        for (platform::Button* button : made->linkButtons())
            colors.append(QString::number(
                static_cast<platform::Image*>(button->defaultIcon())->color() & 0xffffff, 16));
        return colors;
    }

    QStringList opened;
    QList<QVariantMap> galleries;
    testkit::HandClock clock;
};

TEST_F(MainAboutRendererTest, LinksOpenAsWebPagesMailAndTheDiallerOnly)
{
    MainAboutRenderer* made = card("test.aboutPlain");
    showPoint(made, "a1");
    // The order matters, as the taps below fill opened in the same order.
    ASSERT_EQ(made->linkKinds(), (QStringList{"site", "email", "vk", "fb", "instagram"}));
    for (platform::Button* button : made->linkButtons())
        testkit::tap(button);
    testkit::tap(made->phoneRow());
    testkit::tap(made->addressRow());
    // Five links and the phone make six entries; tapping the address row opens nothing.
    EXPECT_EQ(opened, (QStringList{"http://site.ru", "mailto:a@b.ru", "http://vk.com/ovenlark",
                                   "https://facebook.com/ovenlark", "http://instagram.com/ovenlark",
                                   "tel:+79120001122"}));

    // Texts that would open something else open no more than a web page.
    opened.clear();
    showPoint(made, "a2");
    ASSERT_EQ(made->linkKinds(), (QStringList{"site", "email", "ok", "instagram"}));
    for (platform::Button* button : made->linkButtons())
        testkit::tap(button);
    EXPECT_TRUE(opened.contains("https://site.ru")) << opened.join(", ").toStdString();
    for (const QString& address : opened)
        EXPECT_TRUE(address.startsWith("http://") || address.startsWith("https://")) << address.toStdString();
    EXPECT_FALSE(opened.join(' ').contains("mailto")) << "no mail to an address with more riding along";
}

TEST_F(MainAboutRendererTest, ACardReusedForAnotherPointShowsThatPointsLinksInItsColours)
{
    struct Row
    {
        const char* edition;
        QStringList tints;
    };
    const QString accent = QString::number(app::AppTheme::color(app::ColorName::accent), 16);
    for (const Row& row :
         {Row{"test.about", {"4c76a0", "4166b6"}}, Row{"test.aboutPlain", {accent, accent}}}) {
        MainAboutRenderer* made = card(row.edition);
        // Five buttons first, then two, so three have to go from the reused card.
        showPoint(made, "a1");
        ASSERT_EQ(made->linkButtons().size(), 5);
        showPoint(made, "b6");
        EXPECT_EQ(made->linkKinds(), (QStringList{"vk", "fb"})) << row.edition;
        EXPECT_EQ(made->linkButtons().size(), 2);
        // Counts the buttons actually in the row, since linkButtons() could be right while an old
        // one still hangs there.
        EXPECT_EQ(below<platform::Button>(made->linksRow()).size(), 2) << "no button left over";
        EXPECT_EQ(tints(made), row.tints) << row.edition;
        made->dispose();
    }
}

TEST_F(MainAboutRendererTest, LinkIconsTakeTheAccentColourOnEveryFillAndAfterTaps)
{
    // A theme whose accent differs from its primary colour, the quiet buttons' own tint.
    kit->theme->dispose();
    // The old theme was disposed of first because assignment builds the new one before it deletes
    // the old, and the two would overlap.
    kit->theme = std::make_unique<app::AppTheme>(testkit::loadDownloadedTheme("theme-blue"));
    const QString accent = QString::number(app::AppTheme::color(app::ColorName::accent), 16);
    ASSERT_NE(app::AppTheme::color(app::ColorName::accent), app::AppTheme::color(app::ColorName::primary));
    MainAboutRenderer* made = card("test.aboutPlain");
    // Going back to a1 takes the row from two links to five again, so buttons added late are
    // checked as well.
    for (const char* point : {"a1", "b6", "a1"}) {
        SCOPED_TRACE(point);
        showPoint(made, point);
        const QStringList tinted = tints(made);
        // The expected list repeats the accent once per button: five for a1, two for b6.
        EXPECT_EQ(tinted, QStringList(tinted.size(), accent)) << tinted.join(", ").toStdString();
        testkit::tap(made->linkButtons().first());
        kit->stage.validate();
        EXPECT_EQ(tints(made).first(), accent) << "a tap redraws the button";
    }
    kit->stage.savePng("about-card-links-blue");
}

TEST_F(MainAboutRendererTest, TheEditionsLinkBlockStandsWithTheContactsOnlyInItsEdition)
{
    MainAboutRenderer* plain = card("test.aboutPlain");
    showPoint(plain, "a1");
    // This edition has no block, so the pointer is null; in the other edition the block exists and
    // is merely hidden when the contacts are missing.
    EXPECT_EQ(plain->linkBlock(), nullptr);

    MainAboutRenderer* made = card("test.about");
    showPoint(made, "a1");
    ASSERT_TRUE(made->linkBlock());
    EXPECT_TRUE(made->linkBlock()->isVisible());
    EXPECT_EQ(made->linkBlock()->titleLabel()->text(), "Ovenlark club");
    testkit::tap(made->linkBlock()->button());
    EXPECT_EQ(opened, (QStringList{"https://club.example.test/join?from=about"}));

    // No address, phone nor links: no contacts, and no link block with them.
    showPoint(made, "b7");
    EXPECT_FALSE(made->showsContacts());
    EXPECT_FALSE(made->addressRow()->isVisible());
    EXPECT_FALSE(made->phoneRow()->isVisible());
    EXPECT_FALSE(made->linksRow()->isVisible());
    EXPECT_FALSE(made->linkBlock()->isVisible());
    EXPECT_TRUE(made->hours()->isVisible());
    EXPECT_EQ(made->infoBlocks().size(), 1);
    EXPECT_TRUE(made->gallery()->isVisible());
}

TEST_F(MainAboutRendererTest, AnInformationBlockOpensAndClosesOnItsHeader)
{
    MainAboutRenderer* made = card("test.aboutPlain");
    showPoint(made, "a1");
    ASSERT_EQ(made->infoBlocks().size(), 2);
    app::MainAboutInfoRenderer* parking = made->infoBlocks().first();
    EXPECT_EQ(parking->titleLabel()->text(), "Parking");
    EXPECT_FALSE(parking->textLabel()->isVisible());
    // Kept to prove that closing returns the card to exactly this height.
    const qreal closedCard = made->height();

    testkit::tap(parking->titleLabel());
    // The toggle is animated; its whole length has to pass before the end state can be read.
    clock.advance(app::MainAboutInfoRenderer::TOGGLE_SECONDS);
    EXPECT_TRUE(parking->isOpen());
    EXPECT_TRUE(parking->textLabel()->isVisible());
    EXPECT_EQ(parking->textLabel()->scaleY(), 1);
    EXPECT_EQ(parking->arrow()->texture(), app::Assets::arrowToUpTexture.texture());
    // The card's height is settled in layout, so it is compared only after validating.
    kit->stage.validate();
    EXPECT_GT(made->height(), closedCard) << "the card follows its content";
    kit->stage.savePng("about-card-info-open");

    // Tapped while open, because a closed block hides its text.
    testkit::tap(parking->textLabel());
    EXPECT_TRUE(parking->isOpen()) << "the text is no tap zone";
    testkit::tap(parking->titleLabel());
    clock.advance(app::MainAboutInfoRenderer::TOGGLE_SECONDS);
    kit->stage.validate();
    EXPECT_FALSE(parking->textLabel()->isVisible());
    EXPECT_EQ(parking->arrow()->texture(), app::Assets::arrowToBottomTexture.texture());
    EXPECT_EQ(made->height(), closedCard);
}

TEST_F(MainAboutRendererTest, TheGalleryStripOpensThePopUpOnTheTappedThumbnail)
{
    struct Size
    {
        int stage;
        bool tablet;
        qreal strip;
        qreal thumbnail;
    };
    for (const Size& row : {Size{720, false, 145.8, 193}, Size{800, true, 132, 175}}) {
        // 145.8 has no exact binary form, hence the tolerance; the thumbnail widths are whole
        // numbers and compare exactly.
        EXPECT_NEAR(MainAboutRenderer::stripHeight(row.stage, row.tablet), row.strip, 1e-9) << row.stage;
        EXPECT_EQ(MainAboutRenderer::thumbnailWidth(MainAboutRenderer::stripHeight(row.stage, row.tablet)),
                  row.thumbnail)
            << row.stage;
    }
    MainAboutRenderer* made = card("test.aboutPlain");
    showPoint(made, "a1");
    platform::List* strip = made->gallery();
    EXPECT_EQ(strip->height(), MainAboutRenderer::stripHeight(360, false));
    // Stops the test if the third thumbnail has no renderer, as the tap would otherwise get a null
    // pointer.
    ASSERT_TRUE(strip->rendererAt(2));
    testkit::tap(strip->rendererAt(2));
    ASSERT_EQ(galleries.size(), 1);
    // Positions count from 0, so index 2 is g3, and the record carries all five pictures, not just
    // the tapped one.
    EXPECT_EQ(galleries.first().value("index"), 2);
    EXPECT_EQ(galleries.first().value("id"), "g3");
    EXPECT_EQ(galleries.first().value("arr").toList().size(), 5);

    // A point without gallery has no strip.
    showPoint(made, "a3");
    EXPECT_FALSE(made->gallery()->isVisible());
}

} // namespace
