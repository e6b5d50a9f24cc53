/*
 * Reads the whole reply of a call from the built-in resources, trimmed of surrounding whitespace;
 * a missing file gives nullopt.
 */
#include "FixtureAnswers.h"

#include <QFile>

namespace demo {

std::optional<Answer> FixtureAnswers::find(const QString& service, const QString& method)
{
    QFile file(QStringLiteral(":/demo/fixtures/answers/%1.%2.json").arg(service, method));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    Answer answer;
    answer.body = file.readAll().trimmed();
    return answer;
}

} // namespace demo
