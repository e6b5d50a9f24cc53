#pragma once

#include "platform/toolkit/Control.h"

namespace app {

// A section of a main tab's column (home, loyalty), as wide as the tab makes it. It builds its
// children once, when it first reaches the stage, and refreshes (commitData) at the end of that
// build and whenever it is made visible again; a refresh before the build does nothing.
class HomeSection : public platform::Control
{
    Q_OBJECT
public:
    explicit HomeSection(qreal width);

    virtual void commitData() = 0;

protected:
    // Makes the children.
    virtual void build() = 0;
    bool isBuilt() const { return mBuilt; }

    void initialize() final;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    bool mBuilt = false;
};

} // namespace app
