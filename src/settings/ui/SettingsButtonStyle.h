#pragma once

class QAbstractButton;

namespace lumrik {

// The look of the settings window's buttons, by kind. A disabled button is drawn at 45 % opacity.
struct SettingsButtonStyle {
    enum class Kind { Primary, Secondary, Destructive };

    // Styles button after kind; the kind stays readable as the button's "settingsButtonKind" property.
    static void apply(QAbstractButton* button, Kind kind);
};

} // namespace lumrik
