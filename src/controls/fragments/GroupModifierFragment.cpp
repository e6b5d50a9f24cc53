/*
 * Builds an option for each product of a modifier group and keeps the choice within the group's
 * limit. setData adds a record per option to the shared mRecords, and the amounts in those records
 * are the only count of what is chosen. A change of an option runs optionChanged, which settles
 * the selection, updates the plus buttons and then sends the group's own CHANGE.
 */
#include "controls/fragments/GroupModifierFragment.h"

#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/SimpleModifier.h"
#include "data/Place.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"
#include "values/Operations.h"

#include <QJsonArray>

#include <algorithm>

namespace app {

using common::Loose;

namespace {
constexpr qreal SIDE = 16;
constexpr qreal TITLE_TOP = 12;
} // namespace

// The records are held by reference, so their owner must outlive this fragment.
GroupModifierFragment::GroupModifierFragment(ModifierOptions& records)
    : mRecords(records), mTitle(new platform::Label), mSeparator(Assets::separator(0, 1))
{
    setBackgroundSkin(Assets::getQuad(0xffffff, TINT_ALPHA));
    setLayout(common::VerticalLayoutBuilder()
                  .setPaddingTop(TITLE_TOP)
                  .setHorizontalAlign(platform::HorizontalAlign::Justify)
                  .build());
    mTitle->setStyleName(AppTheme::STYLE_LABEL_REGULAR_BOLD);
    mTitle->setWordWrap(true);
    mTitle->setPaddings(QMarginsF(SIDE, 0, SIDE, 0));
    addChild(mTitle);
    addChild(mSeparator);
    setIsVisibleSep(false);
}

void GroupModifierFragment::setData(const QJsonObject& entry)
{
    mData = entry;
    // The entry carries the id and the limits; the name and the product ids come from the category
    // record in Place.
    mSection = Place::getItem(Loose::toText(entry.value("id")), Place::CATEGORY_TYPE).toObject();
    for (SimpleModifier* option : std::as_const(mOptions))
        removeChild(option, true);
    mOptions.clear();

    const bool required = Loose::isTruthy(entry.value("required"));
    // The cast relies on the constructor having set an Image as the background skin; a skin of
    // another type would break it.
    static_cast<platform::Image*>(backgroundSkin())
        ->setColor(AppTheme::color(required ? ColorName::primary : ColorName::white));
    mSeparator->setColor(AppTheme::color(required ? ColorName::primary : ColorName::gray));
    mTitle->setText(common::LocaleManager::getTranslate(mSection.value("name").toString()));

    const int groupMax = Loose::toInt(entry.value("maxAmount"));
    for (const QJsonValue id : mSection.value("elementsAsArray").toArray()) {
        const QJsonValue product = Place::getItem(Loose::toText(id), Place::PRODUCT_TYPE);
        // An id without a product record gets no option.
        if (!product.isObject())
            continue;
        // The option is given the address of this element, so the container must not move its
        // elements as it grows.
        ModifierOption& record = mRecords.emplace_back();
        record.id = Loose::toText(product["id"]);
        record.name = Loose::toText(product["name"]);
        record.price = product["price"];
        record.maxAmount = groupMax;
        auto* option = new SimpleModifier;
        option->setData(&record);
        option->addEventListener(platform::Event::CHANGE, this, [this, option](platform::Event& event) {
            optionChanged(option, event.data().toString());
        });
        // Inserted just before the last child, the separator. With only the title and separator
        // present the first option goes to index 1, the next to 2, so the options keep the
        // section's order.
        addChildAt(option, numChildren() - 1);
        mOptions.append(option);
    }
}

void GroupModifierFragment::setIsVisibleSep(bool visible)
{
    mSeparator->setVisible(visible);
    mSeparator->setIncludeInLayout(visible);
}

int GroupModifierFragment::isNotEnough() const
{
    // With a minAmount of 2 and one chosen the result is 1; at or above the minimum it is 0.
    return std::max(0, Loose::toInt(mData.value("minAmount")) - total());
}

QString GroupModifierFragment::nameKey() const
{
    return mSection.value("name").toString();
}

void GroupModifierFragment::optionChanged(SimpleModifier* option, const QString& change)
{
    if (change == Operations::CLEAR) {
        option->setSelected(false);
    } else if (change == Operations::SET && maxAmount() == 1) {
        // A group of one moves its choice.
        for (SimpleModifier* other : std::as_const(mOptions))
            if (other != option)
                other->setSelected(false);
        option->setSelected(true);
    }
    // Counted only after the selection above is settled, since total() reads the amounts. With a
    // maximum of 3 and amounts of 2 and 1 every plus button goes off; once the total falls to 2,
    // those below their own limit come back on. A maximum of 0 never counts as full.
    const int max = maxAmount();
    const bool full = max > 0 && total() >= max;
    for (SimpleModifier* each : std::as_const(mOptions)) {
        if (full)
            each->setIsEnabledPlus(false);
        else if (each->data()->amount < each->data()->maxAmount)
            each->setIsEnabledPlus(true);
    }
    // Sent last, so that a listener asking isNotEnough() sees the settled amounts.
    dispatchEventWith(platform::Event::CHANGE);
}

int GroupModifierFragment::total() const
{
    int sum = 0;
    for (const SimpleModifier* option : mOptions)
        sum += option->data()->amount;
    return sum;
}

int GroupModifierFragment::maxAmount() const
{
    return Loose::toInt(mData.value("maxAmount"));
}

} // namespace app
