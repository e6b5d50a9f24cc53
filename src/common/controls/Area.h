#pragma once

#include "platform/toolkit/LayoutGroup.h"

namespace platform {
class Label;
} // namespace platform

namespace common {

class ExtTextArea;

// The multi-line form field: a prompt above a scrolling text area. The prompt never moves;
// its style follows the text area's state. Every property can be set before the field is
// built. Sends CHANGE after every text change.
class Area : public platform::LayoutGroup
{
    Q_OBJECT
public:
    static inline const QString STYLE_INPUT_PROMPT = QStringLiteral("style-input-prompt");
    static inline const QString STYLE_INPUT_PROMPT_FOCUSED = QStringLiteral("style-input-prompt-focused");
    static inline const QString STYLE_INPUT_PROMPT_ERROR = QStringLiteral("style-input-prompt-error");
    // Set by the theme; the text area's height comes from its style alone.
    static inline int HEIGHT = 128;
    static constexpr qreal PROMPT_GAP = 4;

    Area();

    // The text area's live text once built, the kept one before; "" rather than none.
    QString text() const;
    void setText(const QString& text);
    const QString& prompt() const { return mPromptText; }
    void setPrompt(const QString& prompt);
    // As set; 0 or less gives the text area no limit.
    int maxChars() const { return mMaxChars; }
    void setMaxChars(int maxChars);
    // The characters of the text, in 16-bit text units.
    int length() const { return int(text().size()); }

    void focusOut();

    ExtTextArea* inner() const { return mInput; }
    platform::Label* promptLabel() const { return mPrompt; }

protected:
    void initialize() override;
    void commitData();

private:
    void input_stateChangeHandler();

    platform::Label* mPrompt = nullptr;
    ExtTextArea* mInput = nullptr;
    QString mText;
    QString mPromptText;
    int mMaxChars = 0;
    bool _isBuilt = false;
};

} // namespace common
