#pragma once

namespace common {

// Document types of push messages and in-app notifications, one bit each.
class NotificationType
{
public:
    static constexpr int FULL_PAGE = 1;
    static constexpr int WEB_PAGE = 2;
    static constexpr int ALERT = 4;
    static constexpr int REVIEW = 8;
    static constexpr int OPEN_NEWS = 16;
    static constexpr int OPEN_CATEGORY = 32;
    static constexpr int OPEN_PRODUCT = 64;
    static constexpr int ORDER_CALL = 128;
    static constexpr int ORDER_STATUS = 256;
    static constexpr int START = 512;
    static constexpr int BONUS = 1024;
    static constexpr int URL = 2048;
    static constexpr int GEOFENCE = 4096;
};

} // namespace common
