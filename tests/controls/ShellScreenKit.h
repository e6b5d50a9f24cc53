#pragma once

#include "platform/engine/Stage.h"
#include "support/DisplayTree.h"
#include "support/OffscreenStage.h"
#include "theme/AppTheme.h"

#include <QList>
#include <QVariantMap>

#include <memory>

#include "platform/engine/DisplayObject.h"

// A phone stage (360x640 unless told) under the app's built-in theme with the built-in texts in
// one locale, for the tests of the shell's screens and pop-ups. It keeps every operation event
// that the objects it hears send.
class ShellScreenKit
{
public:
    explicit ShellScreenKit(const QString& locale = QStringLiteral("en_US"),
                            const QSizeF& stageSize = QSizeF(platform::Stage::DEFAULT_WIDTH,
                                                             platform::Stage::DEFAULT_HEIGHT));
    ~ShellScreenKit();

    // Puts the object on the stage and hears its operation events.
    template <class T> T* show(T* object)
    {
        stage.add(object);
        hear(object);
        stage.validate();
        return object;
    }
    void hear(platform::DisplayObject* object);
    // The operations heard, in order.
    QStringList operations() const;
    // The texts of the toasts on the stage now, oldest first.
    QStringList toasts();

    testkit::OffscreenStage stage;
    std::unique_ptr<app::AppTheme> theme;
    QList<QVariantMap> events;
};

using testkit::below;
