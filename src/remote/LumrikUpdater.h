#pragma once

#include <QString>

namespace lumrik {

// Checks the update feed for a newer version.
class LumrikUpdater {
public:
    static LumrikUpdater& shared();

    // The feed address: LUMRIK_UPDATE_FEED when set, else the one given at build time (none in a source
    // build).
    static QString feedAddress();

    // Reads the update configuration; with no feed, updates are off and this is logged.
    void start();
    bool isStarted() const { return m_started; }
    bool updatesAreOn() const { return !m_feed.isEmpty(); }
    // A check the user asked for; nothing while updates are off.
    void checkForUpdates();

private:
    bool m_started = false;
    QString m_feed;
};

} // namespace lumrik
