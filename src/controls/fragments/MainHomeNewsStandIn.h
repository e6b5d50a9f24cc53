#pragma once

#include "controls/fragments/HomeSection.h"
#include "models/NewsObject.h"

#include <QList>

namespace platform {
class Image;
class Label;
} // namespace platform

namespace app {

// The home page's news section until the carousel comes: as wide and as high as the carousel
// (its title over a card whose page area is a 720:250 strip), showing the first news item's
// name. It takes the news list as the carousel does; a tap sends TRIGGERED with the first news
// item's record.
class MainHomeNewsStandIn : public HomeSection
{
    Q_OBJECT
public:
    explicit MainHomeNewsStandIn(qreal width);

    void commitData() override;

    void setData(const QList<NewsObject>& news);

protected:
    void build() override;
    void draw() override;

private:
    QList<NewsObject> mNews;
    platform::Label* mTitle = nullptr;
    platform::Image* mCard = nullptr;
    platform::Label* mName = nullptr;
};

} // namespace app
