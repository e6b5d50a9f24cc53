#pragma once

#include "controls/screens/MainTabPage.h"

namespace platform {
class Label;
}

namespace app {

// A tab of the main screen whose own page is still to come (about, news, loyalty): its title
// in the middle of a plain page. It takes a kept entry of its id as the real pages do, once:
// a non-null entry is dropped at its first commit.
class MainTabStandIn : public MainTabPage
{
    Q_OBJECT
public:
    MainTabStandIn(const QString& id, const QString& titleKey);

    void commitData() override;

protected:
    void initialize() override;
    void draw() override;

private:
    QString mTitleKey;
    platform::Label* mTitle = nullptr;
};

} // namespace app
