#pragma once

#include "platform/toolkit/LayoutGroup.h"

namespace platform {
class Label;
}

namespace app {

// The consent to the processing of personal data: the sentence, and under it the link to the
// privacy policy. Only shown, never required. A tap on the link, not on the sentence, sends
// {operation "openConfidencePolicy"} without a screen id on the fragment; the host adds its
// own. The texts are read again on every commitData().
class PolicyCheckFragment : public platform::LayoutGroup
{
    Q_OBJECT
public:
    // The sentence's style: the caption under the login and feedback forms; the privacy card
    // of the order forms gives the regular one.
    explicit PolicyCheckFragment(const QString& sentenceStyle);

    void commitData();

    platform::Label* sentenceLabel() const { return mSentence; }
    platform::Label* linkLabel() const { return mLink; }

protected:
    void initialize() override;

private:
    QString mSentenceStyle;
    platform::Label* mSentence = nullptr;
    platform::Label* mLink = nullptr;
};

} // namespace app
