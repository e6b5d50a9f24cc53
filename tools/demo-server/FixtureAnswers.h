#pragma once

#include "Answer.h"

#include <optional>

namespace demo {

// Fixed replies of the calls that need no state, one file per call under
// fixtures/answers/, named "<Service>.<Method>.json" and holding the whole reply.
class FixtureAnswers
{
public:
    FixtureAnswers() = delete;

    static std::optional<Answer> find(const QString& service, const QString& method);
};

} // namespace demo
