#pragma once

#include "controls/fragments/CardRowsSection.h"

#include <QJsonObject>

namespace app {

class MainLoyaltyInfoRenderer;

// The programme information of the loyalty tab: the account's {"title", "childrens": sections}
// as a titled card of sections that open and close. Absent without a section.
class MainLoyaltyInfoFragment : public CardRowsSection
{
    Q_OBJECT
public:
    explicit MainLoyaltyInfoFragment(qreal width);

    void setData(const QJsonObject& data);
    void commitData() override;

    MainLoyaltyInfoRenderer* row(int index) const;

protected:
    platform::DisplayObject* makeRow() override;

private:
    QJsonObject mData;
    bool mHasData = false;
};

} // namespace app
