#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace lumrik {

// Where the system texts are read from; tests point them at fixtures.
struct SupportSystemSources {
    QString osRelease = QStringLiteral("/etc/os-release");
    QString fallbackOsRelease = QStringLiteral("/usr/lib/os-release");
    QString dmiFolder = QStringLiteral("/sys/class/dmi/id");
    std::optional<QString> kernelRelease = {}; // uname's when absent
};

// Which build of the program and which computer a support upload comes from.
struct SupportSystemInfo {
    using Sources = SupportSystemSources;

    QString appVersion; // "1.4.0 (212)"
    QString osVersion;  // "Debian GNU/Linux 12 (bookworm) (6.1.0-18-amd64)"
    QString model;      // "LENOVO 20XW0055GE", or "PC"

    bool operator==(const SupportSystemInfo&) const = default;

    // This computer's record, read anew on every call.
    static SupportSystemInfo current(const Sources& sources = {});
    // "dev" without a version; the version alone when the build is missing or the same; else "1.4 (212)".
    static QString appVersionText(const std::optional<QString>& version, const std::optional<QString>& build);
    // PRETTY_NAME of os-release (else "Linux") and the kernel release in brackets.
    static QString osVersionText(const Sources& sources = {});
    // DMI vendor and product name ("PC" when neither can be read); never a serial number or UUID.
    static QString modelText(const Sources& sources = {});
};

// The anonymous per-computer digest sent beside support uploads: HMAC-SHA256 keyed with the machine id over
// a constant of this program, as 64 lower-case hex digits. The raw id never leaves. Absent when no valid id
// (32 hex digits) can be read.
std::optional<QString> deviceHash(const QStringList& machineIdFiles = {
                                      QStringLiteral("/etc/machine-id"),
                                      QStringLiteral("/var/lib/dbus/machine-id")});
std::optional<QString> makeDeviceHash(const QString& machineId);

// Free text with the user's home folder taken out: $HOME (and its canonical form) and any /home/<name>,
// /var/home/<name> or /Users/<name> become "~", /run/media/<name> and /media/<name> keep their folder with
// "~" for the name, and the login name standing as a word becomes "<user>".
QString scrubHomePaths(const QString& text);
// The same with the home folders and login name given (tests).
QString scrubHomePaths(const QString& text, const QStringList& homes, const QString& loginName);

} // namespace lumrik
