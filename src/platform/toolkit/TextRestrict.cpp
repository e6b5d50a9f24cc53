/*
 * Parses a pattern once into an ordered list of ranges, which filter() then tests through allows()
 * for each character. Later rules override earlier ones, so the order of the list matters.
 */
#include "platform/toolkit/TextRestrict.h"

namespace platform {

TextRestrict::TextRestrict(const QString& pattern) : mPattern(pattern)
{
    if (pattern.isNull())
        return;
    // With a leading caret, characters that match no rule are accepted; otherwise they are
    // refused.
    mAcceptAtStart = pattern.startsWith(u'^');
    bool accept = !mAcceptAtStart;
    for (qsizetype i = mAcceptAtStart ? 1 : 0; i < pattern.size(); ++i) {
        char16_t c = pattern.at(i).unicode();
        if (c == u'^') {
            accept = !accept;
            continue;
        }
        if (c == u'\\' && i + 1 < pattern.size())
            c = pattern.at(++i).unicode();
        char16_t to = c;
        // A hyphen makes a range only with a character after it: "a-" gives the two single
        // characters a and -.
        if (i + 2 < pattern.size() && pattern.at(i + 1) == u'-') {
            qsizetype end = i + 2;
            if (pattern.at(end) == u'\\' && end + 1 < pattern.size())
                ++end;
            to = pattern.at(end).unicode();
            i = end;
        }
        // Reversed ends are put in order, so "9-0" equals "0-9".
        mRules.append({std::min(c, to), std::max(c, to), accept});
    }
}

bool TextRestrict::allows(QChar c) const
{
    bool accepted = mAcceptAtStart;
    // The last match decides, so there is no early exit: for "a-z^q", q is accepted by the first
    // rule and refused by the second.
    for (const Rule& rule : mRules)
        if (c.unicode() >= rule.from && c.unicode() <= rule.to)
            accepted = rule.accept;
    return accepted;
}

QString TextRestrict::filter(const QString& text) const
{
    if (mPattern.isNull())
        return text;
    QString result;
    result.reserve(text.size());
    for (QChar c : text)
        if (allows(c))
            result.append(c);
    return result;
}

} // namespace platform
