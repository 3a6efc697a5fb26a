#include "tray/TraySelection.h"

#include <algorithm>

namespace lumrik {

TraySelection::Modifiers TraySelection::Modifiers::from(Qt::KeyboardModifiers modifiers)
{
    return {modifiers.testFlag(Qt::ControlModifier), modifiers.testFlag(Qt::ShiftModifier)};
}

QSet<QString> TraySelection::range(const QString& from, const QString& to, const QStringList& order)
{
    const qsizetype i = order.indexOf(from);
    const qsizetype j = order.indexOf(to);
    if (i < 0 || j < 0)
        return {to};
    QSet<QString> result;
    for (qsizetype k = std::min(i, j); k <= std::max(i, j); ++k)
        result.insert(order[k]);
    return result;
}

void TraySelection::selectOnly(const QString& path)
{
    paths = {path};
    anchor = path;
    cursor = path;
}

void TraySelection::press(const QString& path, Modifiers modifiers, const QStringList& order)
{
    if (!order.contains(path))
        return;
    if (modifiers.shift) {
        const QString start = anchor && order.contains(*anchor) ? *anchor : path;
        const QSet<QString> span = range(start, path, order);
        paths = modifiers.command ? paths | span : span;
        anchor = start;
        cursor = path;
    } else if (modifiers.command) {
        if (paths.contains(path))
            paths.remove(path);
        else
            paths.insert(path);
        anchor = path;
        cursor = path;
    } else if (!paths.contains(path)) {
        selectOnly(path);
    }
}

void TraySelection::move(int step, bool extending, const QStringList& order)
{
    if (step == 0 || order.isEmpty())
        return;
    qsizetype here = cursor ? order.indexOf(*cursor) : -1;
    if (here < 0) {
        for (qsizetype i = 0; i < order.size(); ++i) {
            if (!paths.contains(order[i]))
                continue;
            if (step < 0) {
                here = i;
                break;
            }
            here = i;
        }
    }
    if (here < 0 || paths.isEmpty()) {
        selectOnly(step > 0 ? order.first() : order.last());
        return;
    }
    const qsizetype target = std::clamp<qsizetype>(here + step, 0, order.size() - 1);
    const QString to = order[target];
    if (!extending) {
        selectOnly(to);
        return;
    }
    const QString start = anchor && order.contains(*anchor) ? *anchor : order[here];
    paths = range(start, to, order);
    anchor = start;
    cursor = to;
}

QList<QUrl> TraySelection::urls(const QList<QUrl>& files) const
{
    QList<QUrl> selected;
    for (const QUrl& url : files)
        if (paths.contains(url.toLocalFile()))
            selected.push_back(url);
    return selected;
}

void TraySelection::prune(const QStringList& order)
{
    const QSet<QString> kept(order.begin(), order.end());
    paths &= kept;
    if (anchor && !kept.contains(*anchor))
        anchor.reset();
    if (cursor && !kept.contains(*cursor))
        cursor.reset();
}

QStringList trayPaths(const QList<QUrl>& files)
{
    QStringList paths;
    for (const QUrl& url : files)
        paths.push_back(url.toLocalFile());
    return paths;
}

namespace {
// The X key codes of A, O, R and C on a US layout.
std::optional<QChar> usLayoutLetter(quint32 keyCode)
{
    switch (keyCode) {
    case 38:
        return QLatin1Char('a');
    case 32:
        return QLatin1Char('o');
    case 27:
        return QLatin1Char('r');
    case 54:
        return QLatin1Char('c');
    default:
        return std::nullopt;
    }
}
} // namespace

std::optional<TrayCommand> TrayCommand::fromKey(int key, const QString& characters,
                                                Qt::KeyboardModifiers modifiers, quint32 nativeScanCode,
                                                bool isRightToLeft)
{
    using Kind = TrayCommand::Kind;
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const bool command = modifiers.testFlag(Qt::ControlModifier);
    const bool option = modifiers.testFlag(Qt::AltModifier);
    const bool control = modifiers.testFlag(Qt::MetaModifier);
    const bool none = !shift && !command && !option && !control;
    const bool commandAlone = command && !shift && !option && !control;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (none)
            return TrayCommand{Kind::Open};
        return std::nullopt;
    case Qt::Key_Space:
        if (none)
            return TrayCommand{Kind::QuickLook};
        return std::nullopt;
    case Qt::Key_Backspace:
        if (!shift && !option && !control)
            return TrayCommand{Kind::Remove};
        return std::nullopt;
    case Qt::Key_Delete:
        if (none)
            return TrayCommand{Kind::Remove};
        return std::nullopt;
    case Qt::Key_Escape:
        if (none)
            return TrayCommand{Kind::ClearSelection};
        return std::nullopt;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        if (command || option || control)
            return std::nullopt;
        const int step = (key == Qt::Key_Right) != isRightToLeft ? 1 : -1;
        return moving(step, shift);
    }
    case Qt::Key_Down:
        if (commandAlone)
            return TrayCommand{Kind::Open};
        return std::nullopt;
    default:
        break;
    }
    if (!commandAlone)
        return std::nullopt;
    std::optional<QChar> letter;
    const QString lower = characters.toLower();
    if (lower.size() == 1 && lower[0].unicode() < 128)
        letter = lower[0];
    else
        letter = usLayoutLetter(nativeScanCode);
    if (!letter)
        return std::nullopt;
    switch (letter->unicode()) {
    case 'a':
        return TrayCommand{Kind::SelectAll};
    case 'o':
        return TrayCommand{Kind::Open};
    case 'r':
        return TrayCommand{Kind::Reveal};
    case 'c':
        return TrayCommand{Kind::Copy};
    default:
        return std::nullopt;
    }
}

} // namespace lumrik
