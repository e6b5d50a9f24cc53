#pragma once

#include "platform/toolkit/Control.h"
#include "platform/toolkit/ScreenProperties.h"

#include <functional>

namespace testkit {

// A screen for navigator tests: filled with one colour and named by its id. It counts the
// instances alive, remembers whether its kept properties came before its build step, and may
// write into them while it is being disposed.
class TestScreen : public platform::Control, public platform::RestorableScreen
{
    Q_OBJECT
public:
    explicit TestScreen(const QString& id, QRgb color = 0x808080);
    ~TestScreen() override;

    static int alive();

    const QString& id() const { return mId; }
    bool isBuilt() const { return mBuilt; }
    const platform::ScreenProperties& restoredProperties() const { return mRestored; }
    bool restoredBeforeBuild() const { return mRestoredBeforeBuild; }
    void setRestoredProperties(const platform::ScreenProperties& properties) override;

    // Runs as the screen is disposed.
    void setOnDispose(std::function<void()> onDispose) { mOnDispose = std::move(onDispose); }
    void dispose() override;

    // A factory for a navigator: a new screen of that id and colour on every call.
    static std::function<platform::DisplayObject*()> factory(const QString& id, QRgb color = 0x808080);

protected:
    void initialize() override;
    void draw() override;

private:
    QString mId;
    QRgb mColor;
    bool mBuilt = false;
    bool mRestoredBeforeBuild = false;
    platform::ScreenProperties mRestored;
    std::function<void()> mOnDispose;
    platform::DisplayObject* mFill = nullptr;
};

} // namespace testkit
