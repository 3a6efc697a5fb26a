/*
 * Keeps one timestamp in the settings, or in memory without them. adopt fills it while none is
 * kept, raise moves it on, and both let SignedEnvelope::raisedFloor decide whether a time is
 * acceptable.
 */
#include "remote/IssueFloor.h"

#include "platform/UserDefaults.h"
#include "remote/SignedEnvelope.h"

#include <limits>

namespace lumrik {

IssueFloor::IssueFloor(UserDefaults* defaults, QString key) : m_defaults(defaults), m_key(std::move(key))
{}

std::optional<qint64> IssueFloor::value() const
{
    if (m_defaults)
        return m_defaults->integer(m_key);
    return m_value;
}

void IssueFloor::adopt(qint64 recordIssuedAt, qint64 now)
{
    if (value())
        return;
    // A record dated beyond the clock's tolerance gives no floor, as its download would not have.
    const qint64 floor = SignedEnvelope::raisedFloor(std::numeric_limits<qint64>::min(), recordIssuedAt, now);
    // Starting from the lowest qint64, a result equal to the record's time means it was accepted;
    // otherwise nothing is stored.
    if (floor == recordIssuedAt)
        store(floor);
}

void IssueFloor::raise(qint64 issuedAt, qint64 now)
{
    const qint64 floor = value().value_or(std::numeric_limits<qint64>::min());
    if (const qint64 raised = SignedEnvelope::raisedFloor(floor, issuedAt, now); raised != floor)
        store(raised);
}

void IssueFloor::store(qint64 floor)
{
    if (m_defaults)
        m_defaults->set(m_key, floor);
    else
        m_value = floor;
}

} // namespace lumrik
