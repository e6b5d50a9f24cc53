#pragma once

#include "platform/engine/Image.h"
#include "platform/engine/TextureAtlas.h"
#include "theme/AtlasRegion.h"

#include <QImage>
#include <QList>
#include <QRectF>

namespace app {

// The theme's pictures: a static per atlas region (filled by every theme build, see init),
// the cart animation frames, scale-9 grids, and the functions that make the pictures screens
// need again and again. A function that gives an image makes a new one on every call: the
// caller owns it; the texture behind it belongs to the theme atlas.
class Assets
{
public:
    Assets() = delete;

    // App bar and screen frame.
    inline static AtlasRegion appbarBackTexture{"appbar_back"};
    inline static AtlasRegion appbarMenuTexture{"appbar_menu"};
    inline static AtlasRegion appbarClearTexture{"appbar_clear"};
    inline static AtlasRegion logoTexture{"logo"};
    inline static AtlasRegion circleTexture{"circle"};
    inline static AtlasRegion appbarBackgroundTexture{"background-header"};
    inline static AtlasRegion buttonHeaderQuietDownTexture{"button-header-quiet-down"};

    // Alerts, loading and choice screens.
    inline static AtlasRegion alertSuccessTexture{"alert_success"};
    inline static AtlasRegion alertErrorTexture{"alert_error"};
    inline static AtlasRegion loadErrorTexture{"load_error"};
    inline static AtlasRegion languageLogoTexture{"language_logo"};
    inline static AtlasRegion placesLogoTexture{"places_logo"};
    inline static AtlasRegion closeTexture{"close"};
    inline static AtlasRegion popupOrderReviewButtonIconClose{"popup_order_review_butoon_icon_close"};

    // Navigation drawer: the icons of its rows, its header picture, photo placeholder and logo.
    inline static AtlasRegion navigationDrawerHomeTexture{"navigation_drawer_home"};
    inline static AtlasRegion navigationDrawerCartTexture{"navigation_drawer_cart"};
    inline static AtlasRegion navigationDrawerDeliveryTexture{"navigation_drawer_delivery"};
    inline static AtlasRegion navigationDrawerAddressesTexture{"navigation_drawer_address"};
    inline static AtlasRegion navigationDrawerOrdersTexture{"navigation_drawer_orders"};
    inline static AtlasRegion navigationDrawerFavoritesTexture{"navigation_drawer_favorites"};
    inline static AtlasRegion navigationDrawerProfileTexture{"navigation_drawer_profile"};
    inline static AtlasRegion navigationDrawerLanguageTexture{"navigation_drawer_language"};
    inline static AtlasRegion navigationDrawerInfoTexture{"navigation_drawer_info"};
    inline static AtlasRegion navigationDrawerFranchiseTexture{"navigation_drawer_franchise"};
    inline static AtlasRegion navigationDrawerPhoneTexture{"navigation_drawer_phone"};
    inline static AtlasRegion navigationDrawerEmailTexture{"navigation_drawer_email"};
    inline static AtlasRegion navigationDrawerSiteTexture{"navigation_drawer_site"};
    inline static AtlasRegion navigationDrawerVkTexture{"navigation_drawer_vk"};
    inline static AtlasRegion navigationDrawerInstagramTexture{"navigation_drawer_instagram"};
    inline static AtlasRegion navigationDrawerHeaderTexture{"navigation_drawer_header_bg"};
    inline static AtlasRegion navigationDrawerPhotoTexture{"navigation_drawer_photo"};
    inline static AtlasRegion drawerLogoTexture{"drawer-logo"};

    // Restaurant information and news.
    inline static AtlasRegion aboutAddressTexture{"about_address"};
    inline static AtlasRegion aboutPhoneTexture{"about_phone"};
    inline static AtlasRegion aboutEmailTexture{"about_email"};
    inline static AtlasRegion aboutSiteTexture{"about_site"};
    inline static AtlasRegion aboutVkTexture{"about_vk"};
    inline static AtlasRegion aboutFbTexture{"about_fb"};
    inline static AtlasRegion aboutOkTexture{"about_ok"};
    inline static AtlasRegion aboutInstagramTexture{"about_instagram"};
    inline static AtlasRegion aboutAdditionalTexture{"about_additional"};
    inline static AtlasRegion arrowToBottomTexture{"arrow_to_bottom"};
    inline static AtlasRegion arrowToUpTexture{"arrow_to_up"};
    inline static AtlasRegion rendererMainAboutWorktimeTexture{"renderer_main_about_worktime_background"};
    inline static AtlasRegion newsTimeBackgroundTexture{"news_time_background"};
    inline static AtlasRegion newsTimeClockTexture{"news_time_clock"};

    // Menu and products.
    inline static AtlasRegion defaultTexture{"default_image"};
    inline static AtlasRegion plusTexture{"plus"};
    inline static AtlasRegion minusTexture{"minus"};
    inline static AtlasRegion rendererProductMenuOldPriceTexture{"renderer_menu_product_old_price"};
    inline static AtlasRegion productDescriptionTexture{"product_description"};
    inline static AtlasRegion productWeightTexture{"product_weight"};
    inline static AtlasRegion productValueTexture{"product_values"};
    inline static AtlasRegion productFavoriteTexture{"product_favorite"};
    inline static AtlasRegion productFavoriteSelectedTexture{"product_favorite_selected"};
    inline static AtlasRegion emptyMenuTexture{"empty_menu"};

    // Cart, check and payment.
    inline static AtlasRegion emptyCart{"empty_cart"};
    inline static AtlasRegion checkBackgroundTexture{"check_background"};
    inline static AtlasRegion dottedLineTexture{"dotted_line"};
    inline static AtlasRegion checkPresentTexture{"check_present"};
    inline static AtlasRegion payMoneyTexture{"pay_money"};
    inline static AtlasRegion payCardTexture{"pay_card"};
    inline static AtlasRegion payOnlineTexture{"pay_online"};
    inline static AtlasRegion loyaltyStepsPresentIconTexture{"loyalty_steps_present_icon"};
    inline static AtlasRegion loyaltyStepsPresentButtonTexture{"loyalty_steps_present_button"};
    inline static AtlasRegion loyaltyStepsCheckIconTexture{"loyalty_steps_check_icon"};
    inline static AtlasRegion loyaltyStepsPopupBackgroundTexture{"loyalty_steps_popup_background"};

    // Ordering and delivery.
    inline static AtlasRegion deliveryCourierTexture{"delivery_courier"};
    inline static AtlasRegion deliverySelfTexture{"delivery_self"};
    inline static AtlasRegion deliveryRestaurantTexture{"delivery_restaurant"};
    inline static AtlasRegion orderPersonalTexture{"order_personal"};
    inline static AtlasRegion orderAddressTexture{"order_address"};
    inline static AtlasRegion orderTimeTexture{"order_time"};
    inline static AtlasRegion orderPersonsTexture{"order_persons"};
    inline static AtlasRegion orderAdditionalTexture{"order_additional"};
    inline static AtlasRegion orderConfidenceTexture{"order_confidence"};
    inline static AtlasRegion orderButtonAddressTexture{"order_button_address"};
    inline static AtlasRegion buttonOrderSelfTimeUpTexture{"button-order-self-time-up"};
    inline static AtlasRegion buttonOrderSelfTimeSelectedTexture{"button-order-self-time-selected"};
    inline static AtlasRegion buttonOrderSelfTimeDisabledTexture{"button-order-self-time-disabled"};
    inline static AtlasRegion mapMarkerTexture{"screen-delivery-point-map-mark"};
    inline static AtlasRegion mapMarkerSelectedTexture{"screen-delivery-point-map-mark-selected"};
    inline static AtlasRegion rendererDeliveryPointDistanceTexture{"screen-delivery-point-distance"};
    inline static AtlasRegion mapPlusTexture{"button-icon-zoom-in"};
    inline static AtlasRegion mapMinusTexture{"button-icon-zoom-out"};
    inline static AtlasRegion googleMarkTexture{"google_mark"};
    inline static AtlasRegion googleMarkSelectedTexture{"google_mark_selected"};
    inline static AtlasRegion screenOrderDetailsReviewTexture{"screen-order-details-review"};
    inline static AtlasRegion orderReviewStars{"order_review_stars"};

    // Profile.
    inline static AtlasRegion profilePersonTexture{"profile_person"};
    inline static AtlasRegion profilePhoneTexture{"profile_phone"};
    inline static AtlasRegion profileCalendarTexture{"profile_calendar"};
    inline static AtlasRegion profileCodeTexture{"profile_code"};
    inline static AtlasRegion profileDeleteTexture{"profile_delete"};
    inline static AtlasRegion profileOrdersTexture{"profile_orders"};
    inline static AtlasRegion profileFavoriteTexture{"profile_favorites"};
    inline static AtlasRegion profileMarkTexture{"profile_mark"};
    inline static AtlasRegion profileRankNameTexture{"profile_rank_name"};
    inline static AtlasRegion profileRankDiscountTexture{"profile_rank_discount"};
    inline static AtlasRegion profileRankTimeTexture{"profile_rank_time"};
    inline static AtlasRegion editTexture{"edit"};
    inline static AtlasRegion arrowToRightTexture{"arrow_to_right"};
    inline static AtlasRegion emptyOrders{"empty_orders"};
    inline static AtlasRegion emptyAddresses{"empty_addresses"};
    inline static AtlasRegion emptyFavoritesTexture{"empty_favorites"};

    // Loyalty programme.
    inline static AtlasRegion loyaltyCurrencyTexture{"bonus_currency"};
    inline static AtlasRegion loyaltyBackgroundTexture{"bonus_background"};
    inline static AtlasRegion loyaltyQrTexture{"bonus_qr"};
    inline static AtlasRegion loyaltyPromoTexture{"bonus_promo"};
    inline static AtlasRegion loyaltyPlusCurrencyTexture{"plus_bonus"};
    inline static AtlasRegion loyaltyMinusCurrencyTexture{"minus_bonus"};
    inline static AtlasRegion loyaltyBirthdayTexture{"loyalty_birthday"};
    inline static AtlasRegion loyaltyHistoryCardChangeTexture{"loyalty_history_cardchange"};
    inline static AtlasRegion loyaltyHistoryFirstBuyTexture{"loyalty_history_firstbuy"};
    inline static AtlasRegion loyaltyHistoryInviteTexture{"loyalty_history_invite"};
    inline static AtlasRegion loyaltyHistoryOrderTexture{"loyalty_history_order"};
    inline static AtlasRegion loyaltyHistoryPromoTexture{"loyalty_history_promo"};
    inline static AtlasRegion loyaltyHistoryRegisterTexture{"loyalty_history_register"};
    inline static AtlasRegion loyaltyHistorySellTexture{"loyalty_history_sell"};
    inline static AtlasRegion loyaltyHistoryNetworksTexture{"loyalty_history_share"};
    inline static AtlasRegion emptyLoyalties{"empty_loyalties"};
    inline static AtlasRegion shareSmsTexture{"share_phone"};
    inline static AtlasRegion shareEmailTexture{"share_email"};
    inline static AtlasRegion shareFbTexture{"share_fb"};
    inline static AtlasRegion shareOkTexture{"share_ok"};
    inline static AtlasRegion shareVkTexture{"share_vk"};

    // Control skins of the app's styles and a few renderers.
    inline static AtlasRegion quadTexture{"quad"};
    inline static AtlasRegion shadowZ1Texture{"shadow_z1"};
    inline static AtlasRegion labelLinkTexture{"label_link"};
    inline static AtlasRegion buttonGrayQuietDownTexture{"button-gray-quiet-down"};
    inline static AtlasRegion buttonBlackUpTexture{"button_black_up"};
    inline static AtlasRegion buttonWhiteUpTexture{"button-white-up"};
    inline static AtlasRegion buttonWhiteDownTexture{"button-white-down"};
    inline static AtlasRegion buttonToggleUpTexture{"button_toggle"};
    inline static AtlasRegion buttonToggleDownTexture{"button_toggle_down"};
    inline static AtlasRegion tabBottomUpTexture{"tab-bottom-up"};
    inline static AtlasRegion textAreaUpTexture{"text-area-up"};
    inline static AtlasRegion textAreaFocusedTexture{"text-area-focused"};
    inline static AtlasRegion textAreaErrorTexture{"text-area-error"};
    inline static AtlasRegion textInputErrorTexture{"text-input-error"};

    // How far a card's shadow reaches past the card on each side.
    static constexpr int PX_SHADOW_Z1 = 3;
    static constexpr QRectF sgButtonOrderSelfTime{5, 5, 5, 5};
    static constexpr QRectF sgQuad{1, 1, 2, 2};
    static constexpr QRectF SHADOW_Z1_SCALE_GRID{5, 5, 10, 10};
    static constexpr QRectF NEWS_TIME_BACKGROUND_SCALE_GRID{1, 19, 4, 4};
    static constexpr QRectF LABEL_LINK_SCALE_GRID{2, 2, 4, 4};
    static constexpr QRectF sg_rendererMainAboutWorktime{5, 5, 10, 10};

    // Takes every region above and the cart frames from the atlas. A region the atlas lacks
    // leaves its static null: whoever shows it shows nothing.
    static void init(const platform::TextureAtlas& atlas);
    // The regions of every static above.
    static QStringList regionNames();

    // The frames "animation_cart_..." of the app-bar cart, in plain order of their names.
    static const QList<platform::Texture>& cartAnimationTextures();
    // The map provider's attribution, which the app carries (one pixel per point), made on
    // first use and kept.
    static const platform::Texture& poweredByGoogleTexture();

    // A solid rectangle of the quad region in the colour and opacity; at opacity 0 it is not
    // drawn and still takes touches.
    static platform::Image* getQuad(QRgb color = 0xffffff, qreal alpha = 1);
    // A line: getQuad in the colour, its height and width set where they are not 0.
    static platform::Image* separator(QRgb color, qreal height, qreal width = 0);
    // An untinted quad of the size, stretched along sgQuad.
    static platform::Image* background(qreal width = 16, qreal height = 16);
    // The bubble of the loyalty-steps hint.
    static platform::Image* getStepsQuad();
    static platform::Image* shadow();
    static platform::Image* newsTimeBackground();
    static platform::Image* rendererMainAboutWorktime();
    static platform::Image* labelLink();
    // The picture of a receiving type (DeliveryType), null for any other value.
    static platform::Texture getDeliveryTexture(int value);

    // The busy-indicator frames "loader_..." the app carries, made on first use and kept.
    static const platform::TextureAtlas& loaderAtlas();
    // A new copy of the start-up splash picture.
    static QImage loadBackgroundBitmap();

    // The theme's full-screen background. The first picture makes backgroundTexture; a later one
    // goes into it in place, fitted to its size, so every holder of the texture shows it.
    static void setBackgroundBitmapData(const QImage& picture);
    static const platform::Texture& backgroundTexture();
};

} // namespace app
