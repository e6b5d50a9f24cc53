#pragma once

#include "platform/toolkit/LayoutGroup.h"

#include <QJsonObject>

namespace platform {
class Label;
} // namespace platform

namespace app {

class GrayQuietLinkButtonRenderer;

// The edition's own link block of a restaurant card: its heading over a link button. Data: the
// edition's record {title, text, link}, plain texts; a tap opens the link as stored.
class MainAboutLinkFragment : public platform::LayoutGroup
{
    Q_OBJECT
public:
    MainAboutLinkFragment();

    void setData(const QJsonObject& record);
    platform::Label* titleLabel() const { return mTitle; }
    GrayQuietLinkButtonRenderer* button() const { return mButton; }

protected:
    void initialize() override;

private:
    void commitData();

    QJsonObject mRecord;
    platform::Label* mTitle = nullptr;
    GrayQuietLinkButtonRenderer* mButton = nullptr;
};

} // namespace app
