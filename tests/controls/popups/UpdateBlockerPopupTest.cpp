/*
 * Builds the update popup from a kind, a store address and a minimum version, then checks its
 * buttons, its title and what pressing them does. A replaced link opener collects addresses in a
 * list in place of opening them, and the kit records the closing report. Tests tap buttons by
 * position, so they depend on download coming before close.
 */
#include "controls/popups/UpdateBlockerPopup.h"

#include "../ShellScreenKit.h"
#include "common/utils/managers/LocaleManager.h"
#include "data/Place.h"
#include "platform/device/LinkOpener.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/ButtonGroup.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/PopUpManager.h"
#include "support/KeyInput.h"
#include "support/TouchInput.h"
#include "support/Wait.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using app::UpdateBlockerPopup;
using common::LocaleManager;

class UpdateBlockerPopupTest : public testing::Test
{
protected:
    // Both settings are static: the opener replaces the platform's, and the owner's appVersion is
    // the number expected in the titles.
    UpdateBlockerPopupTest()
    {
        platform::LinkOpener::setOpener([this](const QUrl& address) {
            opened.append(address.toString());
            return true;
        });
        app::Place::setOwnerInfo(app::OwnerInfoModel(QJsonObject{{"id", "1"}, {"appVersion", "2.4.0"}}));
    }
    // The opener holds this fixture's address, so it must be dropped before the opened list is
    // destroyed.
    ~UpdateBlockerPopupTest() override { platform::LinkOpener::reset(); }

    // The kind completes both text keys, so REQUIRED asks for SCREEN_UPDATE_BLOCKER_TITLE_REQUIRED
    // and the matching TEXT key.
    UpdateBlockerPopup* open(const QString& kind, const QString& url, const QString& minimum)
    {
        auto* popUp = new UpdateBlockerPopup("SCREEN_UPDATE_BLOCKER_TITLE_" + kind,
                                             "SCREEN_UPDATE_BLOCKER_TEXT_" + kind, url, minimum);
        kit.hear(popUp);
        kit.stage.validate();
        return popUp;
    }

    static QStringList labels(const UpdateBlockerPopup* popUp)
    {
        QStringList texts;
        for (int i = 0; i < popUp->buttons()->numButtons(); ++i)
            texts.append(popUp->buttons()->buttonAt(i)->label());
        return texts;
    }

    bool isOpen(const UpdateBlockerPopup* popUp)
    {
        return platform::PopUpManager::forStage(&kit.stage.stage())->isPopUp(popUp);
    }

    ShellScreenKit kit;
    QStringList opened;
};

TEST_F(UpdateBlockerPopupTest, OffersTheButtonsOfEachCase)
{
    const QString download = LocaleManager::getTranslate("SCREEN_UPDATE_BLOCKER_BUTTON_DOWNLOAD");
    const QString close = LocaleManager::getTranslate("SCREEN_UPDATE_BLOCKER_BUTTON_DESTROY");
    // In these rows a store address brings the download button, and close comes only with
    // AVAILABLE and no minimum. A required update without an address therefore has no button at
    // all.
    const struct
    {
        QString kind;
        QString url;
        QString minimum;
        QStringList buttons;
    } rows[] = {
        {"REQUIRED", "https://store.example/app", "2.0.0", {download}},
        {"REQUIRED", "", "2.0.0", {}},
        {"AVAILABLE", "https://store.example/app", "", {download, close}},
        {"AVAILABLE", "", "", {close}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE((row.kind + " " + row.url).toStdString());
        UpdateBlockerPopup* popUp = open(row.kind, row.url, row.minimum);
        EXPECT_EQ(labels(popUp), row.buttons);
        // The account's newest version stands in the title, whatever the case.
        const QString title = LocaleManager::getTranslate("SCREEN_UPDATE_BLOCKER_TITLE_" + row.kind);
        // The minimum of 2.0.0 must not turn up here. The copy is needed because replace() edits
        // its string in place and title is const.
        EXPECT_EQ(popUp->titleLabel()->text(), QString(title).replace("[%VERSION%]", "2.4.0"));
    }
    QTest::qWait(400);
    kit.stage.savePng("update-blocker");
}

TEST_F(UpdateBlockerPopupTest, TheDownloadButtonOpensTheStoreAndStaysOpen)
{
    UpdateBlockerPopup* popUp = open("REQUIRED", "https://store.example/app", "9.0");
    QTest::qWait(400);
    testkit::tap(popUp->buttons()->buttonAt(0));
    // The second tap proves that the first left the button working.
    testkit::tap(popUp->buttons()->buttonAt(0));
    EXPECT_EQ(opened, (QStringList{"https://store.example/app", "https://store.example/app"}));

    testkit::pressBack(kit.stage.stage());
    QTest::qWait(400);
    EXPECT_TRUE(isOpen(popUp));
    EXPECT_TRUE(kit.events.isEmpty());
}

TEST_F(UpdateBlockerPopupTest, AStoreLinkThatIsNoWebAddressIsNotOpened)
{
    UpdateBlockerPopup* popUp = open("AVAILABLE", "file:///etc/passwd", "");
    QTest::qWait(400);
    testkit::tap(popUp->buttons()->buttonAt(0));
    // A file address must not reach the opener, which would have recorded it.
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(UpdateBlockerPopupTest, AnAvailableUpdateClosesAndReports)
{
    UpdateBlockerPopup* popUp = open("AVAILABLE", "https://store.example/app", "");
    QTest::qWait(400);
    // An address and an empty minimum give two buttons, so index 1 is close.
    testkit::tap(popUp->buttons()->buttonAt(1));
    ASSERT_TRUE(testkit::waitUntil([&] { return !isOpen(popUp); }));
    EXPECT_EQ(kit.operations(), QStringList{"DESTROY"});
    EXPECT_EQ(kit.events.first().value("screen"), "updateBlockerPopup");
}

} // namespace
