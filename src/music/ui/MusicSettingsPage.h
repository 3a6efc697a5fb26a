#pragma once

#include <QWidget>

#include <functional>

namespace lumrik {

class SettingsGroup;
class SettingsManager;
class SettingsToggleRow;

// The Music section of the settings window: the music module's switch, which buttons the music page
// offers and whether the notch turns to music by itself, and which browser playback counts. Every switch
// writes one setting at once; the page holds no state.
class MusicSettingsContent : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDividerInset = 56;
    static constexpr int kNamedServices = 8;

    // browserAccess makes the row of the browsers' access (the program's shell owns that model).
    MusicSettingsContent(SettingsManager& settings, std::function<QWidget*()> browserAccess,
                         QWidget* parent = nullptr);

    SettingsToggleRow* moduleRow() const { return m_module; }
    SettingsGroup* playerGroup() const { return m_player; }
    SettingsGroup* browserGroup() const { return m_browser; }

    // The "Browser playback" footer, naming at most eight of the services (all when fewer).
    static QString browserFooter(const QStringList& services);

private:
    SettingsManager& m_settings;
    SettingsToggleRow* m_module = nullptr;
    SettingsGroup* m_player = nullptr;
    SettingsGroup* m_browser = nullptr;
};

namespace MusicSettingsPage {
QWidget* make(QWidget* parent, std::function<QWidget*()> browserAccess);
}

} // namespace lumrik
