#pragma once

#include <QString>
#include <QStringList>

namespace lumrik {

class PrivateFolder;

// Private folders a run leaves behind when it ends without removing them (a crash, a kill, a power cut):
// found again and removed by a later start. A folder counts as left behind only when it is this user's
// directory (never a link), carries one of our name patterns (the prefix and six letters or digits) and no
// running copy holds its lock (PrivateFolder keeps one for the folder's life). Folders made outside the
// cache folder, beside the user's files, are found through a record written when they are made.
namespace LeftoverFolders {

// Records the folder in recordsFolder (made when missing) and returns the record's path, empty when it could
// not be written (the folder is then not found again after a crash, nothing worse).
QString note(const PrivateFolder& folder, const QString& recordsFolder);
// Drops a record once its folder is gone.
void forget(const QString& record);

// Removes the folders the records in recordsFolder name, each only while it still is the folder recorded
// (device and inode) and its name starts with prefix; a record whose folder is gone or is another one is
// dropped, one whose folder is held is kept. The number of folders removed.
int removeRecorded(const QString& recordsFolder, const QString& prefix);
// Removes the folders directly inside parent whose names carry one of the prefixes. The number removed.
int removeUnheld(const QString& parent, const QStringList& prefixes);

// The prefix and six letters or digits, as PrivateFolder names its folders.
bool isOurName(const QString& name, const QString& prefix);

} // namespace LeftoverFolders
} // namespace lumrik
