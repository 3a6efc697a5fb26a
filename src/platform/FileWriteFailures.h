#pragma once

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>

namespace lumrik {

// Where the program hears that a file it writes (settings, stores, caches) could not be saved: a full disk,
// a folder turned read-only. The old file is kept in every such case; the first failure of each file is
// logged. The user is told of the first failure of a run, and of the settings file's first failure even
// when another file's was told before.
class FileWriteFailures : public QObject {
    Q_OBJECT
public:
    // What a file is to the user: the settings, a cache (under the cache folder, made again when lost), or
    // any other file of the program.
    enum class Kind { Settings, Cache, File };

    // Lives on the GUI thread wherever it is made.
    FileWriteFailures();
    static FileWriteFailures& shared();

    // Any thread. path names the file, message why it failed.
    void report(const QString& path, const QString& message);
    bool hasFailed() const;
    // Any thread. A settings file (the settings store names its own).
    void addSettingsFile(const QString& path);
    Kind kindOf(const QString& path) const;
    // Tells the next failure again, as at the start of a run (on the GUI thread).
    void forgetForTests();

Q_SIGNALS:
    // On the GUI thread, for a failure the user is told of; one told before anything listened comes when
    // the first listener connects.
    void failureToTell(const QString& path, const QString& message);

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    void tell(const QString& path, const QString& message);

    mutable QMutex m_mutex;
    QSet<QString> m_logged;
    QSet<QString> m_settingsFiles;
    bool m_told = false;
    bool m_settingsTold = false;
    QList<QPair<QString, QString>> m_unheard; // GUI thread
};

} // namespace lumrik
