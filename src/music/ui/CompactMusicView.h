#pragma once

#include "notch/ClosedNotchLayout.h"

#include <QWidget>

#include <functional>

namespace lumrik {

class ClosedCompactWings;
class MusicPlayerManager;
class SettingsManager;

// The current track in the closed wings: the artwork's box in the leading wing and the play/pause
// control in the trailing one. The cover shows once it has loaded, a note in a rounded box until then.
// A click on the control runs onPlaybackControlTap; entering and leaving the artwork or the control
// are reported. Shows nothing while no track is published.
class CompactMusicView : public QWidget {
    Q_OBJECT
public:
    CompactMusicView(MusicPlayerManager& musicPlayer, SettingsManager& settings,
                     std::function<void(bool)> onArtworkHoverChanged,
                     std::function<void(bool)> onPlaybackControlHoverChanged,
                     std::function<void()> onPlaybackControlTap, QWidget* parent = nullptr);
    ~CompactMusicView() override;

    void setClosedLayout(const ClosedNotchLayout& layout);
    ClosedCompactWings* wings() const { return m_wings; }
    bool showsTrack() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    MusicPlayerManager& m_player;
    ClosedCompactWings* m_wings;
    struct Following;
    std::unique_ptr<Following> m_following;
};

} // namespace lumrik
