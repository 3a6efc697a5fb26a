#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QtCore/qnamespace.h>

#include <optional>

namespace lumrik {

// The tiles selected on the tray page, by file path: a plain press selects one file, Ctrl toggles one,
// Shift takes the range from the anchor, the arrow keys move the cursor and Shift with an arrow extends the
// range. Every rule takes the tray order: the paths of the tray's files as the page shows them.
struct TraySelection {
    // The modifiers of a press that the rules read (Ctrl plays the part of a command key).
    struct Modifiers {
        bool command = false;
        bool shift = false;
        bool operator==(const Modifiers&) const = default;
        static Modifiers from(Qt::KeyboardModifiers modifiers);
    };

    QSet<QString> paths;
    std::optional<QString> anchor;
    std::optional<QString> cursor;

    bool operator==(const TraySelection&) const = default;
    bool isEmpty() const { return paths.isEmpty() && !anchor && !cursor; }

    // A press on path: Shift ranges from the anchor (Ctrl+Shift adds the range), Ctrl toggles, a plain
    // press selects the file alone unless it is already selected (so a group stays for a drag). A path
    // outside the order changes nothing.
    void press(const QString& path, Modifiers modifiers, const QStringList& order);
    // Moves the cursor by step places; extending keeps the anchor and selects the range.
    void move(int step, bool extending, const QStringList& order);
    // Selects the file alone (paths, anchor and cursor).
    void selectOnly(const QString& path);
    // The paths from one to the other, both included; the end alone when either is not in the order.
    static QSet<QString> range(const QString& from, const QString& to, const QStringList& order);
    // The files whose path is selected, in the given order.
    QList<QUrl> urls(const QList<QUrl>& files) const;
    // Keeps only what is still in the order (paths, anchor, cursor).
    void prune(const QStringList& order);
};

// A command of the tray page's keyboard.
struct TrayCommand {
    enum class Kind { Move, SelectAll, ClearSelection, Open, Reveal, Copy, Remove, QuickLook };
    Kind kind = Kind::Open;
    int step = 0;           // Move: places in the tray order
    bool extending = false; // Move: Shift held

    bool operator==(const TrayCommand&) const = default;
    static TrayCommand moving(int step, bool extending) { return {Kind::Move, step, extending}; }

    // The command of a key press: the Qt key, the character the key types without modifiers (empty when
    // none), the modifiers, the X key code and whether the page is laid out right to left. Ctrl counts as
    // the command key, Super as the control key, Backspace as Delete and Delete as Forward Delete; a Ctrl
    // letter that is not one ASCII character is looked up by its key position on a US layout.
    static std::optional<TrayCommand> fromKey(int key, const QString& characters,
                                              Qt::KeyboardModifiers modifiers, quint32 nativeScanCode,
                                              bool isRightToLeft);
};

// The file paths of the tray's files, in order.
QStringList trayPaths(const QList<QUrl>& files);

} // namespace lumrik
