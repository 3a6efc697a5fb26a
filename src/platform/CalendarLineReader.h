#pragma once

#include <QByteArrayView>

#include <cstddef>

namespace lumrik {

// Hands an iCalendar text to a parser a piece at a time, as a parser's line source asks for it: each piece
// ends at the end of its line or when the room given is full. Lines end in a line feed, or in a carriage
// return alone in a text without line feeds (some servers write them; the piece then ends in a line feed).
// A UTF-8 byte order mark at the start is left out. A line longer than kMaxLineBytes (its folded
// continuations counted in) is cut there, at a character and not inside an escape, and the rest of it is
// left out: properties of megabytes (an inline attachment, a pasted document) would otherwise cost the
// parser and every copy of the text. Every byte of the text is looked at a bounded number of times.
class CalendarLineReader {
public:
    static constexpr qsizetype kMaxLineBytes = 64 * 1024;

    explicit CalendarLineReader(QByteArrayView text);

    // Writes the next piece into out (room bytes, at least 2), ended by a zero byte; nullptr at the end.
    char* next(char* out, size_t room);
    // Lines begun so far, folded continuations counted.
    int lines() const { return m_lines; }
    // Whether a line was cut.
    bool cut() const { return m_cut; }
    // How many bytes of the text were looked at (tests: a few times its size at most).
    qint64 examined() const { return m_examined; }

private:
    // Where the line starting at `at` ends (its terminator), or the end of the text; looks at `limit` bytes
    // at most.
    const char* terminator(const char* at, qsizetype limit);

    const char* m_position;
    const char* m_end;
    bool m_carriageReturns = false;
    bool m_atLineStart = true;
    bool m_skipping = false;
    bool m_cut = false;
    qsizetype m_lineBytes = 0;
    int m_lines = 0;
    qint64 m_examined = 0;
};

} // namespace lumrik
