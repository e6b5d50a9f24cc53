#pragma once

#include <QList>
#include <QString>

namespace platform {

// The characters a text field accepts, written as a pattern of characters and ranges: "0-9"
// accepts only digits, "^0-9" everything but digits, "a-z^q" the small letters but q. A caret
// switches between accepting and refusing what follows; a backslash takes the next character
// as it is ("\\-"). A null pattern accepts everything, the empty one nothing.
class TextRestrict
{
public:
    TextRestrict() = default;
    explicit TextRestrict(const QString& pattern);

    const QString& pattern() const { return mPattern; }
    bool allows(QChar c) const;
    // The text without the characters it does not accept.
    QString filter(const QString& text) const;

private:
    struct Rule
    {
        char16_t from;
        char16_t to;
        bool accept;
    };

    QString mPattern;
    bool mAcceptAtStart = true;
    QList<Rule> mRules;
};

} // namespace platform
