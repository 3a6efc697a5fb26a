#pragma once

#include "settings/SettingsSection.h"

class QWidget;

namespace lumrik {

// The page of each settings section, built when the window shows it. Each section's page is made in a
// file of its own (settings/ui/pages/<Section>SettingsPage.cpp), so that the feature that brings a page
// replaces just that file.
namespace SettingsPages {

QWidget* make(SettingsSection section, QWidget* parent);

QWidget* general(QWidget* parent);
QWidget* crypto(QWidget* parent);
QWidget* alerts(QWidget* parent);
QWidget* music(QWidget* parent);
QWidget* calendar(QWidget* parent);
QWidget* clipboard(QWidget* parent);
QWidget* converter(QWidget* parent);
QWidget* colorPicker(QWidget* parent);
QWidget* notifications(QWidget* parent);
QWidget* lockScreen(QWidget* parent);
QWidget* intelligence(QWidget* parent);
QWidget* extras(QWidget* parent);
QWidget* privacy(QWidget* parent);
QWidget* about(QWidget* parent);

// The page of a section whose settings come with its feature: a short note naming the section.
QWidget* pending(SettingsSection section, QWidget* parent);

} // namespace SettingsPages

} // namespace lumrik
