#include "common/models/RequestManagerModel.h"

namespace common {

namespace {

QString orEmpty(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("") : text;
}

} // namespace

RequestManagerModel::RequestManagerModel(RequestPtr request, QVariant frame, const QString& type,
                                         const QString& state, const QString& url,
                                         const QString& requestMethod)
    : request(std::move(request)), frame(std::move(frame)), type(orEmpty(type)), state(orEmpty(state)),
      url(orEmpty(url)), requestMethod(orEmpty(requestMethod))
{
}

QString RequestManagerModel::uid() const
{
    return request ? request->uid : QStringLiteral("");
}

} // namespace common
