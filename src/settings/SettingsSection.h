#pragma once

namespace lumrik {

// The pages of the settings window.
enum class SettingsSection { General, Crypto, Alerts, LockScreen, Intelligence, Extras, About };

} // namespace lumrik
