/*
 * Mirrors a set of windows into one platform space, turning each membership change into the calls
 * that differ. add() and remove() edit a copy of the set and pass it to setMembers(), which
 * compares it with m_members.
 */
#include "notch/LumrikWindowSpace.h"

namespace lumrik {

std::unique_ptr<LumrikWindowSpace> LumrikWindowSpace::create(int level, WindowSpaceCalls* calls)
{
    if (!calls)
        return nullptr;
    const auto identifier = calls->create();
    calls->setAbsoluteLevel(identifier, level);
    calls->show(identifier);
    // The space keeps a reference to calls, which must therefore outlive it.
    return std::unique_ptr<LumrikWindowSpace>(new LumrikWindowSpace(*calls, identifier));
}

LumrikWindowSpace::LumrikWindowSpace(WindowSpaceCalls& calls, WindowSpaceCalls::SpaceId identifier)
    : m_calls(calls), m_identifier(identifier)
{}

LumrikWindowSpace::~LumrikWindowSpace()
{
    m_calls.hide(m_identifier);
    m_calls.destroy(m_identifier);
}

void LumrikWindowSpace::setMembers(const QSet<QWindow*>& members)
{
    // Going from {A, B} to {B, C} removes A and adds C; B gets no call, which is why add() must
    // send an existing member itself.
    const QSet<QWindow*> leaving = m_members - members;
    const QSet<QWindow*> joining = members - m_members;
    m_members = members;
    m_calls.removeWindows(leaving.values(), m_identifier);
    m_calls.addWindows(joining.values(), m_identifier);
}

void LumrikWindowSpace::add(QWindow* window)
{
    if (!m_members.contains(window)) {
        QSet<QWindow*> members = m_members;
        members.insert(window);
        setMembers(members);
        return;
    }
    m_calls.addWindows({window}, m_identifier);
}

void LumrikWindowSpace::remove(QWindow* window)
{
    QSet<QWindow*> members = m_members;
    members.remove(window);
    setMembers(members);
}

} // namespace lumrik
