/*
 * Fills a list with one card per receiving type and reports the card that was tapped. initialize()
 * builds the list once and ends in commitData(), which chooses between the holder's and the
 * account's entries and hands them to the list as a new collection. Card height comes from the
 * list's own height, so it is worked out when a card is made and again at each resize. A tap
 * leaves as a CustomEvent with the entry's data; the choice is not stored here.
 */
#include "controls/screens/DeliveryScreen.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "common/events/CustomEvent.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/renderers/DeliveryRenderer.h"
#include "data/Place.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"
#include "values/Operations.h"
#include "values/Screens.h"

#include <algorithm>
#include <cmath>

namespace app {

using common::AnchorLayoutDataBuilder;
using common::Loose;

DeliveryScreen::DeliveryScreen()
{
    setStyleName(AppTheme::STYLE_SCREEN);
}

QJsonArray DeliveryScreen::holderEntries()
{
    // The array may mix whole records with bare ids. A record is taken as it stands, while a bare
    // id is looked up among the records of this same array, so an id without a matching record
    // adds nothing.
    const QJsonArray listed = Place::holderSettings().value(QStringLiteral("deliveries")).toArray();
    QList<QJsonObject> entries;
    for (const QJsonValue entry : listed) {
        if (entry.isObject()) {
            entries.append(entry.toObject());
            continue;
        }
        for (const QJsonValue record : listed)
            if (record.isObject() && Loose::sameId(record[QStringLiteral("id")], entry))
                entries.append(record.toObject());
    }
    // The sort is stable, so entries with equal "index" keep the order they were listed in. The
    // comparison is of text: "10" comes before "2".
    std::stable_sort(entries.begin(), entries.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return Loose::textOrEmpty(a.value(QStringLiteral("index"))) <
               Loose::textOrEmpty(b.value(QStringLiteral("index")));
    });
    QJsonArray sorted;
    for (const QJsonObject& entry : std::as_const(entries))
        sorted.append(entry);
    return sorted;
}

qreal DeliveryScreen::cardHeight(qreal listHeight)
{
    // Three cards have four gaps around them: two between the cards and the list's padding above
    // and below. A list 650 high gives (650 - 4 * 16) / 3 = 195.3, floored to 195, so the cards
    // and gaps take 649 and do not overrun the list.
    return std::floor((listHeight - (CARDS_IN_VIEW + 1) * EDGE) / CARDS_IN_VIEW);
}

void DeliveryScreen::initialize()
{
    BaseScreen::initialize();
    // The flag is read while the screen is being built, so it has to be set before then; a later
    // change does not alter the buttons of a built screen.
    enableAppbarButtons(disableButtons ? QStringList() : QStringList{Operations::BACK, Operations::MENU});
    setVerticalScrollPolicy(platform::ScrollPolicy::Off);
    setLayout(std::make_shared<platform::AnchorLayout>());

    mList = new platform::List;
    mList->setLayout(common::VerticalLayoutBuilder()
                         .setGap(EDGE)
                         .setPadding(EDGE)
                         .setHorizontalAlign(platform::HorizontalAlign::Justify)
                         .build());
    mList->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    mList->setVerticalScrollPolicy(platform::ScrollPolicy::Off);
    mList->setSelectable(false);
    mList->setItemRendererFactory([this] {
        auto* card = new DeliveryRenderer;
        card->setHeight(cardHeight(mList->height()));
        return card;
    });
    // The cards follow the list's height, known only once it is laid out.
    mList->addEventListener(platform::Event::RESIZE, this, [this](platform::Event&) {
        // A resize can come before commitData() has given the list a collection, and a row may
        // have no renderer, hence both checks.
        for (int row = 0; mList->dataProvider() && row < mList->dataProvider()->length(); ++row)
            if (platform::DisplayObject* card = mList->rendererAt(row))
                card->setHeight(cardHeight(mList->height()));
    });
    mList->setLayoutData(AnchorLayoutDataBuilder(0, 0, 0, 0).build());
    mList->addEventListener(platform::Event::TRIGGERED, this, &DeliveryScreen::list_triggeredHandler);
    addChild(mList);

    // Set only once the list exists and before commitData(), which otherwise stops after the
    // title.
    _isBuilt = true;
    commitData();
}

void DeliveryScreen::commitData()
{
    setTitle(common::LocaleManager::getTranslate(QStringLiteral("SCREEN_DELIVERY_TITLE")));
    if (!_isBuilt)
        return;
    const bool atStart = Place::deliveryAtStart();
    mList->setBackgroundSkin(Assets::getQuad(AppTheme::color(ColorName::gray_light), atStart ? 1 : 0));
    const QJsonArray entries = atStart ? holderEntries() : Place::deliveries();
    mList->setDataProvider(std::make_shared<platform::ListCollection>(entries.toVariantList()));
}

void DeliveryScreen::list_triggeredHandler(platform::Event& event)
{
    dispatchEventWith(common::CustomEvent::EVENT, false,
                      QVariantMap{{QStringLiteral("screen"), Screens::DELIVERY},
                                  {QStringLiteral("operation"), Operations::APPLY},
                                  {QStringLiteral("deliveryObject"), event.data()}});
}

} // namespace app
