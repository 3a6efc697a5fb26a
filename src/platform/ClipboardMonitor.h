#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class QMimeData;

namespace lumrik {

// The largest content a read takes; a transfer stops as soon as it passes one.
struct ClipboardLimits {
    qsizetype textUnits = 500000; // UTF-16 code units
    qsizetype imageBytes = 12 * 1024 * 1024;
};

// How a read decides as it goes: whether the offered targets, the hint and the copying program keep the
// content out (then nothing more is asked for), and whether a text stands for a link (an image
// offered beside a link is taken as the copy).
struct ClipboardContent;
struct ClipboardReadRules {
    std::function<bool(const ClipboardContent& offer)> isExcluded;
    std::function<bool(const QString& text)> isLink;
    ClipboardLimits limits;
};

// What one read of the clipboard found. Parts over a limit, or not delivered in time, are left out.
struct ClipboardContent {
    quint64 changeCount = 0;
    QStringList targets;
    QString source; // the copying program as named by the content or its window class; may be empty
    QString passwordManagerHint; // the x-kde-passwordManagerHint target's value, if offered
    // The change whose copy this one puts back: the desktop (its clipboard keeper, GNOME Shell's among
    // them) offered it again the moment the program that copied it let go of the clipboard or ended. Its
    // source is then that program's. 0 for a copy of its own.
    quint64 putBackOf = 0;
    bool excluded = false;
    QList<QUrl> fileUrls;
    std::optional<QString> text;
    bool textTooLong = false;
    QByteArray image;
    QString imageType; // the MIME type of image
};

// What the latest change of a clipboard was, as far as its monitor can tell.
enum class ClipboardChange {
    Copy,     // another program took the clipboard
    Own,      // Lumrik's own write
    Emptied,  // nothing holds the clipboard now (its program let go of it or ended)
    Mirrored, // the desktop itself took it, carrying over a copy made on the session's other clipboard
};

// The desktop's clipboard, followed without polling: says "changed" when another program (or Lumrik)
// takes the clipboard, reads content off the GUI thread and writes Lumrik's own copies.
class ClipboardMonitor : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Counts every change of the clipboard's owner since the monitor started.
    virtual quint64 changeCount() const = 0;
    // Whether the latest change was Lumrik's own write.
    virtual bool latestChangeIsOwn() const = 0;
    // What the latest change was; a monitor that tells only its own writes apart says Copy for the others.
    virtual ClipboardChange latestChange() const
    {
        return latestChangeIsOwn() ? ClipboardChange::Own : ClipboardChange::Copy;
    }
    // Whether an X11 window had the keyboard at the latest change, where the monitor can tell (a Wayland
    // compositor carries an X11 program's copy over to native programs only then).
    virtual bool latestChangeInX11Window() const { return false; }
    // Reads what the clipboard holds now; answers with contentRead(request, …), never blocking the caller.
    virtual void read(quint64 request, ClipboardReadRules rules) = 0;
    // Puts data on the clipboard as Lumrik's own copy (takes ownership of data). done, when given, learns
    // later on the GUI thread whether the clipboard now holds it.
    virtual void write(QMimeData* data, std::function<void(bool written)> done = nullptr) = 0;

    // The desktop's clipboard: on a Wayland session whose compositor offers data-control (KWin, wlroots
    // desktops) the compositor's and XWayland's X11 selection together, else the X11 selection (a monitor
    // that reports nothing away from X11).
    static ClipboardMonitor& shared();

Q_SIGNALS:
    void changed();
    void contentRead(quint64 request, const lumrik::ClipboardContent& content);
};

} // namespace lumrik
