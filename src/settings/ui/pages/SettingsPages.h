#pragma once

#include "settings/SettingsSection.h"

#include <functional>

class QWidget;

namespace lumrik {

// The page of each settings section, built when the window first shows it. The settings area makes its
// own About page; the General page (GeneralSettingsContent, the settings area's too) is built over the
// program's services, and every other section's page comes from the feature area that owns the section:
// the program registers those at start with add() (a section without one shows an empty page). The window
// includes no feature: it asks make() for whatever was registered.
namespace SettingsPages {

using Factory = std::function<QWidget*(QWidget* parent)>;

// Registers the page of a section; a later registration of the same section replaces it.
void add(SettingsSection section, Factory factory);
QWidget* make(SettingsSection section, QWidget* parent);

QWidget* about(QWidget* parent);

} // namespace SettingsPages

} // namespace lumrik
