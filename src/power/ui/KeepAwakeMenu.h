#pragma once

#include "power/KeepAwakeSession.h"

#include <QDateTime>
#include <QString>

#include <optional>

class QMenu;
class QWidget;

namespace lumrik {

class KeepAwakeController;
class SettingsManager;

// The tray menu's Keep Awake entry: its title tells whether keep-awake runs and how long it has left; its
// submenu turns it off or starts it for any of the five durations. Built afresh each time the menu opens.
namespace KeepAwakeMenu {

// "Keep Awake", "Keep Awake · On" or "Keep Awake · 45m left".
QString title(const std::optional<KeepAwakeSession>& session, const QDateTime& now);
// The entry with its submenu (owned by parent). Choosing a duration saves it as the default and starts a
// session of it (replacing a running one); "Turn Off" ends the session without a banner.
QMenu* make(KeepAwakeController& controller, SettingsManager& settings, const QDateTime& now,
            QWidget* parent);

} // namespace KeepAwakeMenu

} // namespace lumrik
