/*
 * Sets up a stage with the app's theme and one locale's texts, records the events of the objects
 * it hears, and clears the shared state afterwards. The constructor sizes Device from the stage
 * and loads the texts before it creates the theme; the destructor removes open pop-ups first,
 * while stage and theme still exist.
 */
#include "ShellScreenKit.h"

#include "common/controls/popups/Toast.h"
#include "common/events/CustomEvent.h"
#include "common/utils/Device.h"
#include "common/utils/managers/LocaleManager.h"
#include "data/Cart.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/PopUpManager.h"
#include "theme/AppJson.h"

ShellScreenKit::ShellScreenKit(const QString& locale, const QSizeF& stageSize) : stage(stageSize)
{
    common::Device::initStage(int(stage.stage().width()), int(stage.stage().height()));
    common::LocaleManager::reset();
    app::AppJson::addTranslations();
    common::LocaleManager::setLocale(locale);
    theme = std::make_unique<app::AppTheme>();
}

ShellScreenKit::~ShellScreenKit()
{
    if (platform::PopUpManager* layer = platform::PopUpManager::forStage(&stage.stage()))
        for (platform::DisplayObject* popUp : layer->popUps())
            layer->removePopUp(popUp, true);
    theme.reset();
    app::AppTheme::reset();
    app::Place::reset();
    app::User::reset();
    app::Cart::reset();
    common::LocaleManager::reset();
    common::Device::reset();
}

void ShellScreenKit::hear(platform::DisplayObject* object)
{
    // The listener points back to this kit, so a heard object must not send events after the kit
    // is gone. Data that is not a map is kept as an empty one.
    object->addEventListener(common::CustomEvent::EVENT, object,
                             [this](platform::Event& event) { events.append(event.data().toMap()); });
}

QStringList ShellScreenKit::toasts()
{
    QStringList texts;
    if (platform::PopUpManager* layer = platform::PopUpManager::forStage(&stage.stage()))
        for (const common::Toast* toast : layer->popUpsOf<common::Toast>())
            texts.append(toast->bubble()->text());
    return texts;
}

QStringList ShellScreenKit::operations() const
{
    QStringList names;
    // An event without an operation adds an empty string, so the list stays in step with the
    // events.
    for (const QVariantMap& event : events)
        names.append(event.value("operation").toString());
    return names;
}
