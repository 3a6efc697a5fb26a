/*
 * Lays out the cache file's header and file records byte by byte and reads them back, and holds
 * the key order, the key hash and the transfers at a given place that go with them. putRecord and
 * recordAt, like headerBytes and headerOf, are pairs: a field moved or resized in one must move
 * the same way in the other. Nothing here keeps state between calls.
 */
#include "calendar/store/CacheFileFormat.h"

#include <QHashFunctions>

#include <cerrno>
#include <string_view>

#include <unistd.h>

namespace lumrik::calendarstore {

quint64 checksumOf(QByteArrayView bytes)
{
    return Checksum().finish(bytes);
}

void putRecord(QByteArray& out, const CalendarReadCache::Record& record, quint32 nameAt, quint32 nameLength)
{
    Writer put(out);
    put.put(record.folder);
    put.put(nameAt);
    put.put(nameLength);
    put.put(record.calendar);
    put.put(record.state.size);
    put.put(record.state.modifiedNs);
    put.put(record.state.changedNs);
    put.put(record.state.inode);
    put.put(record.first);
    put.put(record.last);
    put.put(record.offset);
    put.put(record.length);
    // Fills the record up to 80 bytes, so that the sum ends it at kRecordBytes, 88, the step by
    // which keyAt finds a record.
    put.put(quint32(0));
    put.put(record.sum);
}

CalendarReadCache::Record recordAt(QByteArrayView bytes)
{
    Reader in(bytes.first(kRecordBytes));
    CalendarReadCache::Record record;
    record.folder = in.get<quint32>();
    // The name's place and length are stepped over: they mean something only with the whole block
    // at hand, and keyAt reads them there.
    in.get<quint32>();
    in.get<quint32>();
    record.calendar = in.get<quint32>();
    record.state.size = in.get<qint64>();
    record.state.modifiedNs = in.get<qint64>();
    record.state.changedNs = in.get<qint64>();
    record.state.inode = in.get<quint64>();
    record.first = in.get<qint64>();
    record.last = in.get<qint64>();
    record.offset = in.get<qint64>();
    record.length = in.get<quint32>();
    in.get<quint32>();
    record.sum = in.get<quint64>();
    return record;
}

std::pair<quint32, std::optional<QByteArrayView>> keyAt(QByteArrayView block, quint32 files, quint32 number)
{
    // Needs number below files and a block of at least files * kRecordBytes bytes; neither is
    // checked here.
    const char* record = block.data() + static_cast<qsizetype>(number) * kRecordBytes;
    const auto folder = qFromLittleEndian<quint32>(record);
    const auto nameAt = qFromLittleEndian<quint32>(record + 4);
    const auto nameLength = qFromLittleEndian<quint32>(record + 8);
    const qsizetype names = static_cast<qsizetype>(files) * kRecordBytes;
    // With 2 files in a block of 200 bytes the names start at 176 and take 24: a name at 20 may
    // have 4 bytes, and one of 5 is turned down.
    if (static_cast<qsizetype>(nameAt) > block.size() - names ||
        static_cast<qsizetype>(nameLength) > block.size() - names - static_cast<qsizetype>(nameAt))
        return {folder, std::nullopt};
    return {folder, block.sliced(names + nameAt, nameLength)};
}

int compareKeys(quint32 folder, QByteArrayView name, quint32 otherFolder, QByteArrayView otherName)
{
    if (folder != otherFolder)
        return folder < otherFolder ? -1 : 1;
    // Compares as unsigned bytes, and a name that begins another comes first. The cache's searches
    // and its merge rely on this order.
    return std::string_view(name.data(), name.size())
        .compare(std::string_view(otherName.data(), otherName.size()));
}

bool isFileName(QByteArrayView name)
{
    return !name.isEmpty() && name.size() <= kMaxNameBytes && !name.contains('/') && !name.contains('\0');
}

size_t keyHash(quint32 folder, QByteArrayView name)
{
    return qHash(name, folder * 0x9E3779B9u);
}

bool readAt(int descriptor, char* into, qint64 length, qint64 at)
{
    for (qint64 done = 0; done < length;) {
        const ssize_t got = ::pread(descriptor, into + done, static_cast<size_t>(length - done),
                                    static_cast<off_t>(at + done));
        if (got < 0 && errno == EINTR)
            continue;
        // Zero is the end of the file: fewer bytes than asked for are a failure, though into may
        // be partly filled.
        if (got <= 0)
            return false;
        done += got;
    }
    return true;
}

bool writeAt(int descriptor, const char* from, qint64 length, qint64 at)
{
    for (qint64 done = 0; done < length;) {
        const ssize_t put = ::pwrite(descriptor, from + done, static_cast<size_t>(length - done),
                                     static_cast<off_t>(at + done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            // A write of nothing sets no errno, so one is set for callers that report it.
            if (put == 0)
                errno = ENOSPC;
            return false;
        }
        done += put;
    }
    return true;
}

std::optional<CacheHeader> headerOf(QByteArrayView bytes, qint64 fileBytes)
{
    Reader in(bytes);
    if (in.get<quint32>() != kCacheMagic || in.get<quint32>() != kCacheVersion)
        return std::nullopt;
    CacheHeader header;
    header.eventsBytes = in.get<qint64>();
    header.indexBytes = in.get<qint64>();
    header.pagesAt = in.get<qint64>();
    header.files = in.get<quint32>();
    header.pages = in.get<quint32>();
    header.indexSum = in.get<quint64>();
    header.eventsSum = in.get<quint64>();
    // Header, events and index must fill the file exactly: of 1000 bytes 936 follow the header, so
    // 600 of events require an index of 336.
    if (in.get<quint64>() != 0 || !in.ok() || header.eventsBytes < 0 || header.indexBytes < 0 ||
        header.eventsBytes > fileBytes - kHeaderBytes ||
        header.indexBytes != fileBytes - kHeaderBytes - header.eventsBytes || header.pagesAt < 0 ||
        header.pagesAt > header.indexBytes || header.pages > header.files)
        return std::nullopt;
    return header;
}

QByteArray headerBytes(const CacheHeader& header)
{
    QByteArray bytes;
    Writer out(bytes);
    out.put(kCacheMagic);
    out.put(kCacheVersion);
    out.put(header.eventsBytes);
    out.put(header.indexBytes);
    out.put(header.pagesAt);
    out.put(header.files);
    out.put(header.pages);
    out.put(header.indexSum);
    out.put(header.eventsSum);
    // The fields take 56 bytes; the 8 zeros added here are the ones headerOf insists on.
    bytes.resize(kHeaderBytes, '\0');
    return bytes;
}

} // namespace lumrik::calendarstore
