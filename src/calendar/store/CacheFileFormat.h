#pragma once

#include "calendar/store/CalendarReadCache.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>

namespace lumrik::calendarstore {

// The cache file: a header (a magic number, the version, the lengths of its two parts, where the index's
// table of blocks lies, the number of files and of blocks, and checksums of both parts), then the files'
// encoded events, read only for a window they may lie in, then the index: the zone rules, a table of the
// calendars' names and colours, the folders in order, the files in blocks, and the table of the blocks. The
// files are sorted by folder and name. A block holds up to kFilesPerBlock records of kRecordBytes each and
// then their names; the table gives each block's place, checksum, and first folder and name, so that a
// lookup reads one block.
constexpr quint32 kCacheMagic = 0x4C43524Eu;
constexpr quint32 kCacheVersion = 3;
constexpr qsizetype kHeaderBytes = 64;
constexpr qsizetype kRecordBytes = 88;
constexpr quint32 kFilesPerBlock = 128;
// A name within its folder (the system's own limit is 255 bytes).
constexpr qsizetype kMaxNameBytes = 1024;
// What the cache file is read and written in at a time.
constexpr qint64 kPieceBytes = 1024 * 1024;

// A checksum, so that a damaged file is never taken in: a 64-bit multiply-and-rotate over words, fast enough
// not to show next to reading the file. Fed in pieces of whole words but for the last.
class Checksum {
public:
    void words(QByteArrayView bytes)
    {
        for (qsizetype at = 0; at + 8 <= bytes.size(); at += 8) {
            quint64 word = 0;
            std::memcpy(&word, bytes.data() + at, 8);
            m_sum = (std::rotl(m_sum ^ qFromLittleEndian(word), 29) * 0xBF58476D1CE4E5B9ull) +
                    0x94D049BB133111EBull;
        }
        m_size += bytes.size() & ~qsizetype(7);
    }
    quint64 finish(QByteArrayView last)
    {
        const qsizetype whole = last.size() & ~qsizetype(7);
        words(last.first(whole));
        for (const char c : last.sliced(whole))
            m_sum = std::rotl(m_sum ^ static_cast<unsigned char>(c), 29) * 0xBF58476D1CE4E5B9ull;
        m_sum ^= static_cast<quint64>(m_size + last.size() - whole) * 0x9E3779B97F4A7C15ull;
        return m_sum ^ (m_sum >> 31);
    }

private:
    quint64 m_sum = 0x9E3779B97F4A7C15ull;
    qint64 m_size = 0;
};

quint64 checksumOf(QByteArrayView bytes);

struct CacheHeader {
    qint64 eventsBytes = 0;
    qint64 indexBytes = 0;
    // Where the table of blocks lies in the index.
    qint64 pagesAt = 0;
    quint32 files = 0;
    quint32 pages = 0;
    quint64 indexSum = 0;
    quint64 eventsSum = 0;
};
constexpr qsizetype kIndexSumAt = 40;
constexpr qsizetype kEventsSumAt = 48;

class Writer {
public:
    explicit Writer(QByteArray& bytes) : m_bytes(bytes) {}
    template <typename T> void put(T value)
    {
        const T little = qToLittleEndian(value);
        m_bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
    }
    void bytes(QByteArrayView value)
    {
        put(static_cast<quint32>(value.size()));
        m_bytes.append(value);
    }

private:
    QByteArray& m_bytes;
};

// Reads length bytes from at on, or nothing when they cannot all be read.
using PieceSource = std::function<std::optional<QByteArray>(qint64 at, qint64 length)>;

// Reads what Writer wrote; every read is checked against the end, and a failed one fails all later ones.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : m_bytes(bytes) {}
    // Reads length bytes of a file from offset on, a piece at a time.
    Reader(PieceSource source, qint64 offset, qint64 length)
        : m_source(std::move(source)), m_offset(offset), m_left(length)
    {}
    template <typename T> T get()
    {
        T value{};
        if (!ensure(sizeof value)) {
            m_ok = false;
            return value;
        }
        std::memcpy(&value, m_bytes.data() + m_at, sizeof value);
        m_at += sizeof value;
        return qFromLittleEndian(value);
    }
    // The next size bytes as they are; valid until the next read.
    QByteArrayView raw(quint64 size)
    {
        if (!m_ok || !ensure(size)) {
            m_ok = false;
            return {};
        }
        const QByteArrayView value = m_bytes.sliced(m_at, static_cast<qsizetype>(size));
        m_at += static_cast<qsizetype>(size);
        return value;
    }
    // Valid until the next read.
    QByteArrayView bytes()
    {
        const auto size = get<quint32>();
        return m_ok ? raw(size) : QByteArrayView();
    }
    QString text() { return QString::fromUtf8(bytes()); }
    // A count of elements taking a byte each at least: never more than the bytes left.
    quint32 count()
    {
        const auto value = get<quint32>();
        if (value > m_bytes.size() - m_at + m_left)
            m_ok = false;
        return m_ok ? value : 0;
    }
    bool ok() const { return m_ok; }
    bool atEnd() const { return m_ok && m_at == m_bytes.size() && m_left == 0; }
    // How many bytes were read.
    qint64 consumed() const { return m_consumed + m_at; }

private:
    // Whether size bytes lie ahead, reading the next piece of the file when they are not all at hand.
    bool ensure(quint64 size)
    {
        const qsizetype ahead = m_bytes.size() - m_at;
        if (!m_ok || static_cast<quint64>(ahead) >= size)
            return m_ok;
        if (!m_source || size > static_cast<quint64>(ahead + m_left))
            return false;
        const qint64 wanted =
            std::min(m_left, std::max<qint64>(kPieceBytes / 4, static_cast<qint64>(size) - ahead));
        const std::optional<QByteArray> piece = m_source(m_offset, wanted);
        if (!piece || piece->size() != wanted)
            return m_ok = false;
        QByteArray next(ahead + wanted, Qt::Uninitialized);
        if (ahead > 0)
            std::memcpy(next.data(), m_bytes.data() + m_at, static_cast<size_t>(ahead));
        std::memcpy(next.data() + ahead, piece->constData(), static_cast<size_t>(wanted));
        m_offset += wanted;
        m_left -= wanted;
        m_consumed += m_at;
        m_piece = std::move(next);
        m_bytes = m_piece;
        m_at = 0;
        return true;
    }

    QByteArrayView m_bytes;
    qsizetype m_at = 0;
    bool m_ok = true;
    PieceSource m_source;
    qint64 m_offset = 0;
    qint64 m_left = 0;
    qint64 m_consumed = 0;
    QByteArray m_piece;
};

// Writes one part of a file a piece at a time from at on, and sums what it wrote.
using Sink = std::function<bool(qint64 at, QByteArrayView bytes)>;
class Output {
public:
    Output(const Sink& sink, qint64 at) : m_sink(sink), m_at(at) {}
    bool put(QByteArrayView bytes)
    {
        m_buffer.append(bytes);
        m_written += bytes.size();
        if (m_buffer.size() >= kPieceBytes)
            send(false);
        return m_ok;
    }
    bool zeros(qint64 count)
    {
        const QByteArray none(static_cast<qsizetype>(std::min(count, kPieceBytes)), '\0');
        for (; count > 0 && m_ok; count -= none.size())
            put(QByteArrayView(none).first(static_cast<qsizetype>(std::min<qint64>(count, none.size()))));
        return m_ok;
    }
    // Writes what is left; the sum is then that of the whole part.
    bool finish() { return send(true); }
    qint64 written() const { return m_written; }
    quint64 sum() const { return m_sum; }
    bool ok() const { return m_ok; }

private:
    bool send(bool last)
    {
        const QByteArrayView piece =
            QByteArrayView(m_buffer).first(last ? m_buffer.size() : m_buffer.size() & ~qsizetype(7));
        if (last)
            m_sum = m_checksum.finish(piece);
        else
            m_checksum.words(piece);
        m_ok = m_ok && m_sink(m_at, piece);
        m_at += piece.size();
        m_buffer.remove(0, piece.size());
        return m_ok;
    }

    const Sink& m_sink;
    qint64 m_at = 0;
    qint64 m_written = 0;
    QByteArray m_buffer;
    Checksum m_checksum;
    quint64 m_sum = 0;
    bool m_ok = true;
};

// Bytes read ahead in pieces for reads that mostly follow each other.
class ReadAhead {
public:
    ReadAhead(PieceSource source, qint64 end) : m_source(std::move(source)), m_end(end) {}
    std::optional<QByteArrayView> at(qint64 offset, qint64 length)
    {
        if (!m_source || offset < 0 || length < 0 || offset > m_end || length > m_end - offset)
            return std::nullopt;
        if (offset < m_from || offset + length > m_from + m_bytes.size()) {
            std::optional<QByteArray> read =
                m_source(offset, std::min(m_end - offset, std::max(length, kPieceBytes)));
            if (!read || read->size() < length)
                return std::nullopt;
            m_bytes = std::move(*read);
            m_from = offset;
        }
        return QByteArrayView(m_bytes).sliced(offset - m_from, length);
    }

private:
    PieceSource m_source;
    qint64 m_end = 0;
    qint64 m_from = 0;
    QByteArray m_bytes;
};

// A file's record as a block holds it, its name within the block's names.
void putRecord(QByteArray& out, const CalendarReadCache::Record& record, quint32 nameAt, quint32 nameLength);

CalendarReadCache::Record recordAt(QByteArrayView bytes);

// The folder and name of a block's number'th record; no name when it does not lie among the block's names.
std::pair<quint32, std::optional<QByteArrayView>> keyAt(QByteArrayView block, quint32 files, quint32 number);

// Files sort by their folder, then by the bytes of their names.
int compareKeys(quint32 folder, QByteArrayView name, quint32 otherFolder, QByteArrayView otherName);

// A name a file within one folder may have.
bool isFileName(QByteArrayView name);

// The slot of a folder and name in a table of open addressing.
size_t keyHash(quint32 folder, QByteArrayView name);

// Reads or writes length bytes at a place of a file, through interruptions and short transfers; a write
// that cannot go on fails as on a full disk.
bool readAt(int descriptor, char* into, qint64 length, qint64 at);
bool writeAt(int descriptor, const char* from, qint64 length, qint64 at);

// The header of a cache file of this version, if it is one, for a file of fileBytes.
std::optional<CacheHeader> headerOf(QByteArrayView bytes, qint64 fileBytes);

// The header as the cache file begins with it.
QByteArray headerBytes(const CacheHeader& header);

} // namespace lumrik::calendarstore
