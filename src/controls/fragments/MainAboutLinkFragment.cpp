/*
 * Shows a heading over a link button, both filled from one stored record. setData() keeps the
 * record and commitData() copies its texts into the controls, while a tap goes back to the record
 * for the address.
 */
#include "controls/fragments/MainAboutLinkFragment.h"

#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "controls/renderers/GrayQuietLinkButtonRenderer.h"
#include "platform/device/LinkOpener.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"

#include <QUrl>

namespace app {

MainAboutLinkFragment::MainAboutLinkFragment()
{
    setLayout(common::VerticalLayoutBuilder()
                  .setGap(4)
                  .setHorizontalAlign(platform::HorizontalAlign::Justify)
                  .build());
}

void MainAboutLinkFragment::initialize()
{
    LayoutGroup::initialize();
    mTitle = new platform::Label;
    mTitle->setStyleName(AppTheme::STYLE_LABEL_TITLE_BOLD);
    mTitle->setWordWrap(true);
    addChild(mTitle);
    mButton = new GrayQuietLinkButtonRenderer;
    // Reads mRecord at the moment of the tap, so a later setData() needs no new listener.
    mButton->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) {
        // The edition's own address, opened as its settings hold it.
        platform::LinkOpener::open(QUrl(mRecord.value(QStringLiteral("link")).toString()));
    });
    addChild(mButton);
    commitData();
}

void MainAboutLinkFragment::setData(const QJsonObject& record)
{
    mRecord = record;
    commitData();
}

void MainAboutLinkFragment::commitData()
{
    // setData() may come before initialize(); the record then waits in mRecord until initialize()
    // commits it.
    if (!mTitle)
        return;
    mTitle->setText(mRecord.value(QStringLiteral("title")).toString());
    mButton->setData(
        QVariantMap{{QStringLiteral("label"), mRecord.value(QStringLiteral("text")).toString()}});
}

} // namespace app
