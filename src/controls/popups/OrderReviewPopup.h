#pragma once

#include "controls/popups/DialogPopup.h"

#include <QImage>
#include <QJsonObject>

#include <memory>

namespace common {
class Area;
}

namespace platform {
class Button;
class ButtonGroup;
class CameraCapture;
class Event;
class Label;
class PermissionChecker;
class ScrollContainer;
} // namespace platform

namespace app {

class OrderReviewFragment;
class OrderReviewImageFragment;

// The review of one order ("orderReviewPopup"): three star rows (food, delivery, operator), a
// comment of at most 1000 characters with its counter, and one photo taken with the camera,
// which replaces an earlier one. Send posts the review on the busy loader; the pop-up stays,
// with all that was entered, until the shell hides it on the server's acceptance, so that a
// refused review can be sent again. Cancel and the back key hide it; it reports
// {operation "DESTROY", screen "orderReviewPopup"} once it has gone.
class OrderReviewPopup : public DialogPopup
{
    Q_OBJECT
public:
    static constexpr qreal EDGE = 24;
    static constexpr qreal GAP = 16;
    static constexpr qreal STAGE_MARGIN_HEIGHT = 64;
    static constexpr int COMMENT_LIMIT = 1000;

    explicit OrderReviewPopup(const QString& orderId);
    ~OrderReviewPopup() override;

    const QString& orderId() const { return mOrderId; }
    // {order, answers, comment}, as sent but for the photo.
    QJsonObject review() const;
    const QImage& photo() const { return mPhoto; }

    platform::Label* titleLabel() const { return mTitle; }
    OrderReviewFragment* row(int index) const { return mRows.value(index); }
    common::Area* comment() const { return mComment; }
    platform::Label* counterLabel() const { return mCounter; }
    platform::Button* addButton() const { return mAdd; }
    OrderReviewImageFragment* photoView() const { return mPhotoView; }
    platform::ButtonGroup* buttons() const { return mButtons; }

    void dispose() override;

protected:
    void initialize() override;

private:
    void addPhoto();
    void capture();
    void saveMedia(const QImage& picture);
    void dropPhoto();
    void updateState();
    void updateCounter();
    void buttonTriggered(platform::Event& event);
    void send();

    QString mOrderId;
    QImage mPhoto;
    std::unique_ptr<platform::PermissionChecker> mPermissions;
    std::unique_ptr<platform::CameraCapture> mCamera;
    platform::Label* mTitle = nullptr;
    platform::ScrollContainer* mColumn = nullptr;
    QList<OrderReviewFragment*> mRows;
    common::Area* mComment = nullptr;
    platform::Label* mCounter = nullptr;
    platform::Button* mAdd = nullptr;
    OrderReviewImageFragment* mPhotoView = nullptr;
    platform::ButtonGroup* mButtons = nullptr;
};

} // namespace app
