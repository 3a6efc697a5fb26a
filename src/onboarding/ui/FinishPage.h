#pragma once

#include "platform/Observation.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace lumrik {

class LaunchAtLogin;
class SettingsManager;

// The last page: how to reach the notch from now on, as tips that follow the settings (the shortcut tip
// shows the shortcut set now; the shortcut and tray tips leave when those are off), and the
// launch-at-login switch where the desktop offers it.
class FinishPage : public QWidget {
    Q_OBJECT
public:
    // leftOff names what finishing switches off (features whose permission was not given).
    FinishPage(SettingsManager& settings, LaunchAtLogin& launchAtLogin,
               std::function<QStringList()> leftOff = {}, QWidget* parent = nullptr);

    // The tips' texts, in order.
    QStringList tipTexts() const;

private:
    void rebuildTips();

    SettingsManager& m_settings;
    std::function<QStringList()> m_leftOff;
    QVBoxLayout* m_tips = nullptr;
    Observer m_observer;
};

} // namespace lumrik
