#pragma once

#include <QJsonObject>
#include <QString>

namespace app {

// The account settings that the app reads, as typed values with their defaults. Read
// once per menu-data load, since list renderers ask for them at every refresh; an empty
// object gives every default.
struct AccountSettings
{
    explicit AccountSettings(const QJsonObject& settings = QJsonObject());

    bool isEnabledAuth;
    bool isEnabledConfidencePanel;
    bool isEnabledFavorites;
    bool isEnabledFoodWeight;
    bool isEnabledLoyalties;
    bool isEnabledMultiple;
    bool isEnabledOrderTime;
    bool isEnabledOrderGps;
    bool isEnabledOrderHouse;
    bool isEnabledOrderEntrance;
    bool isEnabledOrderFloor;
    bool isEnabledOrderFlat;
    bool isEnabledOrderPersons;
    bool isEnabledOrderShortChange;
    bool isEnabledOrderDiscont;
    bool isEnabledOrderDeaf;
    bool isEnabledPointsFromPlugin;
    bool isEnabledPayInfo;
    bool isEnabledProductDescription;
    bool productNameWordWrap;

    bool isRequiredOrderStreet;
    bool isRequiredOrderHouse;
    bool isRequiredOrderEntrance;
    bool isRequiredOrderFloor;
    bool isRequiredOrderFlat;
    bool isRequiredOrderPersons;

    qint32 productContentType;
    qint32 productDescriptionMaxHeight;
    qint32 productNameHeight;
    QString sectionType;
    qint32 screenTransitionId;
    QString multipleSplitter;
    QString aboutHtml;
    QString alfaPayUrl;
    QString alfaReturnUrl;
    QString alfaConfidenceUrl;
    // The privacy page the settings name; null when they name none.
    QString confidencePageUrl;
    QString inviteUrl;
    QString inviteText;
    QString fbAppId;
};

} // namespace app
