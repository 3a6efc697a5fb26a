#pragma once

#include <QString>

#include <optional>

namespace lumrik {

class UserDefaults;

// The issue time below which a signed document of one kind is refused (a rollback), kept in the settings
// apart from the stored document: a record that is damaged, or that no longer verifies after a key change,
// does not lower it. Earlier versions kept it only in the record; adopt takes it from there once.
class IssueFloor {
public:
    // key names the setting; without settings the floor lives in memory only.
    IssueFloor(UserDefaults* defaults, QString key);

    // The floor; none while no document of this kind was ever accepted.
    std::optional<qint64> value() const;
    // The floor a record of an earlier version holds, taken when none is kept yet.
    void adopt(qint64 recordIssuedAt, qint64 now);
    // A document of issuedAt was accepted at now (seconds since 1970): the floor rises to it unless it
    // lies too far ahead of the clock.
    void raise(qint64 issuedAt, qint64 now);

private:
    void store(qint64 floor);

    UserDefaults* m_defaults;
    QString m_key;
    std::optional<qint64> m_value;
};

} // namespace lumrik
