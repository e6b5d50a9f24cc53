/*
 * Rebuilds its rows from scratch at each setData and derives its own visibility from whether there
 * are any.
 */
#include "controls/fragments/CheckWarningsFragment.h"

#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/renderers/CheckWarningRenderer.h"
#include "platform/toolkit/Label.h"

namespace app {

CheckWarningsFragment::CheckWarningsFragment()
{
    // Each row carries its own title.
    titleLabel()->setVisible(false);
    // Taken out of the layout too, or the hidden title would still hold its room above the rows.
    titleLabel()->setIncludeInLayout(false);
    // An empty list hides the panel until notices arrive.
    setData({});
}

void CheckWarningsFragment::setData(const QJsonArray& warnings)
{
    for (auto it = mRows.crbegin(); it != mRows.crend(); ++it)
        removeChild(*it, true);
    // The removed rows must not stay reachable through rows().
    mRows.clear();
    const QString title = common::LocaleManager::getTranslate(QStringLiteral("SCREEN_CHECK_WARNING_TITLE"));
    for (const QJsonValue warning : warnings) {
        auto* row = new CheckWarningRenderer;
        row->setData(title, common::Loose::textOrEmpty(warning["description"]));
        addChild(row);
        mRows.append(row);
    }
    setVisible(!mRows.isEmpty());
    setIncludeInLayout(!mRows.isEmpty());
}

} // namespace app
