#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace lumrik {

// The folder of the program's resources ("Lumrik_Lumrik.bundle": brand images, coin icons, the built-in
// exchange rates, translations), found once among a fixed list of places.
namespace ResourceBundle {

inline constexpr const char* kName = "Lumrik_Lumrik.bundle";

// The places searched, in order: the installed data folder beside the program, the program's own folder,
// and the resources compiled into the program.
QStringList candidateFolders(const QString& applicationDir);
// The first candidate that holds the bundle.
std::optional<QString> find(const QStringList& candidates);

// The program's bundle, or nothing when none is found (its resources then count as missing).
const std::optional<QString>& resourceBundle();
// The path of a resource inside the bundle, or nothing.
std::optional<QString> resourcePath(const QString& relative);

} // namespace ResourceBundle
} // namespace lumrik
