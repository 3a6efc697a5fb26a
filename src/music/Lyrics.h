#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace lumrik {

// One timed line of synced lyrics: seconds from the start of the track and its words (may be empty).
struct LyricLine {
    double time = 0;
    QString text;
    bool operator==(const LyricLine&) const = default;
};

// The lyrics of a track as the music page shows them: timed lines (sorted by time), untimed text, the
// note that the track has no words, or nothing usable.
struct Lyrics {
    enum class Kind { synced, plain, instrumental, notFound };
    Kind kind = Kind::notFound;
    std::vector<LyricLine> lines; // synced only
    QString text;                 // plain only

    static Lyrics synced(std::vector<LyricLine> lines) { return {Kind::synced, std::move(lines), {}}; }
    static Lyrics plain(QString text) { return {Kind::plain, {}, std::move(text)}; }
    static Lyrics instrumental() { return {Kind::instrumental, {}, {}}; }
    static Lyrics notFound() { return {}; }
    bool operator==(const Lyrics&) const = default;
};

// The lines of LRC text ("[01:23.45]words"), offset tags applied, sorted by time (ties keep the order of
// the text). Lines without a time tag give nothing. Never fails; any thread.
std::vector<LyricLine> parseSyncedLyrics(QStringView text);

// The time of one tag's inside ("01:23.45", "1:02:50" is 1 min 2.50 s), or nothing when it is no time.
std::optional<double> parseTimestamp(QStringView tag);

// The index of the line being sung at `time` (the last line whose time is not after it), or nothing before
// the first line. Lines must be sorted; a bisection that allocates nothing.
std::optional<int> currentLineIndex(const std::vector<LyricLine>& lines, double time);

// Tab and the Unicode space separators, as lyrics and track fields trim them.
bool isHorizontalSpace(QChar c);
QStringView trimmedHorizontally(QStringView text);

} // namespace lumrik
