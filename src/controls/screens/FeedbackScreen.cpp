/*
 * Collects a support message, checks it and sends it off. initialize() lays out a scrolling page
 * with the card of fields above a fixed bottom bar, then commitData() writes the texts and fills
 * in what the profile knows. Send runs firstFailure(); only when that returns an empty key is the
 * message stored in User, the request made and the screen left. The server's answer is not handled
 * here: the request's uid goes to FeedbackReceipts instead.
 */
#include "controls/screens/FeedbackScreen.h"

#include "common/controls/Area.h"
#include "common/controls/Input.h"
#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "common/controls/popups/Toast.h"
#include "common/events/CustomEvent.h"
#include "common/utils/Device.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/fragments/PolicyCheckFragment.h"
#include "data/FeedbackReceipts.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/engine/DropShadow.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/ScrollContainer.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"
#include "utils/ApiRequests.h"
#include "values/Constants.h"
#include "values/Operations.h"
#include "values/Patterns.h"
#include "values/Screens.h"

#include <QJsonObject>

namespace app {

using common::AnchorLayoutDataBuilder;
using common::LocaleManager;

namespace {

constexpr qreal EDGE = 16;

QString translated(const char* key)
{
    return LocaleManager::getTranslate(QString::fromLatin1(key));
}

} // namespace

FeedbackScreen::FeedbackScreen()
{
    setStyleName(AppTheme::STYLE_SCREEN_SHADOW);
}

void FeedbackScreen::initialize()
{
    BaseScreen::initialize();
    enableAppbarButtons({Operations::BACK});
    setLayout(std::make_shared<platform::AnchorLayout>());
    setVerticalScrollPolicy(platform::ScrollPolicy::Off);

    // The bar is made before the page because the page's layout data refers to it, although it is
    // added to the screen after the page.
    mBar = new platform::LayoutGroup;
    mBar->setLayout(common::VerticalLayoutBuilder()
                        .setPadding(EDGE)
                        .setGap(EDGE)
                        .setHorizontalAlign(platform::HorizontalAlign::Right)
                        .build());
    mBar->setBackgroundSkin(Assets::getQuad());
    mBar->setDropShadow(platform::DropShadow{.distance = AppTheme::ELEVATION_FOOBAR, .angle = M_PI});
    // The top is left free, so the bar sticks to the other three edges and takes its height from
    // its content.
    mBar->setLayoutData(AnchorLayoutDataBuilder(NAN, 0, 0, 0).build());
    mPolicy = new PolicyCheckFragment(AppTheme::STYLE_LABEL_CAPTION);
    // The bar aligns its children to the right and does not stretch them, so the caption gets its
    // width by hand: the stage less the padding on both sides, 360 - 32 = 328 on a stage 360 wide.
    mPolicy->setWidth(common::Device::stageWidth() - 2 * EDGE);
    mPolicy->addEventListener(common::CustomEvent::EVENT, this, [this](platform::Event& event) {
        // The fragment's event is passed on under this screen's name. insert() replaces a "screen"
        // that is already there, and the other fields travel unchanged.
        QVariantMap stamped = event.data().toMap();
        stamped.insert(QStringLiteral("screen"), Screens::FEEDBACK);
        dispatchEventWith(common::CustomEvent::EVENT, false, stamped);
    });
    mBar->addChild(mPolicy);
    mSend = new platform::Button;
    mSend->setStyleName(AppTheme::STYLE_BUTTON_PRIMARY);
    mSend->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) { send(); });
    mBar->addChild(mSend);

    auto* page = new platform::ScrollContainer;
    page->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    page->setDecelerationRate(Constants::SCROLL_DECELERATION_RATE);
    page->setLayout(common::VerticalLayoutBuilder()
                        .setPadding(EDGE)
                        .setHorizontalAlign(platform::HorizontalAlign::Justify)
                        .build());
    // The page's bottom is tied to the bar and not to the screen, so the page ends where the bar
    // begins, also when the bar shrinks because the policy caption is left out.
    page->setLayoutData(AnchorLayoutDataBuilder(0, 0, 0, 0).bottomAnchorDisplayObject(mBar).build());
    addChild(page);
    // Over the page, so that its shadow falls on the card.
    addChild(mBar);

    auto* card = new platform::LayoutGroup;
    card->setLayout(common::VerticalLayoutBuilder()
                        .setPadding(EDGE)
                        .setGap(EDGE / 2)
                        .setHorizontalAlign(platform::HorizontalAlign::Justify)
                        .build());
    card->setBackgroundSkin(Assets::getQuad());
    card->setDropShadow(platform::DropShadow{});
    page->addChild(card);

    // The field's text is the digits alone: the country code is set apart from it. firstFailure()
    // counts on this when it measures the length, and send() when it puts the code in front.
    mPhone = new common::Input;
    mPhone->setIsRequired(true);
    mPhone->setIsPhone(true);
    mPhone->setPhoneCode(Constants::PHONE_CODE);
    mPhone->setMaxChars(Constants::MAX_PHONE_DIGITS);
    mPhone->setRestrict(QStringLiteral("0-9"));
    mPhone->setKeyboardType(QStringLiteral("number"));
    card->addChild(mPhone);
    mName = new common::Input;
    mName->setIsRequired(true);
    mName->setMaxChars(MAX_NAME_CHARS);
    card->addChild(mName);
    mSubject = new common::Input;
    card->addChild(mSubject);

    // The counter sits at the right of the message's prompt.
    auto* message = new platform::LayoutGroup;
    message->setLayout(std::make_shared<platform::AnchorLayout>());
    mMessage = new common::Area;
    mMessage->setMaxChars(MAX_MESSAGE_CHARS);
    mMessage->setLayoutData(AnchorLayoutDataBuilder(0, 0, NAN, 0).build());
    // The counter is redrawn at each change of the text; commitData() draws it the first time.
    mMessage->addEventListener(platform::Event::CHANGE, this, [this](platform::Event&) { updateCounter(); });
    message->addChild(mMessage);
    mCounter = new platform::Label;
    mCounter->setStyleName(AppTheme::STYLE_LABEL_CAPTION_GRAY);
    mCounter->setLayoutData(AnchorLayoutDataBuilder(0, 0).build());
    message->addChild(mCounter);
    card->addChild(message);

    // commitData() does nothing until this is set, so it comes after all the controls it writes to
    // have been created.
    _isBuilt = true;
    commitData();
}

void FeedbackScreen::commitData()
{
    if (!_isBuilt)
        return;
    setTitle(translated("screen_feedback_title"));
    mSend->setLabel(translated("screen_feedback_button"));
    mPhone->setPrompt(translated("screen_feedback_prompt_phone"));
    mName->setPrompt(translated("screen_feedback_prompt_name"));
    mSubject->setPrompt(translated("screen_feedback_prompt_title"));
    mMessage->setPrompt(translated("screen_feedback_prompt_message"));
    mPolicy->commitData();
    mPolicy->setVisible(Place::isEnabledConfidencePanel());
    // Hiding the caption and taking it out of the layout are separate settings; both follow the
    // same switch, so a hidden caption leaves no gap above Send.
    mPolicy->setIncludeInLayout(Place::isEnabledConfidencePanel());
    // Each commit writes phone and name anew from the profile for a signed-in guest. Subject and
    // message are left as they are, and without a sign-in so are all four fields.
    if (User::isAuthed()) {
        mPhone->setText(User::login().login.isNull() ? QString() : User::login().login);
        mName->setText(User::client().name);
    }
    updateCounter();
}

void FeedbackScreen::updateCounter()
{
    QString text = translated("text_area_count");
    // The translated text holds the same placeholder twice, and each call fills the first one
    // still left. The order therefore matters: with 12 characters typed the first becomes 12, and
    // the next call turns the second into 1000.
    text = Patterns::replaceFirst(text, Patterns::VALUE, QString::number(mMessage->length()));
    mCounter->setText(Patterns::replaceFirst(text, Patterns::VALUE, QString::number(MAX_MESSAGE_CHARS)));
}

// Stops at the first field that fails, so one toast is shown and one field marked per press, and
// fields further down are not looked at. The message comes last and, unlike the inputs, is not
// marked.
QString FeedbackScreen::firstFailure()
{
    const std::pair<common::Input*, const char*> checks[] = {
        {mPhone, "toast_feedback_phone_is_not_valid"},
        {mName, "toast_feedback_name_is_not_valid"},
        {mSubject, "toast_feedback_title_is_not_valid"},
    };
    for (const auto& [field, toast] : checks) {
        // The phone is judged by its number of digits, the other inputs only by being empty. With
        // a minimum of ten, nine digits fail.
        const bool fails =
            field == mPhone ? field->text().size() < Constants::MIN_PHONE_DIGITS : field->text().isEmpty();
        if (fails) {
            field->setIsError(true);
            return QString::fromLatin1(toast);
        }
    }
    return mMessage->text().isEmpty() ? QStringLiteral("toast_feedback_text_is_not_valid") : QString();
}

void FeedbackScreen::send()
{
    if (const QString failure = firstFailure(); !failure.isEmpty()) {
        new common::Toast(failure);
        return;
    }
    // Stored before the request is made, since sendRecall() is given no data of its own by this
    // call.
    User::setFeedbackMessage(QJsonObject{{"phone", Constants::PHONE_CODE + mPhone->text()},
                                         {"name", mName->text()},
                                         {"title", mSubject->text()},
                                         {"text", mMessage->text()}});
    // sendRecall() may return no request; then there is no uid and no receipt is expected.
    if (const common::RequestPtr request = ApiRequests::sendRecall())
        FeedbackReceipts::expect(request->uid);
    // The event asks for a step back and carries Screens::BASE, not this screen's own name.
    dispatchEventWith(common::CustomEvent::EVENT, false,
                      QVariantMap{{QStringLiteral("screen"), Screens::BASE},
                                  {QStringLiteral("operation"), Operations::BACK}});
}

} // namespace app
