#pragma once

class QAbstractButton;
class QPushButton;
class QString;

namespace lumrik {

// The one button look of the settings pages, by kind: a 32-point capsule with the label in 13-point
// semibold; primary on the deep accent, secondary on white at 10 %, destructive in red. A disabled button
// is drawn at 45 % and takes no clicks. Pressed, the button shrinks to 96 % about its centre on a quick
// spring (0.2 s, damping 0.85) and springs back when let go, on the settings window's clock; at once under
// reduced motion. Its colours stay as they are while pressed.
struct SettingsButtonStyle {
    enum class Kind { Primary, Secondary, Destructive };

    // Styles button after kind; the kind stays readable as the button's "settingsButtonKind" property.
    static void apply(QAbstractButton* button, Kind kind);
    // A new push button with text in the given kind.
    static QPushButton* make(const QString& text, Kind kind);
    // The scale the button is drawn at now: 1 at rest, 0.96 held down.
    static double pressScale(const QAbstractButton* button);
};

} // namespace lumrik
