#pragma once

#include <QString>

namespace lumrik {

// Why a signed remote document (the configuration, the notice feed or the update feed) was refused. The
// order is the order of the checks: when two apply, the earlier one is reported.
enum class RemoteConfigError {
    Malformed,    // not the expected JSON, an empty payload, or a field that is not base64url
    TooLarge,     // longer than kMaxEnvelopeBytes
    UnknownKey,   // no trusted key has the envelope's key id (always so with an empty key table)
    BadSignature, // the signature does not verify
    Unsupported,  // a format version other than 1
    Expired,      // the configuration's expiry time has been reached
    Rollback,     // older than what was accepted before
};

// The case name for log lines: "malformed", "badSignature", ...
QString remoteConfigErrorName(RemoteConfigError error);

} // namespace lumrik
