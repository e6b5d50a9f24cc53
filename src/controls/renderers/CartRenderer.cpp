/*
 * Shows one cart line and writes amount changes back to the cart. A fill keeps the line in mLine,
 * reads the current amount and price from the cart and lays the row out by hand. A stepper change,
 * or the add button that stands in for it at 0, goes through stepper_changeHandler, which updates
 * the controls, writes to the cart and then tells the list. mLine links the two directions: the
 * handler takes from it which line to write.
 */
#include "controls/renderers/CartRenderer.h"

#include "common/controls/ClStepper.h"
#include "common/events/CustomEvent.h"
#include "common/utils/Device.h"
#include "common/utils/Loose.h"
#include "common/utils/To.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/MenuPicture.h"
#include "data/Cart.h"
#include "data/Place.h"
#include "models/MenuTileItem.h"
#include "models/VariantName.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/ListBase.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"
#include "values/Operations.h"
#include "values/Patterns.h"

#include <algorithm>

namespace app {

using common::LocaleManager;
using common::Loose;

namespace {

constexpr qreal EDGE = 8;
constexpr qreal SIDE = 16;
constexpr qreal BOTTOM_BLOCK = 56;
constexpr qreal CONTROL_HEIGHT = 40;
constexpr qreal MARK = 16;
constexpr qreal MARK_GAP = 4;

// Returns the height a label takes at the given width, after dropping its former height. Empty
// text counts as 0, so an absent text takes no room in the row.
qreal measured(platform::Label* label, qreal width)
{
    label->setWidth(width);
    label->resetHeight();
    label->validate();
    return label->text().isEmpty() ? 0 : label->height();
}

} // namespace

CartRenderer::CartRenderer()
    : mPicture(new MenuPicture), mName(new platform::Label), mModifiers(new platform::Label),
      mPrice(new platform::Label), mPointsMark(new platform::Image(Assets::loyaltyCurrencyTexture)),
      mStepper(new common::ClStepper), mOverlay(Assets::getQuad(0xffffff, 0.5)),
      mAddButton(new platform::Button)
{
    addChild(mPicture);
    mName->setStyleName(AppTheme::STYLE_LABEL_TITLE);
    mName->setWordWrap(true);
    addChild(mName);
    mModifiers->setStyleName(AppTheme::STYLE_LABEL_REGULAR_GRAY);
    mModifiers->setWordWrap(true);
    addChild(mModifiers);
    mPrice->setStyleName(AppTheme::STYLE_LABEL_REGULAR_PRICE);
    addChild(mPrice);
    mPointsMark->setSize(MARK, MARK);
    mPointsMark->setColor(AppTheme::color(ColorName::primary));
    addChild(mPointsMark);
    // The stepper must be able to reach 0, because that is the amount at which the add button and
    // the overlay replace it.
    mStepper->setMinAmount(0);
    mStepper->setMaxAmount(MAX_AMOUNT);
    mStepper->setStep(1);
    mStepper->setHeight(CONTROL_HEIGHT);
    mStepper->addEventListener(platform::Event::CHANGE, this,
                               [this](platform::Event&) { stepper_changeHandler(); });
    addChild(mStepper);
    // Added after the picture, texts and stepper so that it lies over them, and before the add
    // button so that the button stays clear of the veil.
    addChild(mOverlay);
    mAddButton->setStyleName(AppTheme::STYLE_BUTTON_PRIMARY);
    mAddButton->setHeight(CONTROL_HEIGHT);
    mAddButton->addEventListener(platform::Event::TRIGGERED, this,
                                 [this](platform::Event&) { this_triggeredHandler(); });
    addChild(mAddButton);
}

// The base keeps the list first; placeParts and the change handler later reach it through owner().
void CartRenderer::setOwner(platform::ListBase* owner)
{
    LayoutGroupListItemRenderer::setOwner(owner);
    mPicture->followList(owner);
}

// Builds the text from the cart's items of the set, with names looked up among the products. An
// empty set key gives an empty text.
QString CartRenderer::modifiersText(const QString& modifiersId)
{
    if (modifiersId.isEmpty())
        return QString();
    QList<QJsonObject> items;
    for (const QJsonValue& item : Cart::getModifiers(modifiersId))
        items.append(item.toObject());
    // Ids are compared as numbers, so 9 comes before 10, which a text comparison would reverse.
    // Items with equal ids keep the cart's order.
    std::stable_sort(items.begin(), items.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return Loose::toReal(a.value("id")) < Loose::toReal(b.value("id"));
    });
    const QString pattern = LocaleManager::getTranslate(QStringLiteral("RENDERER_CART_MODIFIER"));
    QString text;
    for (const QJsonObject& item : items) {
        const QString name =
            Loose::textOrEmpty(Place::getItem(Loose::toText(item.value("id")), Place::PRODUCT_TYPE)["name"]);
        text += Patterns::replaceFirst(
            Patterns::replaceFirst(pattern, Patterns::NAME, LocaleManager::getTranslate(name)),
            Patterns::AMOUNT, QString::number(Loose::toInt(item.value("amount"))));
    }
    // Removes exactly one character, so the translated pattern has to end in a separator of one
    // character. On an empty text it does nothing.
    text.chop(1);
    return text;
}

// Data that is not a CartObject leaves the row untouched. The amount held in the line itself is
// not shown: the cart is asked by id and set key. A present shows its own price as a plain number
// beside the points mark, other lines the cart's price as money. The layout comes last, because it
// depends on the texts and on which parts are visible.
void CartRenderer::commitData()
{
    if (!data().canConvert<CartObject>())
        return;
    mLine = data().value<CartObject>();
    const ProductObject product = Place::getProductById(mLine.id);
    const common::ImageModel preview = Place::getImageData(product.preview);
    mPicture->setPicture(preview, MenuPicture::Placeholder::WhileLoadingOrAbsent);
    // The picture fills its square, cropped; the default one in place of none shows whole.
    mPicture->setScaleMode(preview.source.isEmpty() ? MenuPicture::ScaleMode::Fit
                                                    : MenuPicture::ScaleMode::Cover);
    const QString name = LocaleManager::getTranslate(product.name);
    mName->setText(Place::isEnabledMultiple() ? VariantName::joined(name) : name);
    mModifiers->setText(modifiersText(mLine.modifiersId));
    mModifiers->setVisible(!mModifiers->text().isEmpty());
    mPointsMark->setVisible(mLine.isPresent);
    if (mLine.isPresent)
        mPrice->setText(Loose::toText(mLine.price));
    else
        mPrice->setText(MenuTileItem::money(Cart::getPriceOf(mLine.id, mLine.modifiersId)));
    const int amount = Cart::getAmountOf(mLine.id, mLine.modifiersId);
    mStepper->setAmount(amount);
    showAmount(amount);
    mAddButton->setLabel(LocaleManager::getTranslate(QStringLiteral("RENDERER_CART_BUTTON")));
    placeParts();
}

// Keeps stepper and add button exclusive: above 0 the stepper shows, at 0 or below the button and
// the overlay do.
void CartRenderer::showAmount(int amount)
{
    mStepper->setVisible(amount > 0);
    mAddButton->setVisible(amount <= 0);
    mOverlay->setVisible(amount <= 0);
}

// In a list 360 wide the text column starts at 104 and is 240 wide. A name 20 high without
// modifiers needs 8 + 20 + 56 = 84, so the minimum of 88 holds; modifiers 32 high raise the row to
// 116. The controls then start at 68 with their middle at 88, and a present's price moves from 104
// to 124 to make room for the mark.
void CartRenderer::placeParts()
{
    // A row without a list, or in a list that has no width yet, falls back to the stage's width.
    const qreal width = owner() && owner()->width() > 0 ? owner()->width() : common::Device::stageWidth();
    mPicture->setPos(SIDE, EDGE);
    mPicture->setSize(PICTURE, PICTURE);
    const qreal left = SIDE + PICTURE + SIDE;
    const qreal column = std::max<qreal>(0, width - left - SIDE);
    mName->setPos(left, EDGE);
    const qreal nameHeight = measured(mName, column);
    mModifiers->setPos(left, EDGE + nameHeight);
    const qreal modifiersHeight = mModifiers->isVisible() ? measured(mModifiers, column) : 0;
    const qreal height = std::max(MIN_HEIGHT, EDGE + nameHeight + modifiersHeight + BOTTOM_BLOCK);
    setSize(width, height);

    const qreal controlTop = height - EDGE - CONTROL_HEIGHT;
    // Stepper and button are aligned by their right edge, so each is validated before its width is
    // read.
    mStepper->validate();
    mStepper->setPos(width - SIDE - mStepper->width(), controlTop);
    mAddButton->validate();
    mAddButton->setPos(width - SIDE - mAddButton->width(), controlTop);
    mPrice->validate();
    const qreal middle = controlTop + CONTROL_HEIGHT / 2;
    qreal priceLeft = left;
    if (mLine.isPresent) {
        mPointsMark->setPos(left, middle - MARK / 2);
        priceLeft += MARK + MARK_GAP;
    }
    mPrice->setPos(priceLeft, middle - mPrice->height() / 2);
    mOverlay->setPos(0, 0);
    mOverlay->setSize(width, height);
}

// A present is written as a fresh object with its flag and the new amount, without a set key.
void CartRenderer::stepper_changeHandler()
{
    const int amount = mStepper->amount();
    showAmount(amount);
    if (mLine.isPresent) {
        CartObject present(QJsonObject{{"id", mLine.id}, {"price", mLine.price}, {"isPresent", true}});
        present.amount = amount;
        Cart::setPresent(present);
    } else {
        CartObject line(
            QJsonObject{{"id", mLine.id}, {"price", mLine.price}, {"modifiersId", mLine.modifiersId}});
        // A line with a set changes by the difference; one without is replaced.
        line.amount =
            mLine.modifiersId.isEmpty() ? amount : amount - Cart::getAmountOf(mLine.id, mLine.modifiersId);
        Cart::setProduct(line);
    }
    // Sent after the cart is written, so a listener that reads the cart finds the new amount. A
    // row without a list still writes but tells nobody.
    if (owner())
        owner()->dispatchEventWith(common::CustomEvent::EVENT, false,
                                   QVariantMap{{QStringLiteral("operation"), Operations::UPDATE}});
}

// Takes the same path as a stepper change, so the line's return to 1 is also written and reported.
void CartRenderer::this_triggeredHandler()
{
    mStepper->setAmount(1);
    stepper_changeHandler();
}

} // namespace app
