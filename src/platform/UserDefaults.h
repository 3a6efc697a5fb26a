#pragma once

#include <QByteArray>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

namespace lumrik {

// Key-value store of the user's settings and small feature stores, kept in one file under the XDG
// config folder through QSettings. Values keep their kind across a restart: Booleans, integers,
// real numbers (NaN and infinities too), strings, data, arrays and dictionaries of these. Lists and
// records set as JSON bytes are kept as plain JSON in the file (readable, editable by hand) and read back
// as JSON bytes through data(); blobs of earlier versions are rewritten so when the file is opened.
class UserDefaults : public QObject {
    Q_OBJECT
public:
    // What became of a settings file that could not be used as it was.
    enum class FileProblem {
        None,
        // The file could not be read: it was kept as "<file>.unreadable-<UTC time>" and the store started
        // from defaults (there was no good copy to bring back). Such copies are kept for 30 days, within
        // 1 MiB together; the newest one always stays.
        MovedAside,
        // The file could not be read: it was kept as above, and the last good copy ("<file>.last-good",
        // the file as last read or written well) was brought back in its place.
        Restored,
        // A folder, pipe, device, a link to one of these or to nothing, or a file this process may not
        // replace: the store runs in memory and saves nothing, on the file's values when they could be read,
        // else on the last good copy's when there is one (runsOnGoodCopy()).
        NotSaved,
    };

    // Runs disk work no read of the store waits for: elsewhere than the calling thread, or at once.
    using DiskWork = std::function<void(std::function<void()>)>;

    // A store over the given file; the file and its folder are created on the first write. Only a regular
    // file (or a symbolic link to one) is read or written; see FileProblem for everything else.
    explicit UserDefaults(const QString& filePath, QObject* parent = nullptr);
    // The same, the last good copy of the file as opened kept through diskWork (the file as read was good:
    // nothing is read back from that copy while the store runs). A save of the store before it ran
    // keeps its own copy, and the one from the opening is then left out.
    UserDefaults(const QString& filePath, DiskWork diskWork, QObject* parent = nullptr);
    ~UserDefaults() override;

    // The program's own store ("Lumrik/defaults.conf" under the XDG config folder).
    static UserDefaults& standard();

    QString filePath() const;
    FileProblem fileProblem() const { return m_problem; }
    // Where an unreadable file was moved (MovedAside, Restored), else empty.
    QString movedAsidePath() const { return m_movedAside; }
    // NotSaved, and the values are the last good copy's: the file itself could not be used.
    bool runsOnGoodCopy() const { return m_runsOnGoodCopy; }
    // The store began without a file of the user's (a first run, or a deleted file) while the last good copy
    // beside it held settings: that copy is left as it is, on this start and the next ones, until a
    // setting is changed (settingChanged()); until then it is what a damaged file is replaced by.
    bool holdsGoodCopy() const;

    // Told by the settings' owners when the user's setting changed (not for the program's own bookkeeping,
    // migrations and caches): the last good copy follows the file again from the next save.
    void settingChanged();

    bool contains(const QString& key) const;
    // The stored value, or an invalid QVariant when the key is missing.
    QVariant object(const QString& key) const;
    QStringList keys() const;

    void set(const QString& key, const QVariant& value);
    void remove(const QString& key);
    // Writes pending changes to disk now; false when the file could not be written.
    bool sync();

    // Typed reads: nothing when the key is missing or holds another kind of value.
    std::optional<bool> boolValue(const QString& key) const;
    std::optional<qint64> integer(const QString& key) const; // an integer (not a Boolean, not a real)
    std::optional<double> number(const QString& key) const;  // an integer or a real (not a Boolean)
    std::optional<QString> string(const QString& key) const;
    // Data, or a list or record as compact JSON bytes.
    std::optional<QByteArray> data(const QString& key) const;
    std::optional<QStringList>
    stringArray(const QString& key) const; // an array whose every entry is a string
    std::optional<QVariantMap> dictionary(const QString& key) const;

    // Kind tests shared by the typed reads, for values found inside arrays and dictionaries.
    static bool isBool(const QVariant& value);
    static bool isInteger(const QVariant& value);
    static bool isNumber(const QVariant& value);

    // The file format: one JSON object whose values keep their kind (see UserDefaults.cpp).
    static QByteArray encodeFile(const QVariantMap& values);
    static std::optional<QVariantMap> decodeFile(const QByteArray& bytes);
    // The copy of the file as it was last read or written well, beside it.
    static QString goodCopyPath(const QString& filePath);

Q_SIGNALS:
    // A key was set or removed through this object.
    void changed(const QString& key);

private:
    void openInMemory(const QVariantMap& values);
    // Turns data holding a JSON array or object into that plain value; true when any was.
    bool rewriteBlobs();
    // Keeps the unreadable file's bytes aside and puts replacement (the good copy's bytes, or an empty
    // store) in its place; false when the bytes could not be kept. why completes the log line ("is empty").
    bool moveAside(const QByteArray& bytes, bool symlink, const QByteArray& replacement, const QString& why);

    QString m_path;
    std::unique_ptr<QSettings> m_settings; // null while the store runs in memory
    QVariantMap m_memory;
    FileProblem m_problem = FileProblem::None;
    QString m_movedAside;
    bool m_runsOnGoodCopy = false;
};

} // namespace lumrik
