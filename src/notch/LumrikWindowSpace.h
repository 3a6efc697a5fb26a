#pragma once

#include "platform/WindowSpaceCalls.h"

#include <QPointer>
#include <QSet>
#include <QWindow>

#include <memory>
#include <optional>

namespace lumrik {

// A private window space at a fixed level whose member windows stay above other programs' windows.
// Every user orders a window in before it joins and takes it out before ordering it out.
class LumrikWindowSpace {
public:
    // A created, levelled and shown space with no members; nothing when the desktop offers no spaces.
    static std::unique_ptr<LumrikWindowSpace> create(int level,
                                                     WindowSpaceCalls* calls = WindowSpaceCalls::available());
    ~LumrikWindowSpace();
    LumrikWindowSpace(const LumrikWindowSpace&) = delete;
    LumrikWindowSpace& operator=(const LumrikWindowSpace&) = delete;

    WindowSpaceCalls::SpaceId identifier() const { return m_identifier; }
    const QSet<QWindow*>& members() const { return m_members; }
    // Replaces the members: windows that left are removed from the space, then those that joined added.
    void setMembers(const QSet<QWindow*>& members);
    // Makes window a member, or sends it to the space again when it is one.
    void add(QWindow* window);
    void remove(QWindow* window);

private:
    LumrikWindowSpace(WindowSpaceCalls& calls, WindowSpaceCalls::SpaceId identifier);
    WindowSpaceCalls& m_calls;
    WindowSpaceCalls::SpaceId m_identifier;
    QSet<QWindow*> m_members;
};

} // namespace lumrik
