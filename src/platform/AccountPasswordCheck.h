#pragma once

#include <QByteArray>
#include <QString>

namespace lumrik {

// Asks the system whether a password is the login password of the account running the program. The check
// blocks (the system may wait seconds after a wrong password): call it off the GUI thread. It keeps nothing
// of the password.
// Wipes a string's characters in place and empties it (a typed password). A string whose characters are
// shared with another copy only loses its own: the caller hands over the last one.
void wipeString(QString& text);

class AccountPasswordCheck {
public:
    enum class Result {
        accepted,   // the system accepted the password
        rejected,   // the system said the password is wrong
        unavailable // the system could not check it (no module, no password database, no such user, ...)
    };
    struct Outcome {
        Result result = Result::unavailable;
        // What the system answered, in a few words, for the log (never the password).
        QString detail;
    };

    virtual ~AccountPasswordCheck() = default;
    // password: its UTF-8 bytes; the caller wipes them afterwards.
    virtual Outcome check(const QByteArray& password) = 0;
};

// The check through PAM, as a screen locker asks: pam_authenticate (silent, empty passwords refused) and then
// pam_acct_mgmt of the service, for the user of the process (getpwuid(getuid())), answering only the
// password prompt. An account the account stack refuses (expired, locked, outside its hours, a password to
// change first) is unavailable whatever the password, with PAM's reason in the detail.
class PamAccountPasswordCheck final : public AccountPasswordCheck {
public:
    struct Settings {
        QString service;   // the PAM service (a file of the service folder)
        QString configDir; // a folder of service files; empty: the system's (/etc/pam.d)
        QString user;      // empty: the account running the program
    };
    explicit PamAccountPasswordCheck(Settings settings);
    Outcome check(const QByteArray& password) override;

private:
    Settings m_settings;
};

} // namespace lumrik
