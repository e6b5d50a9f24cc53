/*
 * Collects the star ratings, comment and optional photo for one order and hands them to
 * ApiRequests as one JSON object. The entered values live in the row and text controls, from which
 * review() reads them on demand; the photo is kept in mPhoto, and a null image means there is
 * none. A photo passes from addPhoto() through the permission check to capture(), and comes back
 * by signal to saveMedia(). Whatever changes mPhoto then calls updateState() to bring the view in
 * line.
 */
#include "controls/popups/OrderReviewPopup.h"

#include "common/controls/Area.h"
#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "common/controls/popups/Toast.h"
#include "common/utils/Device.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/fragments/OrderReviewFragment.h"
#include "controls/fragments/OrderReviewImageFragment.h"
#include "platform/device/DeviceServices.h"
#include "platform/engine/Stage.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/ButtonGroup.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/ScrollContainer.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"
#include "utils/ApiRequests.h"
#include "utils/ReviewPhoto.h"
#include "values/Operations.h"
#include "values/Patterns.h"
#include "values/Screens.h"

#include <QJsonArray>

namespace app {

using common::AnchorLayoutDataBuilder;
using common::LocaleManager;
using platform::Permission;
using platform::PermissionStatus;

namespace {

// The order here is the order of the rows and so of the numbers in "answers"; the length is also
// the count that review() fills up to.
const QStringList RATING_TITLES{
    QStringLiteral("POPUP_ORDER_REVIEW_PARAM_TITLE_FOOD"),
    QStringLiteral("POPUP_ORDER_REVIEW_PARAM_TITLE_DELIVERY"),
    QStringLiteral("POPUP_ORDER_REVIEW_PARAM_TITLE_OPERATOR"),
};
const QString CANT_GET_IMAGE = QStringLiteral("toast_cant_get_image_from_camera");

} // namespace

OrderReviewPopup::OrderReviewPopup(const QString& orderId)
    : DialogPopup(Screens::POPUP_ORDER_REVIEW), mOrderId(orderId)
{
    // The height has to be fixed because the scrolling column is stretched between the title and
    // the buttons. A stage 800 high gives a card of 736.
    if (const platform::Stage* stage = platform::Stage::current())
        setSize(dialogWidth(), stage->height() - STAGE_MARGIN_HEIGHT);
    openDialog({{"id", orderId}});
}

// Defined here, where the camera and permission classes are complete; the header only
// forward-declares them, and the unique_ptr members need the full types to delete them.
OrderReviewPopup::~OrderReviewPopup() = default;

// Can be called before initialize() has made the controls: the answers are then [0, 0, 0] and the
// comment is empty. Otherwise each row gives its value in the order of RATING_TITLES.
QJsonObject OrderReviewPopup::review() const
{
    QJsonArray answers;
    for (const OrderReviewFragment* row : mRows)
        answers.append(row->value());
    while (answers.size() < RATING_TITLES.size())
        answers.append(0);
    return {
        {"order", mOrderId}, {"answers", answers}, {"comment", mComment ? mComment->text() : QString("")}};
}

void OrderReviewPopup::initialize()
{
    buildCard();
    mTitle =
        addTitle(AppTheme::STYLE_LABEL_TITLE_BOLD, AnchorLayoutDataBuilder(EDGE, EDGE, NAN, EDGE).build());

    // The buttons are made before the column, although they sit below it, because the column's
    // bottom edge is anchored to them.
    mButtons = new platform::ButtonGroup;
    mButtons->setStyleName(AppTheme::STYLE_BUTTON_GROUP_ALERT);
    mButtons->setLayoutData(AnchorLayoutDataBuilder(NAN, 0, 0, 0).build());
    mButtons->addEventListener(platform::Event::TRIGGERED, this, &OrderReviewPopup::buttonTriggered);
    addChild(mButtons);

    mColumn = new platform::ScrollContainer;
    mColumn->setLayout(common::VerticalLayoutBuilder()
                           .setGap(GAP)
                           .setPadding(GAP)
                           .setHorizontalAlign(platform::HorizontalAlign::Justify)
                           .build());
    mColumn->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    mColumn->setClipContent(true);
    mColumn->setLayoutData(AnchorLayoutDataBuilder(GAP, 0, 0, 0)
                               .topAnchorDisplayObject(mTitle)
                               .bottomAnchorDisplayObject(mButtons)
                               .build());
    addChild(mColumn);

    for (const QString& title : RATING_TITLES) {
        auto* row = new OrderReviewFragment;
        row->setTitle(title);
        mColumn->addChild(row);
        mRows.append(row);
    }

    // The text area and its counter share one group, so that the counter can be pinned to the top
    // right corner while the column lays out both as a single item.
    auto* commentBox = new platform::LayoutGroup;
    commentBox->setLayout(std::make_shared<platform::AnchorLayout>());
    mComment = new common::Area;
    mComment->setPrompt(LocaleManager::getTranslate(QStringLiteral("POPUP_ORDER_REVIEW_COMMENT")));
    mComment->setMaxChars(COMMENT_LIMIT);
    mComment->setLayoutData(AnchorLayoutDataBuilder(0, 0, NAN, 0).build());
    mComment->addEventListener(platform::Event::CHANGE, this, [this](platform::Event&) { updateCounter(); });
    commentBox->addChild(mComment);
    mCounter = new platform::Label;
    mCounter->setStyleName(AppTheme::STYLE_LABEL_CAPTION_GRAY);
    mCounter->setLayoutData(AnchorLayoutDataBuilder(0, 0).build());
    commentBox->addChild(mCounter);
    mColumn->addChild(commentBox);

    mAdd = new platform::Button;
    mAdd->setStyleName(AppTheme::STYLE_BUTTON_PRIMARY);
    mAdd->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) { addPhoto(); });
    mColumn->addChild(mAdd);

    mPhotoView = new OrderReviewImageFragment;
    // A CHANGE from the photo view is taken as the wish to remove the photo.
    mPhotoView->addEventListener(platform::Event::CHANGE, this, [this](platform::Event&) { dropPhoto(); });
    mColumn->addChild(mPhotoView);

    // Has to precede updateState(), which does nothing until the pop-up is marked as built.
    setBuilt();
    mTitle->setText(
        Patterns::replaceFirst(LocaleManager::getTranslate(QStringLiteral("popup_order_review_title")),
                               Patterns::ORDER_ID, mOrderId));
    mAdd->setLabel(LocaleManager::getTranslate(QStringLiteral("popup_order_review_button_add")));
    mButtons->setDataProvider(
        {QVariantMap{
             {"label", LocaleManager::getTranslate(QStringLiteral("POPUP_ORDER_REVIEW_BUTTON_CANCEL"))},
             {"operation", Operations::DESTROY}},
         QVariantMap{{"label", LocaleManager::getTranslate(QStringLiteral("POPUP_ORDER_REVIEW_BUTTON_OK"))},
                     {"operation", Operations::APPLY}}});
    updateCounter();
    updateState();
}

void OrderReviewPopup::addPhoto()
{
    // Made on the first tap and kept for later ones. capture() uses mCamera without a null check,
    // so it must be reached through here.
    if (!mCamera)
        mCamera = platform::DeviceServices::createCameraCapture();
    if (!common::Device::isMobile() || !mCamera->isAvailable()) {
        new common::Toast(QStringLiteral("toast_camera_not_supported"));
        return;
    }
    if (!mPermissions)
        mPermissions = platform::DeviceServices::createPermissionChecker();
    if (mPermissions->check(Permission::Camera) == PermissionStatus::Granted) {
        capture();
        return;
    }
    // The answer comes through a callback that holds a plain `this`, so capture() may start some
    // time after the tap. A refusal shows a toast and changes nothing else.
    mPermissions->request(Permission::Camera, [this](bool granted) {
        if (granted)
            capture();
        else
            new common::Toast(QStringLiteral("toast_camera_no_permissions_granted"));
    });
}

void OrderReviewPopup::capture()
{
    // One capture at a time; a cancel or an error changes nothing.
    mCamera->disconnect(this);
    connect(mCamera.get(), &platform::CameraCapture::captured, this, &OrderReviewPopup::saveMedia);
    connect(mCamera.get(), &platform::CameraCapture::failed, this,
            [](const QString& reason) { qInfo("no photo: %s", qPrintable(reason)); });
    mCamera->capture();
}

// A null result from fit() is stored as well, so updateState() then offers the add button again,
// next to the toast.
void OrderReviewPopup::saveMedia(const QImage& picture)
{
    mPhoto = ReviewPhoto::fit(picture);
    if (mPhoto.isNull())
        new common::Toast(CANT_GET_IMAGE);
    updateState();
}

void OrderReviewPopup::dropPhoto()
{
    mPhoto = QImage();
    updateState();
}

// Keeps exactly one of the photo view and the add button on show, depending on mPhoto. Visibility
// and layout are switched together, since a control that is merely invisible could still take up
// room in the column.
void OrderReviewPopup::updateState()
{
    if (!isBuilt())
        return;
    const bool withPhoto = !mPhoto.isNull();
    mPhotoView->setPhoto(mPhoto);
    mPhotoView->setVisible(withPhoto);
    mPhotoView->setIncludeInLayout(withPhoto);
    mAdd->setVisible(!withPhoto);
    mAdd->setIncludeInLayout(!withPhoto);
}

// The translated text is expected to hold two matches of Patterns::VALUE. The inner call fills the
// first with the current length, which leaves the second for the limit: 25 characters put in 25,
// then 1000.
void OrderReviewPopup::updateCounter()
{
    const QString text = LocaleManager::getTranslate(QStringLiteral("text_area_count"));
    mCounter->setText(Patterns::replaceFirst(
        Patterns::replaceFirst(text, Patterns::VALUE, QString::number(mComment->length())), Patterns::VALUE,
        QString::number(COMMENT_LIMIT)));
}

void OrderReviewPopup::buttonTriggered(platform::Event& event)
{
    if (isClosing())
        return;
    if (event.data().toMap().value(QStringLiteral("operation")).toString() == Operations::APPLY)
        send();
    else
        hide();
}

// Does not hide the pop-up, so the entries remain for another try. The "camera" key is added only
// when there is a photo.
void OrderReviewPopup::send()
{
    QJsonObject data = review();
    if (!mPhoto.isNull()) {
        const QString camera = ReviewPhoto::toBase64Jpeg(mPhoto);
        // If the photo cannot be encoded, nothing is sent. The photo is dropped but ratings and
        // comment stay, so the next tap on send posts the review without a picture.
        if (camera.isNull()) {
            dropPhoto();
            new common::Toast(CANT_GET_IMAGE);
            return;
        }
        data.insert("camera", camera);
    }
    ApiRequests::sendOrderReview(data);
}

// Disconnects before cancelling, so that a signal raised by cancel() no longer reaches this
// object. The base class is disposed last, after the device services have been let go.
void OrderReviewPopup::dispose()
{
    if (mCamera) {
        mCamera->disconnect(this);
        mCamera->cancel();
    }
    mPermissions.reset();
    DialogPopup::dispose();
}

} // namespace app
