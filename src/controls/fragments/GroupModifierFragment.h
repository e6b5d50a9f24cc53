#pragma once

#include "controls/components/ModifierRow.h"
#include "models/ModifierOption.h"

#include <QJsonObject>

namespace platform {
class Image;
class Label;
} // namespace platform

namespace app {

class SimpleModifier;

// The block of one modifier group: the group's title over a row per option of its section,
// in section order. The options share the group's minimum and maximum total: a full group
// refuses every increase, and a group of at most 1 moves its choice to the option tapped.
// A group maximum of 0 or none sets no group limit (each option still stops at NO_LIMIT).
// The records are made in the pop-up's store; an option whose product the menu lacks is
// left out. Sends CHANGE without data after every change of one of its options.
class GroupModifierFragment : public ModifierRow
{
    Q_OBJECT
public:
    static constexpr qreal TINT_ALPHA = 0.1;

    explicit GroupModifierFragment(ModifierOptions& records);

    const QJsonObject& data() const { return mData; }
    // The group entry of the modifier data ({id, required, minAmount, maxAmount}).
    void setData(const QJsonObject& entry);
    // The group's menu section.
    const QJsonObject& product() const { return mSection; }
    void setIsVisibleSep(bool visible);

    int isNotEnough() const override;
    QString nameKey() const override;

    platform::Label* titleLabel() const { return mTitle; }
    const QList<SimpleModifier*>& options() const { return mOptions; }

private:
    void optionChanged(SimpleModifier* option, const QString& change);
    int total() const;
    int maxAmount() const;

    ModifierOptions& mRecords;
    QJsonObject mData;
    QJsonObject mSection;
    platform::Label* mTitle;
    platform::Image* mSeparator;
    QList<SimpleModifier*> mOptions;
};

} // namespace app
