#pragma once

#include "common/controls/popups/BusyLoaderSink.h"
#include "platform/toolkit/LayoutGroup.h"

#include <functional>

namespace platform {
class Label;
}

namespace common {

// The modal busy box, one for the whole run: while any request that the guest waits for is
// pending it lies centred over a black veil with a spinner and the text of the oldest one
// (the translation of "LOADER_" + service + "_" + method). When the last request goes, it
// fades out in 0.2 s and leaves the pop-up layer, unless a new request came meanwhile; the
// next request shows the same box again. It has no hide(), takes no back key and reports
// nothing.
class ClBusyLoader : public platform::LayoutGroup, public BusyLoaderSink
{
    Q_OBJECT
public:
    static inline const QString STYLE_LABEL_BUSY_LOADER = QStringLiteral("style-label-busy-loader");
    static constexpr double FADE_IN_SECONDS = 0.1;
    static constexpr double FADE_OUT_SECONDS = 0.2;

    using SpinnerFactory = std::function<platform::DisplayObject*()>;

    // The spinner is made at the build (the app's ClIndicator); without a factory, none.
    explicit ClBusyLoader(SpinnerFactory spinnerFactory = {});

    void request(const RequestPtr& request) override;
    void removeRequestById(const QString& uid) override;
    // Oldest first.
    const QList<RequestPtr>& requests() const { return mRequests; }
    bool isBuilt() const { return mBuilt; }
    platform::Label* label() const { return mLabel; }

    // Shows the oldest request, or fades the box out when there is none.
    void commitData();

protected:
    void initialize() override;

private:
    void leaveWhenStillIdle();
    bool isShowing() const;

    SpinnerFactory mSpinnerFactory;
    QList<RequestPtr> mRequests;
    QPointer<platform::DisplayObject> mVeil;
    platform::Label* mLabel = nullptr;
    bool mBuilt = false;
};

} // namespace common
