#pragma once

#include "platform/toolkit/Check.h"
#include "platform/toolkit/ListItemRendererOf.h"

namespace app {

// A row of a start-up choice list: a radio-styled check labelled with the entry's text as it
// comes, at most as wide as given. The list keeps the selection: a tap only reports itself.
class ChoiceCheckRenderer : public platform::ListItemRendererOf<platform::Check>
{
    Q_OBJECT
public:
    explicit ChoiceCheckRenderer(qreal maxWidth);

    bool isSelected() const override { return Check::isSelected(); }
    void setSelected(bool selected) override { setSelectedQuietly(selected); }

protected:
    void draw() override;
};

} // namespace app
