#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace app {

// The blocks of the navigation drawer for the guest, the settings and the active screen, in
// the order cabinet, navigation, contacts, about, information: each {header: the translated
// title, children: items}. An item is what a tap on it reports: {operation, title (translated),
// icon (a texture or a picture address)}, the delivery and place items with a "text" caption,
// the information links with {type "link", source, index}.
class NavigationDrawerBlocks
{
public:
    // The fixed title of the pick-up point item, the same in every locale.
    inline static const QString POINT_TITLE = QStringLiteral("Выбор точки самовывоза");

    NavigationDrawerBlocks() = delete;

    static QVariantList build(const QString& screen);

private:
    static QVariantMap cabinet();
    static QVariantMap navigation(const QString& screen);
    static QVariantMap contacts();
    static QVariantMap about();
    static QVariantMap information();
};

} // namespace app
