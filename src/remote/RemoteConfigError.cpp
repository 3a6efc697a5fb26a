/*
 * Maps each refusal reason to a fixed, untranslated name for the log.
 */
#include "remote/RemoteConfigError.h"

namespace lumrik {

QString remoteConfigErrorName(RemoteConfigError error)
{
    // There is no default label, so a compiler that warns about unhandled enumerators points here
    // when one is added.
    switch (error) {
    case RemoteConfigError::Malformed:
        return QStringLiteral("malformed");
    case RemoteConfigError::TooLarge:
        return QStringLiteral("tooLarge");
    case RemoteConfigError::UnknownKey:
        return QStringLiteral("unknownKey");
    case RemoteConfigError::BadSignature:
        return QStringLiteral("badSignature");
    case RemoteConfigError::Unsupported:
        return QStringLiteral("unsupported");
    case RemoteConfigError::Expired:
        return QStringLiteral("expired");
    case RemoteConfigError::Rollback:
        return QStringLiteral("rollback");
    }
    // Reached only by a value outside the enumerators.
    return {};
}

} // namespace lumrik
