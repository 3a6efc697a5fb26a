#pragma once

#include "platform/Expected.h"
#include "platform/PrivateFolder.h"
#include "tray/ConversionTarget.h"

#include <QString>

#include <memory>

namespace lumrik {

// One converted result on its way into place: written into a private staging folder made inside the
// destination folder, then moved to the first free name there ("Photo.jpg", "Photo 2.jpg", …) by an
// exclusive rename that never replaces an existing item. The staging folder is removed through
// descriptors, never following a link, and only while it is still the folder that was made.
class TrayStagedOutput {
public:
    enum class Move { Moved, Taken, Failed };

    // Stages a result named after stem (untrimmed; "File" when it holds only white space) with the extension,
    // or a folder when the extension is empty. Fails with WriteFailed.
    static Expected<std::unique_ptr<TrayStagedOutput>, TrayConversionError>
    create(const QString& stem, const QString& extension, const QString& directory);
    ~TrayStagedOutput();

    // Where the writer writes.
    QString path() const;
    const QString& directory() const { return m_directory; }
    const QString& stagingPath() const { return m_staging->path(); }
    bool isStagingIntact() const { return m_staging->isIntact(); }

    // Moves the staged item to a free name in the directory; the path it took, or WriteFailed.
    Expected<QString, TrayConversionError> commit();
    // Removes the staging folder and what it holds, when it is still the folder that was made.
    void removeStaging();

    // One exclusive move between two folders open on descriptors; a file system without exclusive renames
    // gets a placeholder claimed first.
    static Move moveExclusively(int fromFolder, const QString& fromName, int toFolder, const QString& toName,
                                bool isDirectory);
    static Move moveByPlaceholder(int fromFolder, const QString& fromName, int toFolder,
                                  const QString& toName, bool isDirectory);
    // The name for a stem: the stem itself, or "File" when it holds only white space.
    static QString baseName(const QString& stem);

    // Staging folders are named this prefix and six letters or digits. Each is recorded in recordsFolder()
    // while it exists, so that a start after a crash finds the ones left beside the user's files.
    static QString stagingPrefix();
    static QString recordsFolder();
    // Removes the staging folders earlier runs left behind (not those a running conversion holds); the
    // number removed. Disk work: not on the GUI thread.
    static int removeLeftovers();

private:
    TrayStagedOutput(std::unique_ptr<PrivateFolder> staging, QString record, QString name, QString stem,
                     QString extension, QString directory);

    std::unique_ptr<PrivateFolder> m_staging;
    QString m_record; // of the staging folder, until it is removed
    QString m_name;   // of the staged item inside the staging folder
    QString m_stem;
    QString m_extension;
    QString m_directory;
};

} // namespace lumrik
