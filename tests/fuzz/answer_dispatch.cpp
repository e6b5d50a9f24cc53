// One server answer through the main controller's answer dispatch, with the test kit's
// recording probes in place of the screens of later parts. The input's first byte picks the
// request it answers from the table of those whose answers the controller acts on, the second
// the screens on the stack, the guest's sign-in and payment; the rest is the answer's text,
// read as the transport reads it. Each input is a launch of its own on a fresh device: the
// loading screen after its first requests, or the main screen of an account with its menu.
#include "FuzzHost.h"

#include "app/Main.h"
#include "common/controls/ClStackScreenNavigator.h"
#include "common/models/AuthModel.h"
#include "common/models/LoginModel.h"
#include "common/utils/Device.h"
#include "common/utils/managers/ApiManager.h"
#include "data/App.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/device/MemoryCredentialStore.h"
#include "platform/toolkit/PopUpManager.h"
#include "support/GuestState.h"
#include "support/OffscreenStage.h"
#include "support/ProbeScreen.h"
#include "utils/ApiRequests.h"
#include "values/ApiController.h"
#include "values/ApiMethod.h"
#include "values/ApiService.h"
#include "values/Deployment.h"
#include "values/PayTypes.h"
#include "values/Screens.h"

#include <QFile>
#include <QJsonDocument>

#include <array>

namespace {

using app::Screens;

// Nothing listens there: whatever the handlers send fails unseen, as the test never waits.
const app::ServerAddresses NOWHERE{QStringLiteral("http://127.0.0.1:1/api/"),
                                   QStringLiteral("http://127.0.0.1:1/"),
                                   QStringLiteral("http://127.0.0.1:1/tiles/{z}/{x}/{y}.png")};

struct Request
{
    QString service;
    QString method;
    QJsonObject data;
};

// The requests whose answers the controller acts on, with what their senders put in them.
const std::array REQUESTS{
    Request{app::ApiController::OWNER, app::ApiMethod::GET_OBJECTS, {}},
    Request{app::ApiService::NOTIFICATION, app::ApiMethod::GET_NOTIFICATIONS, {}},
    Request{app::ApiService::CLIENT_AUTH, app::ApiMethod::SEND_CODE_TO_PHONE, {{"phone", "+79001234567"}}},
    Request{app::ApiService::CLIENT_AUTH, app::ApiMethod::CREATE_TOKEN_BY_SESSION, {{"session", "s"}}},
    Request{app::ApiService::CLIENT_AUTH, app::ApiMethod::REFRESH_TOKEN, {{"refreshToken", "r"}}},
    Request{app::ApiService::CLIENT_AUTH, app::ApiMethod::DELETE_TOKEN, {}},
    Request{app::ApiController::PROFILE, app::ApiMethod::GET_PROFILE, {}},
    Request{app::ApiController::PROFILE, app::ApiMethod::SAVE_PROFILE, {{"name", "Anna"}}},
    Request{app::ApiController::CLIENT, app::ApiMethod::GET_ORDERS, {}},
    Request{app::ApiService::CLIENT_USER,
            app::ApiMethod::UPDATE_FAVORITE_ITEM,
            {{"item", "101"}, {"enabled", true}}},
    Request{app::ApiService::CLIENT_USER, app::ApiMethod::GET_FAVORITES, {}},
    Request{app::ApiService::CLIENT_USER, app::ApiMethod::GET_ADDRESSES, {}},
    Request{app::ApiService::CLIENT_USER, app::ApiMethod::REMOVE_CLIENT_ADDRESS, {{"address", "a1"}}},
    Request{app::ApiService::CLIENT_USER, app::ApiMethod::ADD_SOCIALS_ACTIVITY, {}},
    Request{app::ApiController::LOYALTY, app::ApiMethod::GET_TRANSACTIONS, {}},
    Request{app::ApiController::LOYALTY, app::ApiMethod::CREATE_TRANSACTION_FOR_PROMOCODE, {{"code", "7"}}},
    Request{QStringLiteral("PlatiusService"), QStringLiteral("GetCustomerDataByPhone"), {}},
    Request{app::ApiController::NOTIFICATION, app::ApiMethod::REGISTER, {}},
    Request{app::ApiController::NOTIFICATION, app::ApiMethod::GET_DETAILS, {{"id", "n1"}}},
    Request{app::ApiController::NOTIFICATION, app::ApiMethod::GET_LOYALTY_DETAILS, {{"id", "n2"}}},
    Request{app::ApiController::FEEDBACK, app::ApiMethod::SEND_MESSAGE, {}},
    Request{app::ApiController::ORDER, app::ApiMethod::CREATE_CHECK, {}},
    Request{app::ApiController::ORDER, app::ApiMethod::CREATE_ORDER, {}},
    Request{app::ApiController::ORDER, app::ApiMethod::HIDE_ORDER, {{"orderId", "o1"}}},
    Request{app::ApiController::ORDER, app::ApiMethod::GET_ORDER_TIME_GRID, {}},
    Request{app::ApiService::ALFABANK, app::ApiMethod::GET_PAYMENT_INFO, {{"orderId", "o1"}}},
    Request{app::ApiService::ALFABANK, app::ApiMethod::GET_PAYMENT_FORM, {{"orderId", "o1"}}},
    Request{app::ApiService::ALFABANK, app::ApiMethod::GET_BINDINGS, {}},
    Request{app::ApiService::SBERBANK, app::ApiMethod::GET_PAYMENT_INFO, {{"orderId", "o1"}}},
    Request{app::ApiService::SBERBANK, app::ApiMethod::GET_PAYMENT_FORM, {{"orderId", "o1"}}},
    Request{app::ApiService::SBERBANK, app::ApiMethod::get_saved_cards, {}},
    Request{app::ApiService::PAYMENT, app::ApiMethod::CHANGE_PAY_SYSTEM, {{"orderId", "o1"}}},
    Request{app::ApiService::ORDER, app::ApiMethod::GET_ORDERS_BY_ID, {{"id", "o1"}}},
    Request{app::ApiService::ORDER, app::ApiMethod::SEND_ORDER_REVIEW, {}},
};

// The screens above the main screen, by the low three bits of the context; 0 leaves the
// loading screen of the start.
const std::array<QStringList, 8> STACKS{
    QStringList{},
    QStringList{Screens::MAIN},
    QStringList{Screens::MAIN, Screens::CHECK},
    QStringList{Screens::MAIN, Screens::ORDER_SELF_TIME, Screens::ORDER_PERSONAL},
    QStringList{Screens::MAIN, Screens::CHECK, Screens::LOGIN},
    QStringList{Screens::MAIN, Screens::CHECK, Screens::BROWSER},
    QStringList{Screens::MAIN, Screens::PROFILE, Screens::ORDER_DETAILS},
    QStringList{Screens::MAIN, Screens::CART, Screens::ORDER_SELF_TIME},
};
constexpr uint8_t SIGNED_IN = 0x08;
constexpr uint8_t BANK_PAGE = 0x10;

// Never deleted, like the application: the program may end while it is in use.
testkit::OffscreenStage& stage()
{
    static auto* instance = new testkit::OffscreenStage;
    return *instance;
}

QJsonObject fixtureMenu()
{
    QFile file(OVL_FIXTURES_DIR "/menu/rc_menu.json");
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object();
}

app::Main* launch()
{
    testkit::forgetTheRun();
    app::Deployment::load(OVL_FIXTURES_DIR "/app/deployment.json");
    common::Device::setApplication(QStringLiteral("test.one"), QStringLiteral("1.0.0"));
    common::Device::initStage(int(stage().stage().width()), int(stage().stage().height()));
    app::App::setCredentialStore(std::make_unique<platform::MemoryCredentialStore>());
    auto* main = new app::Main(NOWHERE);
    stage().add(main);
    main->init();
    testkit::ProbeScreen::registerLaterScreens(*main->navigator());
    return main;
}

// The account chosen, its menu loaded, the guest in the state the context names, and the
// screens stacked without transitions.
void setScene(app::Main& main, uint8_t context)
{
    if (context & SIGNED_IN) {
        app::User::setAuth(
            common::AuthModel(QJsonObject{{"token", "t"}, {"refreshToken", "r"}, {"session", "s"}}));
        app::User::setLogin(common::LoginModel(QJsonObject{{"login", "9001234567"}, {"password", "1234"}}));
        app::User::setIsAuthed(true);
    }
    app::User::setPaysystem(context & BANK_PAGE ? app::PayTypes::SBERBANK : app::PayTypes::MONEY);
    app::User::setCurrentOrder(QJsonObject{{"id", "o1"}});
    const QStringList screens = STACKS[context & 0x07];
    if (screens.isEmpty())
        return;
    app::Place::setOwnerInfo(app::OwnerInfoModel(QJsonObject{{"id", "1001"}, {"jsonVersion", 2}}));
    static const QJsonObject menu = fixtureMenu();
    app::Place::setData(menu);
    main.navigator()->resetTo(screens.first());
    for (const QString& screen : screens.mid(1))
        main.navigator()->pushScreen(screen);
}

void end(app::Main* main)
{
    if (platform::PopUpManager* layer = platform::PopUpManager::forStage(&stage().stage()))
        for (platform::DisplayObject* popUp : layer->popUps())
            layer->removePopUp(popUp, true);
    main->dispose();
    fuzzing::dropDisposed();
    testkit::forgetTheRun();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzing::startApplication(argc, argv);
    stage();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return -1;
    const Request& asked = REQUESTS[data[0] % REQUESTS.size()];
    app::Main* main = launch();
    setScene(*main, data[1]);
    const common::RequestPtr request =
        common::RequestModel::create(asked.service, asked.method, asked.data, true);
    app::ApiRequests::sendRequest(request);
    main->answers().api_eventHandler(
        common::ApiManager::answerOutcome(request, fuzzing::bytes(data + 2, size - 2)));
    // What the answer opened is laid out, as the next frame would.
    stage().validate();
    end(main);
    return 0;
}
