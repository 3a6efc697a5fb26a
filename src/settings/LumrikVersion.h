#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace lumrik {

// The program's version: the user-facing version and the build number, each absent when empty.
struct LumrikVersion {
    std::optional<QString> marketing;
    std::optional<QString> build;

    bool operator==(const LumrikVersion&) const = default;

    // Trims both texts; an empty result counts as absent.
    static LumrikVersion make(const QString& marketing, const QString& build);
    // The running program's version: the project version and the configured build number.
    static const LumrikVersion& current();
    // "Development build", "Version 2.1" or "Version 2.1 (340)".
    QString displayText() const;
};

// The maker's website (configured at build time; empty in a source build, and then no link is shown).
namespace VendorSite {

// The site's root, or an empty address when none is configured or it is not https.
QUrl siteURL();
QUrl termsURL();
QUrl privacyPolicyURL();
QUrl trustURL();
// The site's host (its whole address when it has no host).
QString siteHostText(const QUrl& site);
// The trust page without its scheme: host and "/trust".
QString websiteDisplayText();
// The root from a configured base address: https only, without query or fragment.
QUrl siteFrom(const QString& base);
// site with one path component appended.
QUrl appending(const QUrl& site, const QString& component);

} // namespace VendorSite

} // namespace lumrik
