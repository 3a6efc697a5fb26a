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
// parser and every copy of the text. Components nested deeper than kMaxDepth end the text there: libical
// frees a component tree by recursion, and a file of a hundred thousand nested components overflowed the
// stack. Every byte of the text is looked at a bounded number of times.
class CalendarLineReader {
public:
    static constexpr qsizetype kMaxLineBytes = 64 * 1024;
    static constexpr int kMaxDepth = 64;

    explicit CalendarLineReader(QByteArrayView text);

    // Writes the next piece into out (room bytes, at least 2), ended by a zero byte; nullptr at the end.
    char* next(char* out, size_t room);
    // Lines begun so far, folded continuations counted.
    int lines() const { return m_lines; }
    // Whether a line was cut.
    bool cut() const { return m_cut; }
    // Whether the text was ended at a component nested too deeply.
    bool tooDeep() const { return m_tooDeep; }
    // How many bytes of the text were looked at (tests: a few times its size at most).
    qint64 examined() const { return m_examined; }

private:
    // Where the line starting at `at` ends (its terminator), or the end of the text; looks at `limit` bytes
    // at most.
    const char* terminator(const char* at, qsizetype limit);
    // Keeps the first bytes of the logical line being handed over (folds left out), and weighs the line
    // just ended: a BEGIN goes one component deeper, an END one out. False once too deep.
    void noteHead(const char* bytes, qsizetype size);
    bool lineEnded();

    const char* m_position;
    const char* m_end;
    bool m_carriageReturns = false;
    bool m_atLineStart = true;
    bool m_skipping = false;
    bool m_cut = false;
    bool m_tooDeep = false;
    int m_depth = 0;
    char m_head[6] = {};
    qsizetype m_headSize = 0;
    qsizetype m_lineBytes = 0;
    int m_lines = 0;
    qint64 m_examined = 0;
};

} // namespace lumrik
