#pragma once

#include "controls/fragments/CheckPanelFragment.h"

#include <QJsonArray>

namespace app {

class CheckWarningRenderer;

// The check's notices for the guest, one row each under "SCREEN_CHECK_WARNING_TITLE", the
// description shown as the server sends it. Without notices the panel hides and takes no room.
class CheckWarningsFragment : public CheckPanelFragment
{
    Q_OBJECT
public:
    CheckWarningsFragment();

    void setData(const QJsonArray& warnings);
    const QList<CheckWarningRenderer*>& rows() const { return mRows; }

private:
    QList<CheckWarningRenderer*> mRows;
};

} // namespace app
