/*
 * Keeps a process-wide table from screen id to maker function, which open() looks up and calls.
 */
#include "controls/popups/PopupFactories.h"

#include <QHash>

namespace app {

namespace {

// Created on first use, so it exists however early add() is called.
QHash<QString, PopupFactories::Maker>& makers()
{
    static QHash<QString, PopupFactories::Maker> registered;
    return registered;
}

} // namespace

// A second maker for the same id replaces the first.
void PopupFactories::add(const QString& screenId, Maker maker)
{
    makers().insert(screenId, std::move(maker));
}

platform::DisplayObject* PopupFactories::open(const QString& screenId, const QVariant& argument)
{
    const auto maker = makers().constFind(screenId);
    return maker == makers().cend() ? nullptr : (*maker)(argument);
}

void PopupFactories::reset()
{
    makers().clear();
}

} // namespace app
