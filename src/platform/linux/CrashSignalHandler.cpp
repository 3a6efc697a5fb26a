/*
 * Writes a crash log from inside a signal handler, using data prepared while the program was still
 * healthy. installCrashHandler opens the folder, builds the start of the header line, records the
 * loaded objects' build ids and then points the signals at onSignal. On a signal, onSignal reads
 * the memory map, writes a report with the faulting address alone, then walks the stack and writes
 * a fuller report under the same name. Both passes go through composeReport and placeReport and
 * share static buffers, so an atomic guard admits one thread at a time. The signal is raised again
 * at the end, and its default action ends the process.
 */
#include "platform/linux/CrashSignalHandler.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <string>

#include <dirent.h>
#include <elf.h>
#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <ucontext.h>
#include <unistd.h>

namespace lumrik::crash {

namespace {

// The list must hold exactly kCaughtSignalCount entries: an extra one does not compile, and a
// missing one would leave a 0, which sigaction refuses.
constexpr int kSignals[kCaughtSignalCount] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP, SIGSYS};
constexpr int kMaxFrames = 40;
// Larger than kMaxFrames because the walk also returns the handler's own frames, which onSignal
// leaves out before it fills the report.
constexpr int kWalkedFrames = 64;
constexpr std::size_t kAltStackBytes = 64 * 1024;
constexpr std::size_t kReportBytes = 48 * 1024;
// A longer map is cut here, and frames in mappings beyond the cut are written without an image.
constexpr std::size_t kMapsBytes = 512 * 1024;
constexpr int kMaxObjects = 512;
constexpr std::size_t kPathBytes = 512;

#if defined(__x86_64__)
constexpr const char* kArchitecture = "x86_64";
#elif defined(__aarch64__)
constexpr const char* kArchitecture = "arm64";
#else
constexpr const char* kArchitecture = "unknown";
#endif

// The loaded objects and their build ids, read when the handler is installed (dl_iterate_phdr takes a lock
// and may not run inside the handler).
struct LoadedObject {
    char path[kPathBytes];
    char linkTarget[kPathBytes]; // what the path links to (libstdc++.so.6 -> libstdc++.so.6.0.30), or empty
    char buildId[41];
};

// Static memory, so the handler can still run when the signal came from an exhausted thread stack.
alignas(16) char altStack[kAltStackBytes];
LoadedObject objects[kMaxObjects];
int objectCount = 0;
// Ends right after the timestamp key and its colon; composeReport adds the quoted time and closes
// the object.
char headerPrefix[4096]; // the header line up to its time stamp, written at install
// -1 means no folder is open, and onSignal then writes nothing. Files are created, renamed and
// removed relative to this descriptor, so a later change of working directory does not matter.
int folderFd = -1;
std::atomic<bool> installed{false};
// Moves from 0 to 1 by compare-and-exchange, so one thread wins. The handler never sets it back to
// 0; only a new install does, which means one crash log per install.
std::atomic<int> guard{0}; // 0 idle, 1 writing, 2 written
void (*testHook)() = nullptr;

char report[kReportBytes];
char maps[kMapsBytes];
char fileName[128];
// Eight bytes longer than fileName, which leaves room for the added ".tmp".
char tmpName[136];

// A bounded text being built in a static buffer: appends past the end are dropped.
struct Writer {
    char* data;
    std::size_t capacity;
    std::size_t size = 0;

    void put(char c)
    {
        // Keeps one byte free, so a caller may store a terminator at data[size] even when the text
        // was cut. With a capacity of 128, size stops at 127.
        if (size + 1 < capacity)
            data[size++] = c;
    }
    void put(const char* text)
    {
        while (*text)
            put(*text++);
    }
    void put(const char* text, std::size_t length)
    {
        for (std::size_t i = 0; i < length; ++i)
            put(text[i]);
    }
    // Collects the digits from the lowest up, pads with zeros to minDigits and emits them in
    // reverse: 7 with minDigits 2 gives "07". The loop runs at least once, so 0 gives "0". A
    // 64-bit value has at most 20 digits, which fits the buffer.
    void number(std::uint64_t value, int minDigits = 1)
    {
        char digits[24];
        int count = 0;
        do {
            digits[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value && count < 24);
        while (count < minDigits && count < 24)
            digits[count++] = '0';
        while (count)
            put(digits[--count]);
    }
    void signedNumber(long long value)
    {
        if (value < 0) {
            put('-');
            // Adding 1 before negating avoids overflow for the smallest long long, which has no
            // positive counterpart. For -5: -(-5 + 1) is 4, plus 1 is 5.
            number(static_cast<std::uint64_t>(-(value + 1)) + 1);
        } else {
            number(static_cast<std::uint64_t>(value));
        }
    }
    // A JSON string with quotes; control characters, quotes and backslashes escaped.
    void string(const char* text, std::size_t length)
    {
        static const char hex[] = "0123456789abcdef";
        put('"');
        for (std::size_t i = 0; i < length; ++i) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            if (c == '"' || c == '\\') {
                put('\\');
                put(static_cast<char>(c));
            } else if (c < 0x20) {
                // Only values below 0x20 get here, so two hex digits after the zeros are enough: a
                // line feed (0x0a) ends in 000a. Bytes from 0x80 up take the last branch
                // unchanged, which keeps UTF-8 text intact.
                put("\\u00");
                put(hex[c >> 4]);
                put(hex[c & 15]);
            } else {
                put(static_cast<char>(c));
            }
        }
        put('"');
    }
    void string(const char* text) { string(text, std::strlen(text)); }
};

void appendJsonString(std::string& out, const char* text)
{
    char buffer[1024];
    Writer writer{buffer, sizeof buffer};
    // A null setting is written as an empty JSON string, so its key still has a value.
    writer.string(text ? text : "");
    // The length is passed because Writer does not terminate its text.
    out.append(buffer, writer.size);
}

const char* signalName(int signal)
{
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGILL:
        return "SIGILL";
    case SIGFPE:
        return "SIGFPE";
    case SIGABRT:
        return "SIGABRT";
    case SIGTRAP:
        return "SIGTRAP";
    case SIGSYS:
        return "SIGSYS";
    default:
        return "SIGNAL";
    }
}

// The sender codes are tested first since they can come with any signal. The rest depend on the
// signal, because the numbers repeat: SEGV_MAPERR and BUS_ADRALN are both 1. An empty result makes
// composeReport leave the subtype out.
const char* codeName(int signal, int code)
{
    if (code == SI_USER)
        return "SI_USER";
    if (code == SI_TKILL)
        return "SI_TKILL";
    if (code == SI_QUEUE)
        return "SI_QUEUE";
    switch (signal) {
    case SIGSEGV:
        return code == SEGV_MAPERR ? "SEGV_MAPERR" : code == SEGV_ACCERR ? "SEGV_ACCERR" : "";
    case SIGBUS:
        return code == BUS_ADRALN   ? "BUS_ADRALN"
               : code == BUS_ADRERR ? "BUS_ADRERR"
               : code == BUS_OBJERR ? "BUS_OBJERR"
                                    : "";
    case SIGILL:
        return code == ILL_ILLOPC   ? "ILL_ILLOPC"
               : code == ILL_ILLOPN ? "ILL_ILLOPN"
               : code == ILL_PRVOPC ? "ILL_PRVOPC"
                                    : "";
    case SIGFPE:
        return code == FPE_INTDIV   ? "FPE_INTDIV"
               : code == FPE_FLTDIV ? "FPE_FLTDIV"
               : code == FPE_INTOVF ? "FPE_INTOVF"
                                    : "";
    case SIGTRAP:
        return code == TRAP_BRKPT ? "TRAP_BRKPT" : code == TRAP_TRACE ? "TRAP_TRACE" : "";
    default:
        return "";
    }
}

// Days since 1970-01-01 to a civil date (Howard Hinnant's algorithm).
void civilFromDays(long long days, long long& year, unsigned& month, unsigned& day)
{
    // Shifts the count to start at 0000-03-01. With years that begin in March, the leap day is the
    // last day of the year and needs no special case. Day 0 becomes 719468.
    days += 719468;
    // An era is 400 years, or 146097 days. The adjustment for negative days makes the division
    // round down, so dayOfEra stays within 0 to 146096. For 719468 the era is 4 and dayOfEra is
    // 135080.
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned dayOfEra = static_cast<unsigned>(days - era * 146097);
    // Takes out the leap days passed so far before dividing by 365: (135080 - 92 + 3 - 0) / 365 is
    // 369, which gives the March-based year 1969.
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    year = static_cast<long long>(yearOfEra) + era * 400;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // mp counts months from March as 0. For dayOfYear 306 it is 10, so day becomes 1 and month 10
    // - 9 = 1.
    const unsigned mp = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * mp + 2) / 5 + 1;
    month = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the March-based year that began before them, so the civil
    // year is one more: 1969 becomes 1970, and day 0 comes out as 1970-01-01.
    if (month <= 2)
        ++year;
}

struct Stamp {
    long long year;
    unsigned month, day, hour, minute, second, centis, millis;
};

// Works out UTC by hand from clock_gettime, which POSIX lists as async-signal-safe, while gmtime_r
// is not on that list.
Stamp stampNow()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const long long seconds = now.tv_sec;
    long long days = seconds / 86400;
    long long rest = seconds % 86400;
    // Division rounds toward zero, so times before 1970 leave a negative rest. For -1 second, rest
    // becomes 86399 and days -1, which is 23:59:59 on 1969-12-31.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    Stamp stamp{};
    civilFromDays(days, stamp.year, stamp.month, stamp.day);
    stamp.hour = static_cast<unsigned>(rest / 3600);
    stamp.minute = static_cast<unsigned>(rest % 3600 / 60);
    stamp.second = static_cast<unsigned>(rest % 60);
    stamp.millis = static_cast<unsigned>(now.tv_nsec / 1000000);
    // Cut off, not rounded: 987 ms gives 98. The header shows centis and the file name millis,
    // both from the same Stamp.
    stamp.centis = stamp.millis / 10;
    return stamp;
}

// "2026-05-01 12:34:56" (with colons) or "2026-05-01-123456" (for file names).
void putStamp(Writer& out, const Stamp& stamp, char beforeTime, bool colons)
{
    out.number(static_cast<std::uint64_t>(stamp.year), 4);
    out.put('-');
    out.number(stamp.month, 2);
    out.put('-');
    out.number(stamp.day, 2);
    out.put(beforeTime);
    out.number(stamp.hour, 2);
    if (colons)
        out.put(':');
    out.number(stamp.minute, 2);
    if (colons)
        out.put(':');
    out.number(stamp.second, 2);
}

// Returns 0 without a context or on an architecture not handled here. onSignal takes 0 as no
// address, skips the short report and relies on the stack walk.
std::uintptr_t programCounter(void* context)
{
    auto* uc = static_cast<ucontext_t*>(context);
    if (!uc)
        return 0;
#if defined(__x86_64__)
    return static_cast<std::uintptr_t>(uc->uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
    return static_cast<std::uintptr_t>(uc->uc_mcontext.pc);
#else
    return 0;
#endif
}

// The executable mapping of /proc/self/maps holding address: its object's path and load base.
struct Mapping {
    // Points into the maps buffer and has no terminator, so it is used with pathLength, and only
    // until the next readMaps.
    const char* path = nullptr;
    std::size_t pathLength = 0;
    std::uintptr_t base = 0;
};

std::size_t mapsSize = 0;

// Runs in the handler, so objects loaded after the install are found too. If the file cannot be
// opened, mapsSize stays 0, findMapping finds nothing, and the frames are written empty.
void readMaps()
{
    mapsSize = 0;
    const int fd = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    while (mapsSize < kMapsBytes - 1) {
        const ssize_t got = read(fd, maps + mapsSize, kMapsBytes - 1 - mapsSize);
        // One read may return only part of the map, so the loop goes on until 0. An interrupted
        // read is repeated and not taken as the end.
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        mapsSize += static_cast<std::size_t>(got);
    }
    close(fd);
    maps[mapsSize] = '\0';
}

// Advances at past the digits it used and stops at the first other character, so findMapping can
// parse a line field by field. With no digit it returns 0 and leaves at where it was. Only
// lower-case letters count, which is how the kernel prints them.
std::uintptr_t parseHex(const char*& at, const char* end)
{
    std::uintptr_t value = 0;
    while (at < end) {
        const char c = *at;
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            break;
        value = value * 16 + static_cast<std::uintptr_t>(digit);
        ++at;
    }
    return value;
}

// Scans the text line by line. For "7f10a000-7f10c000 r-xp 00002000 08:01 99 /usr/lib/libx.so" and
// address 7f10a500, the range matches and base is 7f10a000 - 2000 = 7f108000. The reported offset
// is then 0x2500, written in decimal as 9472. found is changed only on a match.
bool findMapping(std::uintptr_t address, Mapping& found)
{
    const char* line = maps;
    const char* const end = maps + mapsSize;
    while (line < end) {
        const char* lineEnd = line;
        while (lineEnd < end && *lineEnd != '\n')
            ++lineEnd;
        const char* at = line;
        const std::uintptr_t start = parseHex(at, lineEnd);
        if (at < lineEnd && *at == '-')
            ++at;
        const std::uintptr_t stop = parseHex(at, lineEnd);
        while (at < lineEnd && *at == ' ')
            ++at;
        // The permissions read like "r-xp", so the third character tells whether code may run
        // there. The length test keeps the read inside the line.
        const bool executable = lineEnd - at > 3 && at[2] == 'x';
        while (at < lineEnd && *at != ' ')
            ++at; // permissions
        while (at < lineEnd && *at == ' ')
            ++at;
        const std::uintptr_t offset = parseHex(at, lineEnd);
        // The device and inode fields hold no slash, so the first one starts the path. Anonymous
        // mappings and names such as [vdso] have none and never match. The path runs to the line's
        // end, which keeps blanks in it.
        const char* path = at;
        while (path < lineEnd && *path != '/')
            ++path;
        if (executable && address >= start && address < stop && path < lineEnd) {
            found.path = path;
            found.pathLength = static_cast<std::size_t>(lineEnd - path);
            found.base = start - offset;
            return true;
        }
        line = lineEnd + 1;
    }
    return false;
}

// The part of a path after its last slash.
const char* baseName(const char* path, std::size_t length, std::size_t& nameLength)
{
    // Without a slash the whole text is the name; a path ending in a slash gives length 0.
    std::size_t start = 0;
    for (std::size_t k = 0; k < length; ++k)
        if (path[k] == '/')
            start = k + 1;
    nameLength = length - start;
    return path + start;
}

// The build id of the object mapped from path: by its path, else by its file name (the loader may have named
// it through a linked folder, /lib for /usr/lib, which the kernel's map resolves).
const char* buildIdOf(const char* path, std::size_t length)
{
    // Exact paths are tried for all objects before any file name, so two libraries with the same
    // name in different folders are told apart when the full path is known. The lengths are
    // compared first because path has no terminator.
    for (int i = 0; i < objectCount; ++i)
        if (std::strlen(objects[i].path) == length && std::memcmp(objects[i].path, path, length) == 0)
            return objects[i].buildId;
    std::size_t nameLength = 0;
    const char* name = baseName(path, length, nameLength);
    for (int i = 0; i < objectCount; ++i) {
        // The map shows the file behind a link. An object loaded as /lib/libx.so.1 but mapped as
        // /usr/lib/libx.so.1.2 matches through its linkTarget.
        for (const char* known : {objects[i].path, objects[i].linkTarget}) {
            std::size_t otherLength = 0;
            const char* other = baseName(known, std::strlen(known), otherLength);
            // The otherLength test passes over an empty linkTarget, which is what an object that
            // is no link has.
            if (otherLength && otherLength == nameLength && std::memcmp(other, name, nameLength) == 0)
                return objects[i].buildId;
        }
    }
    return "";
}

struct UsedImage {
    const char* path;
    std::size_t pathLength;
};

// The report: the header line, a line feed, the body. frames may be the program counter alone.
std::size_t composeReport(int signal, int code, const Stamp& stamp, const std::uintptr_t* frames,
                          int frameCount, bool withMaps)
{
    Writer out{report, kReportBytes};
    out.put(headerPrefix);
    out.put('"');
    putStamp(out, stamp, ' ', true);
    out.put('.');
    out.number(stamp.centis, 2);
    out.put(" +0000\"}\n");

    // The position in this array is the imageIndex written for a frame, so usedImages must be
    // written in the same order. The paths point into maps.
    UsedImage images[kMaxFrames];
    int imageCount = 0;
    out.put("{\"faultingThread\":0,\"threads\":[{\"triggered\":true,\"frames\":[");
    for (int i = 0; i < frameCount; ++i) {
        if (i)
            out.put(',');
        // A frame without a known mapping stays as an empty object, so the frames after it keep
        // their position in the stack.
        out.put('{');
        Mapping mapping;
        if (withMaps && findMapping(frames[i], mapping)) {
            // Looks for the path among the images seen so far, so several frames in one library
            // share one entry.
            int index = -1;
            for (int j = 0; j < imageCount; ++j)
                if (images[j].pathLength == mapping.pathLength &&
                    std::memcmp(images[j].path, mapping.path, mapping.pathLength) == 0)
                    index = j;
            if (index < 0 && imageCount < kMaxFrames) {
                images[imageCount] = {mapping.path, mapping.pathLength};
                index = imageCount++;
            }
            if (index >= 0) {
                out.put("\"imageIndex\":");
                out.number(static_cast<std::uint64_t>(index));
                out.put(",\"imageOffset\":");
                out.number(frames[i] - mapping.base);
            }
        }
        out.put('}');
    }
    out.put("]}],\"usedImages\":[");
    for (int j = 0; j < imageCount; ++j) {
        if (j)
            out.put(',');
        std::size_t nameLength = 0;
        const char* name = baseName(images[j].path, images[j].pathLength, nameLength);
        out.put("{\"name\":");
        out.string(name, nameLength);
        const char* buildId = buildIdOf(images[j].path, images[j].pathLength);
        // An object without a recorded build id, such as one loaded after the install, gets no
        // uuid key.
        if (*buildId) {
            out.put(",\"uuid\":");
            out.string(buildId);
        }
        out.put(",\"arch\":");
        out.string(kArchitecture);
        out.put('}');
    }
    out.put("],\"exception\":{\"type\":\"signal\",\"signal\":");
    out.string(signalName(signal));
    out.put(",\"codes\":\"");
    out.signedNumber(code);
    out.put('"');
    if (const char* subtype = codeName(signal, code); *subtype) {
        out.put(",\"subtype\":");
        out.string(subtype);
    }
    out.put("}}\n");
    return out.size;
}

bool writeAll(int fd, const char* data, std::size_t size)
{
    // write may take only part of the data, so the rest is sent again from where it stopped. A
    // result of 0 counts as failure, which keeps the loop from running forever.
    while (size) {
        const ssize_t wrote = write(fd, data, size);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        data += wrote;
        size -= static_cast<std::size_t>(wrote);
    }
    return true;
}

// Writes the report beside its name and renames it into place; a failed write leaves no file.
void placeReport(std::size_t size)
{
    // O_EXCL refuses a temporary name that already exists, so the second report can be written
    // only because the first pass has renamed or removed its file. Mode 0600 leaves the log
    // readable by its owner alone.
    const int fd = openat(folderFd, tmpName, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return;
    // fsync comes before the rename, so the final name does not appear ahead of the data on disk.
    const bool written = writeAll(fd, report, size) && fsync(fd) == 0;
    close(fd);
    // The rename replaces an earlier file of that name in one step. If the second pass fails here
    // or before, the short report stays in place.
    if (!written || renameat(folderFd, tmpName, folderFd, fileName) != 0)
        unlinkat(folderFd, tmpName, 0);
}

// Gives names like "Lumrik-2026-05-01-123456-789.ips". Called once per crash, so the full report
// lands on the short one's name.
void nameReport(const Stamp& stamp)
{
    Writer name{fileName, sizeof fileName};
    name.put("Lumrik-");
    putStamp(name, stamp, '-', false);
    name.put('-');
    name.number(stamp.millis, 3);
    name.put(".ips");
    fileName[name.size] = '\0';
    Writer tmp{tmpName, sizeof tmpName};
    tmp.put(fileName);
    tmp.put(".tmp");
    tmpName[tmp.size] = '\0';
}

void onSignal(int signal, siginfo_t* info, void* context)
{
    // The calls below may change errno; it is put back before the handler returns to the
    // interrupted code.
    const int savedErrno = errno;
    int idle = 0;
    if (!guard.compare_exchange_strong(idle, 1)) {
        // Another thread is writing its report: give it a moment, then end with this signal.
        for (int i = 0; i < 200 && guard.load() == 1; ++i) {
            // 200 pauses of 5 ms make at most about one second. The limit matters when the writer
            // itself faults with another caught signal: the guard then stays at 1 and this loop
            // would otherwise never end.
            timespec pause{0, 5 * 1000 * 1000};
            nanosleep(&pause, nullptr);
        }
        raise(signal);
        return;
    }
    const int code = info ? info->si_code : 0;
    const Stamp stamp = stampNow();
    nameReport(stamp);

    // First the short form, which needs nothing that could fault: the faulting instruction alone.
    std::uintptr_t frames[kWalkedFrames];
    const std::uintptr_t pc = programCounter(context);
    // Read once, for both reports.
    readMaps();
    frames[0] = pc;
    if (folderFd >= 0 && pc)
        placeReport(composeReport(signal, code, stamp, frames, 1, true));

    // If anything from here on faults, the short report is already under its final name.
    if (testHook)
        testHook();

    // Then the whole stack: from the interrupted frame on when the walk finds it, else after the handler's
    // own frames.
    void* walked[kWalkedFrames];
    // The result starts with the handler's own frames. If the walk gives handler, signal return,
    // pc, caller, then first is 2 and the report holds pc and caller.
    const int walkedCount = backtrace(walked, kWalkedFrames);
    int first = -1;
    for (int i = 0; i < walkedCount; ++i)
        if (reinterpret_cast<std::uintptr_t>(walked[i]) == pc) {
            first = i;
            break;
        }
    int count = 0;
    // The walk missed the interrupted frame, so pc is put on top by hand and the loop below adds
    // the walked frames from index 2 on.
    if (first < 0 && pc)
        frames[count++] = pc;
    for (int i = first < 0 ? 2 : first; i < walkedCount && count < kMaxFrames; ++i)
        frames[count++] = reinterpret_cast<std::uintptr_t>(walked[i]);
    if (folderFd >= 0 && count > 0)
        placeReport(composeReport(signal, code, stamp, frames, count, true));

    // Lets threads waiting in the branch above go on to raise their own signals.
    guard.store(2);
    errno = savedErrno;
    // The action is the default one again (SA_RESETHAND): the signal ends the process once this returns.
    raise(signal);
}

// Called by dl_iterate_phdr for each loaded object; a nonzero return stops the iteration, here
// once the table is full.
int noteObject(dl_phdr_info* info, std::size_t, void*)
{
    if (objectCount >= kMaxObjects)
        return 1;
    LoadedObject& object = objects[objectCount];
    object.path[0] = '\0';
    object.linkTarget[0] = '\0';
    object.buildId[0] = '\0';
    const char* name = info->dlpi_name;
    // The main program is listed with an empty name, so its path is read from /proc/self/exe.
    // readlink adds no terminator and returns -1 on failure, hence the explicit end, which also
    // gives an empty path then.
    if (!name || !*name) {
        const ssize_t length = readlink("/proc/self/exe", object.path, kPathBytes - 1);
        object.path[length > 0 ? length : 0] = '\0';
    } else {
        std::strncpy(object.path, name, kPathBytes - 1);
        object.path[kPathBytes - 1] = '\0';
    }
    // Returning before the count goes up lets the next object reuse this slot.
    if (!object.path[0])
        return 0;
    const ssize_t linked = readlink(object.path, object.linkTarget, kPathBytes - 1);
    object.linkTarget[linked > 0 ? linked : 0] = '\0';
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = info->dlpi_phdr[i];
        if (header.p_type != PT_NOTE)
            continue;
        // The segment address in the file is relative to the load address, so the sum is where the
        // notes lie in memory.
        const char* at = reinterpret_cast<const char*>(info->dlpi_addr + header.p_vaddr);
        const char* end = at + header.p_memsz;
        while (at + sizeof(ElfW(Nhdr)) <= end) {
            const auto* note = reinterpret_cast<const ElfW(Nhdr)*>(at);
            const char* noteName = at + sizeof(ElfW(Nhdr));
            // Name and descriptor are each padded to 4 bytes: a size of 5 takes up 8, a size of 4
            // stays 4.
            const char* desc = noteName + ((note->n_namesz + 3) & ~3u);
            // The size of 4 counts the terminator of "GNU", and memcmp compares it too.
            if (note->n_type == NT_GNU_BUILD_ID && note->n_namesz == 4 &&
                std::memcmp(noteName, "GNU", 4) == 0 && desc + note->n_descsz <= end) {
                static const char hex[] = "0123456789abcdef";
                // At most 20 bytes are kept, which make 40 hex digits plus the terminator and fill
                // buildId exactly. A byte 0xab becomes "ab".
                const std::size_t bytes = note->n_descsz < 20 ? note->n_descsz : 20;
                for (std::size_t b = 0; b < bytes; ++b) {
                    const auto value = static_cast<unsigned char>(desc[b]);
                    object.buildId[2 * b] = hex[value >> 4];
                    object.buildId[2 * b + 1] = hex[value & 15];
                }
                object.buildId[2 * bytes] = '\0';
                break;
            }
            at = desc + ((note->n_descsz + 3) & ~3u);
        }
    }
    ++objectCount;
    return 0;
}

} // namespace

const int* caughtSignals()
{
    return kSignals;
}

void setCrashHandlerTestHook(void (*hook)())
{
    // Null turns the hook off; onSignal tests the pointer before calling it.
    testHook = hook;
}

bool isCrashHandlerInstalled()
{
    return installed.load();
}

// Everything that may allocate or take locks happens here, outside the handler. The folder is
// opened and the header built before the old handler is touched, so a failure in either leaves an
// earlier install working.
bool installCrashHandler(const HandlerSettings& settings)
{
    if (!settings.folder)
        return false;
    const int fd = open(settings.folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;

    std::string header = "{\"app_name\":";
    appendJsonString(header, settings.appName);
    header += ",\"app_version\":";
    appendJsonString(header, settings.appVersion);
    header += ",\"bug_type\":\"309\",\"build_version\":";
    appendJsonString(header, settings.buildVersion);
    header += ",\"bundleID\":";
    appendJsonString(header, settings.bundleIdentifier);
    header += ",\"os_version\":";
    appendJsonString(header, settings.osVersion);
    header += ",\"timestamp\":";
    // The copy below includes the terminator, so the text may have at most 4095 characters.
    if (header.size() >= sizeof headerPrefix) {
        close(fd);
        return false;
    }

    // Loads the unwinder now: its first use would allocate.
    void* warm[4];
    backtrace(warm, 4);
    // Starting from 0 makes a repeated install read the objects afresh, including libraries loaded
    // since the last one.
    objectCount = 0;
    dl_iterate_phdr(&noteObject, nullptr);

    stack_t stack{};
    stack.ss_sp = altStack;
    stack.ss_size = kAltStackBytes;
    stack.ss_flags = 0;
    sigaltstack(&stack, nullptr);

    // Must come before folderFd is set, as it closes whatever descriptor is stored there.
    uninstallCrashHandler();
    std::memcpy(headerPrefix, header.c_str(), header.size() + 1);
    folderFd = fd;
    guard.store(0);
    struct sigaction action {};
    action.sa_sigaction = &onSignal;
    // SA_SIGINFO delivers the code and context that onSignal reads, SA_ONSTACK selects altStack,
    // and SA_RESETHAND restores the default action on entry, so the raise in onSignal does not
    // call it again.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    // No other signal is blocked while the handler runs; a different caught signal enters onSignal
    // again and is stopped by the guard.
    sigemptyset(&action.sa_mask);
    for (int signal : kSignals) {
        if (sigaction(signal, &action, nullptr) != 0) {
            uninstallCrashHandler();
            return false;
        }
    }
    installed.store(true);
    return true;
}

void uninstallCrashHandler()
{
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    // Without a finished install the signal actions are left as they are. Otherwise they become
    // the defaults, not whatever was set before the install, and this happens before the folder
    // closes.
    if (installed.exchange(false))
        for (int signal : kSignals)
            sigaction(signal, &action, nullptr);
    if (folderFd >= 0) {
        close(folderFd);
        folderFd = -1;
    }
}

} // namespace lumrik::crash
