/*
 * Offers the number of persons on a wheel and stores the chosen label in User. commitData() fills
 * an empty wheel with the CHANGE listener taken off and plans a delayed turn to the stored label;
 * later calls refresh the title, the mark and the panel's visibility. Turns of the wheel reach
 * User through spinner_changeHandler().
 */
#include "controls/fragments/OrderPersonsFragment.h"

#include "common/controls/layouts/HorizontalLayoutBuilder.h"
#include "common/utils/managers/LocaleManager.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/engine/DelayedCall.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/SpinnerList.h"
#include "platform/toolkit/layouts/LinearLayoutData.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"

namespace app {

OrderPersonsFragment::OrderPersonsFragment() : OrderPanelFragment(Assets::orderPersonsTexture) {}

void OrderPersonsFragment::build()
{
    auto* row = new platform::LayoutGroup;
    row->setLayout(common::HorizontalLayoutBuilder()
                       .setGap(GAP)
                       .setVerticalAlign(platform::VerticalAlign::Middle)
                       .build());
    column()->addChild(row);

    mMark = new platform::Label;
    mMark->setStyleName(AppTheme::STYLE_LABEL_REGULAR_PRIMARY);
    row->addChild(mMark);

    mSpinner = new platform::SpinnerList(Qt::Horizontal);
    mSpinner->setStyleName(AppTheme::STYLE_SPINNERLIST_HORIZONTAL);
    mSpinner->setHeight(AppTheme::HEIGHT_SPINNER_CELL);
    mSpinner->setLayoutData(std::make_shared<platform::LinearLayoutData>(100));
    row->addChild(mSpinner);
}

void OrderPersonsFragment::commitData()
{
    if (!isBuilt())
        return;
    // Taken off during the fill: otherwise selecting index 0 could store the blank label over the
    // earlier number before it is read below. It also keeps repeated calls from piling up
    // listeners.
    mSpinner->removeEventListeners(platform::Event::CHANGE, this);
    setTitleText(common::LocaleManager::getTranslate(QStringLiteral("FRAGMENT_ORDER_PERSONS_PANEL_TITLE")));
    mMark->setText(Place::isRequiredOrderPersons() ? QStringLiteral("*") : QString());
    // A wheel that has its labels is left alone, so later calls keep the position the guest turned
    // it to.
    if (!mSpinner->dataProvider() || mSpinner->dataProvider()->length() == 0) {
        QVariantList labels;
        for (const QString& label : LABELS)
            labels.append(QVariantMap{{QStringLiteral("label"), label}});
        mSpinner->setDataProvider(std::make_shared<platform::ListCollection>(labels));
        mSpinner->setSelectedIndex(0);
        // The blank label needs no turn: the wheel rests there.
        const int chosen = int(LABELS.indexOf(User::orderPersons()));
        // Labels sit at the index they name: "3" gives 3 and "10+" gives 10. The blank label gives
        // 0 and an unknown text -1, and neither plans a turn.
        if (chosen > 0)
            mRestore = platform::DelayedCall::after(this, RESTORE_SECONDS,
                                                    [this, chosen] { setPersonsListIndex(chosen); });
    }
    mSpinner->addEventListener(platform::Event::CHANGE, this,
                               [this](platform::Event&) { spinner_changeHandler(); });
    showIf(this, Place::isEnabledOrderPersons());
}

void OrderPersonsFragment::setPersonsListIndex(int index)
{
    // Indexes 0 to 10 are accepted; any other index, or a call before the build, leaves the wheel
    // where it is.
    if (mSpinner && index >= 0 && index < LABELS.size())
        mSpinner->setSelectedIndex(index);
}

void OrderPersonsFragment::spinner_changeHandler()
{
    const int index = mSpinner->selectedIndex();
    // An index outside the labels, such as -1 for no selection, leaves the stored value untouched.
    if (index >= 0 && index < LABELS.size())
        User::setOrderPersons(LABELS.at(index));
}

} // namespace app
