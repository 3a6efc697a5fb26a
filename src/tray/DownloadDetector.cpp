/*
 * Finds finished files by comparing a folder listing with what earlier listings left behind.
 * evaluate takes a new name into candidates and, once its size has rested, into handled, which
 * keeps it from being reported again. noteSize restarts that rest between listings, and
 * earliestCheck tells when the next listing is due. The caller supplies the time, which must not
 * run backwards.
 */
#include "tray/DownloadDetector.h"

#include <algorithm>

namespace lumrik {

namespace {
QString lowerExtension(const QString& name)
{
    // Takes what follows the last dot: "a.tar.GZ" gives "gz", and a name without a dot gives an
    // empty string, which is no partial extension.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}
} // namespace

const QSet<QString>& DownloadDetector::partialExtensions()
{
    static const QSet<QString> extensions{QStringLiteral("crdownload"), QStringLiteral("download"),
                                          QStringLiteral("part"),       QStringLiteral("partial"),
                                          QStringLiteral("tmp"),        QStringLiteral("opdownload")};
    return extensions;
}

bool DownloadDetector::isPartialName(const QString& name)
{
    return partialExtensions().contains(lowerExtension(name));
}

DownloadDetector::DownloadDetector(const QList<Entry>& baseline)
{
    for (const Entry& entry : baseline)
        handled.insert(entry.name);
}

DownloadDetector::Result DownloadDetector::evaluate(const QList<Entry>& listing, Time now)
{
    QSet<QString> names;
    names.reserve(listing.size());
    QStringList temporaryNames;
    for (const Entry& entry : listing) {
        names.insert(entry.name);
        if (isPartialName(entry.name))
            temporaryNames.push_back(entry.name.toLower());
    }
    // Names missing from the listing are forgotten, so a file deleted and downloaded again under
    // its name counts as new. A listing must therefore be complete.
    for (auto it = handled.begin(); it != handled.end();)
        it = names.contains(*it) ? std::next(it) : handled.erase(it);
    for (auto it = candidates.begin(); it != candidates.end();)
        it = names.contains(it.key()) ? std::next(it) : candidates.erase(it);

    Result result;
    for (const Entry& entry : listing) {
        if (handled.contains(entry.name) || entry.name.startsWith(QLatin1Char('.')) ||
            entry.name == QStringLiteral("Icon\r") || entry.isDirectory || isPartialName(entry.name))
            continue;
        // The dot closes the prefix: "setup.iso." matches "setup.iso.part" but not
        // "setup.isolated.part".
        const QString prefix = entry.name.toLower() + QLatin1Char('.');
        const bool sibling = std::any_of(temporaryNames.begin(), temporaryNames.end(),
                                         [&](const QString& t) { return t.startsWith(prefix); });
        auto it = candidates.find(entry.name);
        Candidate candidate = it != candidates.end() ? *it : Candidate{entry.size, now, false, false};
        if (candidate.size != entry.size) {
            candidate.size = entry.size;
            candidate.since = now;
        }
        candidate.hasTemporarySibling = sibling;
        candidate.sawTemporarySibling = candidate.sawTemporarySibling || sibling;
        // A candidate first seen at 10000 ms has rested 0 ms, so its first evaluation cannot
        // finish it; with its size unchanged it still settles at 10940 and is finished at 10950.
        if (!sibling && candidate.size > 0 && now - candidate.since >= kQuietTime) {
            result.finished.push_back({entry.name, entry.size, false, candidate.sawTemporarySibling});
            handled.insert(entry.name);
            candidates.remove(entry.name);
        } else {
            candidates.insert(entry.name, candidate);
        }
    }
    for (auto it = candidates.cbegin(); it != candidates.cend(); ++it)
        if (!it->hasTemporarySibling)
            result.settling.push_back(it.key());
    // QHash has no fixed order; sorting makes equal sets of candidates give equal lists.
    std::sort(result.settling.begin(), result.settling.end());
    result.nextCheck = earliestCheck();
    return result;
}

std::optional<DownloadDetector::Time> DownloadDetector::earliestCheck() const
{
    std::optional<Time> earliest;
    // Empty files and those with a partial sibling are left out: time alone cannot finish them,
    // only a new size or the sibling's going.
    for (const Candidate& candidate : candidates)
        if (candidate.size > 0 && !candidate.hasTemporarySibling)
            if (!earliest || candidate.since + kCheckDelay < *earliest)
                earliest = candidate.since + kCheckDelay;
    return earliest;
}

void DownloadDetector::noteSize(const QString& name, qint64 size, Time now)
{
    auto it = candidates.find(name);
    if (it == candidates.end() || it->size == size)
        return;
    it->size = size;
    it->since = now;
}

} // namespace lumrik
