#pragma once

class QWidget;

namespace lumrik {

// Shows or hides a widget with a fade of its opacity (0.2 s, ease-out; 0.15 s when the desktop reduces
// motion; a SettingsFade); hiding ends with the widget hidden, so the layout closes the gap. Already in that
// state: nothing.
void fadeVisible(QWidget* widget, bool visible);
// Whether the widget is shown or on its way in; one fading out counts as gone.
bool isFadeShown(const QWidget* widget);

} // namespace lumrik
