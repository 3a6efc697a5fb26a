/*
 * Feeds an iCalendar text to a parser in pieces, cutting overlong lines and stopping at excessive
 * nesting. next copies from the current position and carries its state between calls, since one
 * line may span several pieces and folds. A line is weighed for BEGIN or END only when the next
 * unfolded line starts, because until then a fold could still add to it. The reader keeps pointers
 * into the given text, which must outlive it.
 */
#include "calendar/CalendarLineReader.h"

#include <algorithm>
#include <cstring>

namespace lumrik {

CalendarLineReader::CalendarLineReader(QByteArrayView text)
    : m_position(text.data()), m_end(text.data() + text.size())
{
    if (text.size() >= 3 && std::memcmp(m_position, "\xEF\xBB\xBF", 3) == 0)
        m_position += 3;
    // An empty file comes as a view on no memory at all; the C functions take no null pointer, even for
    // nothing to read.
    m_carriageReturns =
        m_position != m_end && !std::memchr(m_position, '\n', static_cast<size_t>(m_end - m_position));
    // The whole text is counted even if the search stopped early, so the figure is an upper bound;
    // terminator counts the same way.
    m_examined += m_end - m_position;
}

const char* CalendarLineReader::terminator(const char* at, qsizetype limit)
{
    const qsizetype length = std::min<qsizetype>(limit, m_end - at);
    if (length <= 0)
        return nullptr;
    m_examined += length;
    const void* found = std::memchr(at, m_carriageReturns ? '\r' : '\n', static_cast<size_t>(length));
    return found ? static_cast<const char*>(found) : nullptr;
}

// Called for each piece, so a name split by a fold is still recognised: "BEG" and then "IN:VEVENT"
// on the continuation collect to "BEGIN:".
void CalendarLineReader::noteHead(const char* bytes, qsizetype size)
{
    for (qsizetype i = 0; i < size && m_headSize < qsizetype(sizeof m_head); ++i)
        if (bytes[i] != '\r' && bytes[i] != '\n')
            m_head[m_headSize++] = bytes[i];
}

bool CalendarLineReader::lineEnded()
{
    const QByteArrayView head(m_head, m_headSize);
    // The head holds six bytes, exactly "BEGIN:", while an END line leaves something like "END:VE"
    // and is matched by its first four. A stray END cannot take the depth below zero.
    if (head.size() == 6 && head.compare("BEGIN:", Qt::CaseInsensitive) == 0)
        ++m_depth;
    else if (head.size() >= 4 && head.first(4).compare("END:", Qt::CaseInsensitive) == 0)
        m_depth = std::max(0, m_depth - 1);
    m_headSize = 0;
    return m_depth <= kMaxDepth;
}

char* CalendarLineReader::next(char* out, size_t room)
{
    if (room < 2)
        return nullptr;
    while (m_position < m_end) {
        bool folded = false;
        if (m_atLineStart) {
            m_atLineStart = false;
            const bool continuation = m_lines > 0 && (*m_position == ' ' || *m_position == '\t');
            if (!continuation) {
                if (m_lines > 0 && !lineEnded()) {
                    m_tooDeep = true;
                    m_position = m_end;
                    return nullptr;
                }
                // Reset only for a new logical line. A continuation keeps the byte count and the
                // skipping, so the folds of a cut line are left out as well.
                m_lineBytes = 0;
                m_skipping = false;
            }
            ++m_lines;
            folded = continuation;
        }
        if (m_skipping) {
            // The rest of a cut line, up to its end.
            const char* end = terminator(m_position, m_end - m_position);
            m_position = end ? end + 1 : m_end;
            m_atLineStart = true;
            continue;
        }
        // One byte of the room is reserved for the closing zero.
        const qsizetype take = std::min<qsizetype>(static_cast<qsizetype>(room) - 1, m_end - m_position);
        const char* end = terminator(m_position, take);
        const qsizetype content = end ? end - m_position : take;
        const qsizetype allowed = kMaxLineBytes - m_lineBytes;
        if (content <= allowed) {
            const qsizetype size = end ? content + 1 : take;
            std::memcpy(out, m_position, static_cast<size_t>(size));
            // The space or tab of a fold is no part of the line.
            noteHead(out + (folded ? 1 : 0), size - (folded ? 1 : 0));
            if (end && m_carriageReturns)
                out[size - 1] = '\n';
            out[size] = '\0';
            m_lineBytes += content;
            m_position += size;
            // When the room ran out before the terminator, the next call carries on within the
            // same line.
            m_atLineStart = end != nullptr;
            return out;
        }
        // Cut: never inside a character or after the backslash of an escape.
        qsizetype keep = allowed;
        while (keep > 0 && (static_cast<unsigned char>(m_position[keep]) & 0xC0) == 0x80)
            --keep;
        // An odd number of trailing backslashes means the last one opens an escape: of three, two
        // form a pair and the third is dropped.
        qsizetype backslashes = 0;
        while (backslashes < keep && m_position[keep - 1 - backslashes] == '\\')
            ++backslashes;
        if (backslashes % 2 == 1)
            --keep;
        std::memcpy(out, m_position, static_cast<size_t>(keep));
        noteHead(out + (folded && keep > 0 ? 1 : 0), keep - (folded && keep > 0 ? 1 : 0));
        // keep is less than the bytes taken, which are at most room - 1, so the line feed and the
        // zero both fit.
        out[keep] = '\n';
        out[keep + 1] = '\0';
        // Moves past all allowed bytes, including those given up by the cut; skipping then
        // discards the rest. With 65530 bytes already delivered, allowed is 6.
        m_position += allowed;
        m_lineBytes = kMaxLineBytes;
        m_skipping = true;
        m_cut = true;
        return out;
    }
    return nullptr;
}

} // namespace lumrik
