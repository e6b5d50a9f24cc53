/*
 * Turns the state of the place, the guest and the translations into plain maps for the drawer's
 * list. build asks one function for each block and joins the results in display order; those
 * functions make their entries mostly with item, add a caption with withCaption where the current
 * value should show, and wrap them with block. Nothing is kept between calls, and titles are
 * translated on the spot, so a change of account, settings or language shows only in the next
 * build.
 */
#include "controls/drawers/NavigationDrawerBlocks.h"

#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/drawers/NavigationDrawer.h"
#include "data/Place.h"
#include "data/User.h"
#include "theme/Assets.h"
#include "values/Constants.h"
#include "values/DeliveryType.h"
#include "values/Operations.h"
#include "values/Screens.h"

namespace app {

using common::LocaleManager;

namespace {

// The operation is what the receiver of a tap goes by; the title and icon are only for show. The
// texture is wrapped in a QVariant so that it can travel in the map.
QVariantMap item(const QString& operation, const QString& titleKey, const platform::Texture& icon)
{
    return {{"operation", operation},
            {"title", LocaleManager::getTranslate(titleKey)},
            {"icon", QVariant::fromValue(icon)}};
}

// Works on its own copy of the entry, so calls can be nested around item.
QVariantMap withCaption(QVariantMap entry, const QString& caption)
{
    entry.insert("text", caption);
    return entry;
}

QVariantMap block(const QString& titleKey, const QVariantList& children)
{
    return {{"header", LocaleManager::getTranslate(titleKey)}, {"children", children}};
}

} // namespace

QVariantList NavigationDrawerBlocks::build(const QString& screen)
{
    QVariantList blocks;
    if (Place::isEnabledAuth())
        blocks.append(cabinet());
    blocks.append(navigation(screen));
    // contacts returns a titled block even when it has nothing to offer, so its children are
    // tested rather than the map; otherwise a bare title would show.
    const QVariantMap contactsBlock = contacts();
    if (!contactsBlock.value("children").toList().isEmpty())
        blocks.append(contactsBlock);
    blocks.append(about());
    if (!Place::drawerInfo().isEmpty())
        blocks.append(information());
    return blocks;
}

// A guest who is not signed in gets the sign-in item alone. Favourites need both a signed-in guest
// and the setting of the place.
QVariantMap NavigationDrawerBlocks::cabinet()
{
    QVariantList children;
    if (!User::isAuthed()) {
        children.append(item(Operations::LOGIN, "NAVIGATION_DRAWER_BLOCK_CABINET_BUTTON_AUTH",
                             Assets::navigationDrawerProfileTexture));
    } else {
        children.append(item(Operations::PROFILE, "NAVIGATION_DRAWER_BLOCK_CABINET_BUTTON_PROFILE_INFO",
                             Assets::navigationDrawerProfileTexture));
        children.append(item(Operations::ORDERS, "NAVIGATION_DRAWER_BLOCK_CABINET_BUTTON_PROFILE_ORDERS",
                             Assets::navigationDrawerOrdersTexture));
        children.append(item(Operations::ADDRESS, "NAVIGATION_DRAWER_BLOCK_CABINET_BUTTON_PROFILE_ADDRESSES",
                             Assets::navigationDrawerAddressesTexture));
        if (Place::isEnabledFavorites())
            children.append(item(Operations::FAVORITES,
                                 "NAVIGATION_DRAWER_BLOCK_CABINET_BUTTON_PROFILE_FAVORITES",
                                 Assets::navigationDrawerFavoritesTexture));
    }
    return block("NAVIGATION_DRAWER_BLOCK_CABINET_TITLE", children);
}

QVariantMap NavigationDrawerBlocks::navigation(const QString& screen)
{
    QVariantList children{item(Operations::HOME, "NAVIGATION_DRAWER_BLOCK_NAVIGATION_BUTTON_MAIN",
                               Assets::navigationDrawerHomeTexture),
                          item(Operations::CART, "NAVIGATION_DRAWER_BLOCK_NAVIGATION_BUTTON_CART",
                               Assets::navigationDrawerCartTexture)};
    // The caption is the name of the delivery kind now in force, read when the blocks are built.
    if (NavigationDrawer::showDeliveryChoice)
        children.append(
            withCaption(item(Operations::DELIVERY, "navigation_drawer_block_navigation_button_delivery",
                             Assets::navigationDrawerDeliveryTexture),
                        User::delivery().value("name").toString()));
    // While the check screen is active, neither the pick-up point nor the city or place can be
    // changed from the drawer; the language item below is not affected.
    if (screen != Screens::CHECK) {
        const bool selfPickup = common::Loose::sameId(User::delivery().value("id"), DeliveryType::SELF);
        // The point item needs both conditions: delivery is asked at the start, and the guest's
        // current kind is self pick-up.
        if (Place::deliveryAtStart() && selfPickup) {
            QVariantMap point = item(Operations::POINT, {}, Assets::navigationDrawerAddressesTexture);
            // insert replaces the value under an existing key, so the fixed title takes the place
            // of whatever item put there.
            point.insert("title", POINT_TITLE);
            children.append(point);
        }
        // Changing the place makes sense only with an alternative: two cities are enough, and so
        // are two owners within one city.
        if (Place::cities().size() > 1 || Place::ownersInfo().size() > 1) {
            const QString choice = Place::multiaccountChildChoiceType();
            // Both kinds of choice report the same CITY operation and differ in title and caption:
            // the owner's city for "city", its name for "point". With any other value, or with
            // "city" while its constant is off, no item is added.
            if (choice == "city" && Constants::NAVIGATION_DRAWER_CITY_CHOICE_VISIBLE)
                children.append(
                    withCaption(item(Operations::CITY, "NAVIGATION_DRAWER_BLOCK_NAVIGATION_BUTTON_CITY",
                                     Assets::navigationDrawerAddressesTexture),
                                Place::ownerInfo().city));
            else if (choice == "point")
                children.append(
                    withCaption(item(Operations::CITY, "NAVIGATION_DRAWER_BLOCK_NAVIGATION_BUTTON_POINT",
                                     Assets::navigationDrawerAddressesTexture),
                                Place::ownerInfo().name));
        }
    }
    // With a single language there is nothing to switch to.
    if (Place::languages().size() > 1)
        children.append(item(Operations::LOCALE, "NAVIGATION_DRAWER_BLOCK_NAVIGATION_BUTTON_LOCALE",
                             Assets::navigationDrawerLanguageTexture));
    return block("NAVIGATION_DRAWER_BLOCK_NAVIGATION_TITLE", children);
}

QVariantMap NavigationDrawerBlocks::contacts()
{
    QVariantList children;
    // Franchises are not counted here, so their item appears only beside at least one of these
    // contacts.
    const bool any =
        !(Place::email().isEmpty() && Place::instagram().isEmpty() && Place::phone().isEmpty() &&
          Place::site().isEmpty() && Place::vk().isEmpty() && Place::fb().isEmpty() && Place::ok().isEmpty());
    if (!any)
        return block("NAVIGATION_DRAWER_BLOCK_CONTACTS_TITLE", children);
    // Appends to children by reference, so the order of the calls below is the order of the items
    // on screen.
    const auto add = [&children](bool when, const QString& operation, const QString& titleKey,
                                 const platform::Texture& icon) {
        if (when)
            children.append(item(operation, titleKey, icon));
    };
    add(!Place::site().isEmpty(), Operations::SITE, "NAVIGATION_DRAWER_BLOCK_CONTACTS_SITE",
        Assets::navigationDrawerSiteTexture);
    add(!Place::phone().isEmpty(), Operations::CALL, "NAVIGATION_DRAWER_BLOCK_CONTACTS_CALL",
        Assets::navigationDrawerPhoneTexture);
    add(!Place::email().isEmpty(), Operations::EMAIL, "NAVIGATION_DRAWER_BLOCK_CONTACTS_EMAIL",
        Assets::navigationDrawerEmailTexture);
    add(!Place::vk().isEmpty(), Operations::SOCIALS_VK, "NAVIGATION_DRAWER_BLOCK_CONTACTS_VK",
        Assets::navigationDrawerVkTexture);
    add(!Place::ok().isEmpty(), Operations::SOCIALS_OK, "NAVIGATION_DRAWER_BLOCK_CONTACTS_OK",
        Assets::aboutOkTexture);
    add(!Place::fb().isEmpty(), Operations::SOCIALS_FB, "NAVIGATION_DRAWER_BLOCK_CONTACTS_FB",
        Assets::aboutFbTexture);
    add(!Place::franchises().isEmpty(), Operations::FRANCHISE, "NAVIGATION_DRAWER_BLOCK_CONTACTS_FRANCHISE",
        Assets::navigationDrawerFranchiseTexture);
    add(!Place::instagram().isEmpty(), Operations::SOCIALS_INSTAGRAM,
        "NAVIGATION_DRAWER_BLOCK_CONTACTS_INSTAGRAM", Assets::navigationDrawerInstagramTexture);
    return block("NAVIGATION_DRAWER_BLOCK_CONTACTS_TITLE", children);
}

QVariantMap NavigationDrawerBlocks::about()
{
    // Every item of this block shares one icon.
    const platform::Texture& info = Assets::navigationDrawerInfoTexture;
    QVariantList children{item(Operations::APP, "NAVIGATION_DRAWER_BLOCK_ABOUT_BUTTON_APP", info)};
    if (Place::isEnabledConfidencePanel())
        children.append(
            item(Operations::OPEN_CONFIDENCE_POLICY, "navigation_drawer_block_confidence_title", info));
    // One setting brings in three items together: payment, return and confidence.
    if (Place::isEnabledPayInfo()) {
        children.append(item(Operations::PAY, "NAVIGATION_DRAWER_BLOCK_ABOUT_BUTTON_PAY", info));
        children.append(item(Operations::RETURN, "NAVIGATION_DRAWER_BLOCK_ABOUT_BUTTON_RETURN", info));
        children.append(
            item(Operations::CONFIDENCE, "NAVIGATION_DRAWER_BLOCK_ABOUT_BUTTON_CONFIDENCE", info));
    }
    children.append(item(Operations::FEEDBACK, "navigation_drawer_block_feedback_title", info));
    children.append(item(Operations::RATING, "navigation_drawer_block_rateapp_title", info));
    return block("NAVIGATION_DRAWER_BLOCK_ABOUT_TITLE", children);
}

QVariantMap NavigationDrawerBlocks::information()
{
    QVariantList children;
    const QJsonArray entries = Place::drawerInfo();
    // The counter runs over all entries, including those skipped for their type, so "index" is the
    // position in Place::drawerInfo() and not among the links shown. With a link, another type and
    // a link, the two items carry 0 and 2.
    for (int index = 0; index < entries.size(); ++index) {
        const QJsonObject entry = entries.at(index).toObject();
        if (entry.value("type").toString() != Constants::DRAWER_TYPE_LINK)
            continue;
        children.append(QVariantMap{
            {"operation", Operations::OPEN},
            {"title", LocaleManager::getTranslate(entry.value("title").toString())},
            {"icon", Place::getImageData(common::Loose::toText(entry.value("rc_preview"))).source},
            {"type", Constants::DRAWER_TYPE_LINK},
            {"source", entry.value("source").toString()},
            {"index", index}});
    }
    return block("navigation_drawer_block_info_title", children);
}

} // namespace app
