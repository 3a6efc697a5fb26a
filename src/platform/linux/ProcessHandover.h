#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace lumrik {

// What the program hands to itself when it starts again in place (the same process, a new image): named
// parts held in an anonymous memory file, sealed and handed across the exec by its descriptor, so that what
// lives as long as the process (the clipboard history, the meeting reminders already shown) lives on and
// never touches the disk. The old image offers makers of its parts; they run only as it restarts, into the
// file whose descriptor its restart keeps open. The new image takes the file back from its arguments at
// once and each area takes its own part, once. GUI thread only.
namespace ProcessHandover {

// The whole file's limit: thirty copied images of 12 MiB and their texts fit.
constexpr qint64 kMaximumBytes = 400LL * 1024 * 1024;

// Offers a part under name; make runs as the process restarts (a later offer of the name replaces it).
void offer(const QString& name, std::function<QByteArray()> make);
// Writes every offered part into a sealed memory file open across exec and returns its descriptor; none when
// nothing was offered or the file could not be made.
std::optional<int> seal();
// The argument that names the descriptor to the program started again.
QString argument(int descriptor);

// Takes the handover's argument out of arguments, reads the file it names (only a sealed memory file of
// this user within the limit) and closes it. Its parts wait for take; false when there was none to read.
bool receive(QStringList& arguments);
// The part named name, once; none when it was not handed over.
std::optional<QByteArray> take(const QString& name);

// The parts as the file holds them, and back (nothing of bytes that are not such a file).
QByteArray encode(const std::vector<std::pair<QString, QByteArray>>& parts);
std::optional<std::vector<std::pair<QString, QByteArray>>> decode(const QByteArray& bytes);

} // namespace ProcessHandover

} // namespace lumrik
