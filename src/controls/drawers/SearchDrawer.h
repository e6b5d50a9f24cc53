#pragma once

#include "common/controls/popups/BasePopup.h"

#include <QJsonArray>
#include <QPointer>

namespace common {
class Input;
}
namespace platform {
class Event;
class Label;
class List;
} // namespace platform

namespace app {

// The searchable choice list that slides in from the right edge over a dark veil: a title, a
// search field and the entries (DefaultDrawerRenderer rows). Typing keeps the entries whose
// "name" holds the search text, case aside. It knows nothing of what it lists: a chosen entry
// is reported as {operation: the key, screen: "searchDrawer", item, parent} and the drawer
// slides out; whatever closes it (a choice, a tap on the veil, the back key) it reports
// {operation: "DESTROY", screen: "searchDrawer", parent} once it has gone.
class SearchDrawer : public common::BasePopup
{
    Q_OBJECT
public:
    static constexpr qreal EDGE = 16;
    static constexpr int MAX_SEARCH_CHARS = 30;
    static constexpr double SLIDE_SECONDS = 0.3;

    // Shows the drawer. Entries carry every member through untouched; the title is shown as it
    // is; the parent (the field that opened the drawer) travels with every report.
    SearchDrawer(const QJsonArray& arr, const QString& key, const QString& title,
                 platform::DisplayObject* parent = nullptr);

    const QString& key() const { return mKey; }
    platform::Label* titleLabel() const { return mTitle; }
    common::Input* searchField() const { return mInput; }
    platform::List* list() const { return mList; }
    // The entries the list shows now.
    QJsonArray shownEntries() const;

    // Shows the entries that the search text lets through.
    void commitData();

protected:
    void initialize() override;
    void closing() override;
    QVariantMap reportFields() const override;

private:
    void list_triggeredHandler(platform::Event& event);
    qreal stageWidth() const;

    QJsonArray mArr;
    QString mKey;
    QString mTitleText;
    QPointer<platform::DisplayObject> mParent;
    platform::Label* mTitle = nullptr;
    common::Input* mInput = nullptr;
    platform::List* mList = nullptr;
};

} // namespace app
