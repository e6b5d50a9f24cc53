/*
 * Ties a read-only field to the pay card held by User. A tap goes to openChoice(), which lists the
 * cards in a SearchDrawer; the pick is written to User, and commitData() reads it back into the
 * field.
 */
#include "controls/fragments/CheckCardsFragment.h"

#include "common/controls/Input.h"
#include "common/events/CustomEvent.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/drawers/SearchDrawer.h"
#include "data/User.h"
#include "values/Operations.h"

namespace app {

using common::LocaleManager;

namespace {

QString newCardText()
{
    return LocaleManager::getTranslate(QStringLiteral("FRAGMENT_CHECK_CARDS_INPUT_TEXT"));
}

} // namespace

CheckCardsFragment::CheckCardsFragment() : mField(new common::Input)
{
    setTitle(LocaleManager::getTranslate(QStringLiteral("SCREEN_CHECK_CARDS_TITLE")));
    mField->setIsEditable(false);
    mField->setIsSelectable(true);
    mField->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) { openChoice(); });
    addChild(mField);
    commitData();
}

void CheckCardsFragment::setData(const QJsonArray& cards)
{
    mCards = cards;
    commitData();
}

void CheckCardsFragment::commitData()
{
    mField->setPrompt(LocaleManager::getTranslate(QStringLiteral("FRAGMENT_CHECK_CARDS_INPUT_PROMPT")));
    const QJsonObject& card = User::payCard();
    // An "id" marks a saved card; a card without one shows the new-card text.
    mField->setText(card.contains(QStringLiteral("id")) ? card.value(QStringLiteral("name")).toString()
                                                        : newCardText());
}

void CheckCardsFragment::openChoice()
{
    // The first entry has a name and no "id", so picking it stores a card that commitData() shows
    // as new.
    QJsonArray entries{QJsonObject{{"name", newCardText()}}};
    for (const QJsonValue card : std::as_const(mCards))
        entries.append(card);
    auto* drawer = new SearchDrawer(
        entries, Operations::CARD,
        LocaleManager::getTranslate(QStringLiteral("FRAGMENT_CHECK_CARDS_CHOICE_DRAWER")), mField);
    drawer->addEventListener(common::CustomEvent::EVENT, this, [this, drawer](platform::Event& event) {
        const QVariantMap data = event.data().toMap();
        // The drawer reports its closing through the same event type, and that must not overwrite
        // the pay card.
        if (data.value(QStringLiteral("operation")) != Operations::CARD)
            return;
        User::setPayCard(QJsonValue::fromVariant(data.value(QStringLiteral("item"))).toObject());
        commitData();
        // One choice is enough, so the closing report that follows it no longer arrives here.
        drawer->removeEventListeners(common::CustomEvent::EVENT, this);
    });
}

} // namespace app
