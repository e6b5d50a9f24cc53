/*
 * Computes a digest in one stateless call; equal texts give equal results.
 */
#include "common/utils/crypto/SHA.h"

#include <QCryptographicHash>

namespace common {

QString SHA::getSHA256(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace common
