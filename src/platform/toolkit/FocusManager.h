#pragma once

#include <QObject>
#include <QPointer>

namespace platform {

class Stage;
class TextField;

// Knows which text field of a stage has the keyboard focus, and takes it away on request.
// A stage has one only once it was enabled for it.
class FocusManager : public QObject
{
    Q_OBJECT
public:
    static void setEnabledForStage(Stage* stage, bool enabled);
    // The stage's manager, or null when it has none.
    static FocusManager* forStage(const Stage* stage);

    TextField* focus() const { return mFocus; }
    void setFocus(TextField* field);
    // The focused field loses the focus, and the keyboard with it.
    void clearFocus();

private:
    explicit FocusManager(Stage* stage);

    QPointer<TextField> mFocus;
};

} // namespace platform
