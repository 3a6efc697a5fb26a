/*
 * Records each request as a line of text and reports the status the test chose. A hold changes no
 * status by itself, so the test plays the desktop's reply with answer(), while letGo() turns the
 * status off at once.
 */
#pragma once

#include "platform/DesktopShortcut.h"

#include <QStringList>

namespace lumrik::test {

// A desktop that holds the shortcut as the test says: what it was asked, and its answer.
class FakeDesktopShortcut final : public DesktopShortcut {
public:
    explicit FakeDesktopShortcut(Way way) : m_way(way) {}
    Way way() const override { return m_way; }
    Status status() const override { return m_status; }
    void hold(int keyCode, quint32 modifiers) override
    {
        // Modifiers are written in hex without a prefix: key 38 with 0x40 gives "hold 38 40".
        asked << QStringLiteral("hold %1 %2").arg(keyCode).arg(modifiers, 0, 16);
    }
    void letGo() override
    {
        asked << QStringLiteral("let go");
        answer(Status::Off);
    }
    QString lineToAdd(int keyCode, quint32 modifiers) const override
    {
        return m_way == Way::SwayLine ? QStringLiteral("bindsym %1 %2").arg(keyCode).arg(modifiers, 0, 16)
                                      : QString();
    }
    void answer(Status status)
    {
        // Stored before the signal, so a slot that calls status() reads the new value.
        m_status = status;
        Q_EMIT statusChanged();
    }
    QStringList asked;

private:
    Way m_way;
    Status m_status = Status::Off;
};

} // namespace lumrik::test
