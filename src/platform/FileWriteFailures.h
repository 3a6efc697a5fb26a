#pragma once

#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>

namespace lumrik {

// Where the program hears that a file it writes (settings, stores, caches) could not be saved: a full disk,
// a folder turned read-only. The old file is kept in every such case; the first failure of each file is
// logged, and firstFailure tells the user once per run.
class FileWriteFailures : public QObject {
    Q_OBJECT
public:
    // Lives on the GUI thread wherever it is made.
    FileWriteFailures();
    static FileWriteFailures& shared();

    // Any thread. path names the file, message why it failed.
    void report(const QString& path, const QString& message);
    bool hasFailed() const;
    // Tells the next failure again, as at the start of a run.
    void forgetForTests();

Q_SIGNALS:
    // On the GUI thread, for the first failure of this run.
    void firstFailure(const QString& path, const QString& message);

private:
    mutable QMutex m_mutex;
    QSet<QString> m_logged;
    bool m_told = false;
};

} // namespace lumrik
