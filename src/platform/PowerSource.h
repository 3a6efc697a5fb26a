#pragma once

#include <QObject>

#include <optional>

namespace lumrik {

class PowerSource;

// One reading of the machine's power sources.
struct PowerSourceState {
    bool hasBattery = false; // an internal battery is present
    bool isOnAC = true;      // the machine draws external power
    bool isCharging = false;
    bool isCharged = false;          // the battery reports itself full
    std::optional<int> batteryLevel; // percent 0…100; none when it cannot be read
    bool lidIsPresent = false;
    bool lidIsClosed = false;
    bool operator==(const PowerSourceState&) const = default;

    // The last reading of a power source (none before its first answer, or without a source). Never waits:
    // the source reads ahead and follows the changes.
    static std::optional<PowerSourceState> of(const PowerSource* source);
};

// The machine's power sources, read ahead and followed, so asking never waits. Changes of whether the
// machine runs on battery and of the lid are always followed; the battery's level and charge only while
// someone follows (follow()/unfollow()). GUI thread.
class PowerSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The reading kept now; none before the first answer or when nothing answers.
    virtual std::optional<PowerSourceState> current() const = 0;
    // Reads everything again; a change is announced as usual.
    virtual void reread() = 0;

    void follow()
    {
        if (++m_followers == 1)
            setFollowing(true);
    }
    void unfollow()
    {
        if (m_followers > 0 && --m_followers == 0)
            setFollowing(false);
    }
    bool isFollowed() const { return m_followers > 0; }

    // The program's source, as installed at start (null before, and in programs without one).
    static PowerSource* shared();
    static void setShared(PowerSource* source);

Q_SIGNALS:
    void changed();

protected:
    virtual void setFollowing(bool following) = 0;

private:
    int m_followers = 0;
};

} // namespace lumrik
