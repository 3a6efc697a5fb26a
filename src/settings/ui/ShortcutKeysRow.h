#pragma once

#include "common/ShortcutSpec.h"
#include "platform/Observation.h"
#include "settings/ui/SettingsRow.h"

#include <functional>
#include <optional>

class QPushButton;

namespace lumrik {

class ShortcutRecorder;

// A settings row with a shortcut recorder and "Reset" (back to the default keys, off while they are
// stored, label included); its subtitle follows a warning or hint, read under observation while the row
// exists. The recorder asks for control, option and command.
class ShortcutKeysRow : public SettingsRow {
    Q_OBJECT
public:
    struct Binding {
        std::function<ShortcutSpec()> get;
        std::function<void(const ShortcutSpec&)> set;
        ShortcutSpec fallback;
        // The subtitle: a clash warning, a hint, or nothing.
        std::function<std::optional<QString>()> subtitle;
    };

    ShortcutKeysRow(const QString& title, Binding binding, QWidget* parent = nullptr);

    ShortcutRecorder* recorder() const { return m_recorder; }
    QPushButton* resetButton() const { return m_reset; }

private:
    ShortcutRecorder* m_recorder;
    QPushButton* m_reset;
    Observer m_observer;
};

} // namespace lumrik
