#include "tray/TrayPageActions.h"

#include "notch/NotchTrayList.h"
#include "tray/TrayQuickLook.h"

namespace lumrik {

TrayPageActions::TrayPageActions(Closures closures, TrayQuickLook& quickLook)
    : m_closures(std::move(closures)), m_quickLook(quickLook)
{}

TrayPageActions::~TrayPageActions()
{
    m_quickLook.onBrowse = nullptr;
}

void TrayPageActions::setFiles(const QList<QUrl>& files, const QMap<QString, QString>& names)
{
    m_files = files.mid(0, NotchTrayList::kCapacity);
    m_names = names;
    prune();
}

void TrayPageActions::setSelection(const TraySelection& selection)
{
    if (selection == m_selection)
        return;
    m_selection = selection;
    syncQuickLook();
    if (selectionChanged)
        selectionChanged();
}

std::optional<QUrl> TrayPageActions::cursorFile() const
{
    if (!m_selection.cursor)
        return std::nullopt;
    for (const QUrl& url : m_files)
        if (url.toLocalFile() == *m_selection.cursor)
            return url;
    return std::nullopt;
}

QList<QUrl> TrayPageActions::actionTargets(const QUrl& file) const
{
    if (m_selection.paths.contains(file.toLocalFile()))
        return selectedFiles();
    return {file};
}

QString TrayPageActions::displayName(const QUrl& file) const
{
    const QString name = m_names.value(file.toLocalFile());
    return name.isEmpty() ? file.fileName() : name;
}

bool TrayPageActions::handleCommand(const TrayCommand& command)
{
    using Kind = TrayCommand::Kind;
    const QList<QUrl> selected = selectedFiles();
    switch (command.kind) {
    case Kind::Move: {
        if (m_files.isEmpty())
            return false;
        TraySelection next = m_selection;
        next.move(command.step, command.extending, workingPaths());
        setSelection(next);
        return true;
    }
    case Kind::SelectAll: {
        if (m_files.isEmpty())
            return false;
        const QStringList paths = workingPaths();
        setSelection({QSet<QString>(paths.begin(), paths.end()), paths.first(), paths.last()});
        return true;
    }
    case Kind::ClearSelection:
        if (m_quickLook.isShowingTrayItems()) {
            m_quickLook.close();
            return true;
        }
        if (m_selection.paths.isEmpty())
            return false;
        setSelection({});
        return true;
    case Kind::Open:
    case Kind::Reveal:
    case Kind::Copy:
    case Kind::Remove:
        if (selected.isEmpty())
            return false;
        if (command.kind == Kind::Open)
            open(selected);
        else if (command.kind == Kind::Reveal)
            reveal(selected);
        else if (command.kind == Kind::Copy)
            copy(selected);
        else
            remove(selected);
        return true;
    case Kind::QuickLook:
        return m_quickLook.toggle(selected, cursorFile(), m_files);
    }
    return false;
}

void TrayPageActions::handlePointer(const TrayPointerEvent& event, const QUrl& file)
{
    const QString path = file.toLocalFile();
    TraySelection next = m_selection;
    switch (event.kind) {
    case TrayPointerEvent::Kind::Press:
        next.press(path, event.modifiers, workingPaths());
        break;
    case TrayPointerEvent::Kind::Click:
        if (event.modifiers == TraySelection::Modifiers{} && m_selection.paths.contains(path))
            next.selectOnly(path);
        break;
    case TrayPointerEvent::Kind::DoubleClick:
        if (event.modifiers.command)
            reveal(actionTargets(file));
        else
            open(actionTargets(file));
        return;
    case TrayPointerEvent::Kind::SecondaryPress:
        if (workingPaths().contains(path) && !m_selection.paths.contains(path))
            next.selectOnly(path);
        break;
    }
    setSelection(next);
}

QList<TrayDragFile> TrayPageActions::dragFiles(const QUrl& file) const
{
    const QList<QUrl> targets = actionTargets(file);
    QList<TrayDragFile> first, rest;
    for (const QUrl& url : targets)
        (url.toLocalFile() == file.toLocalFile() ? first : rest).push_back({url, displayName(url)});
    return first + rest;
}

void TrayPageActions::open(const QList<QUrl>& files)
{
    if (m_closures.openFile)
        for (const QUrl& url : files)
            m_closures.openFile(url);
}

void TrayPageActions::reveal(const QList<QUrl>& files)
{
    if (!files.isEmpty() && m_closures.reveal)
        m_closures.reveal(files);
}

void TrayPageActions::copy(const QList<QUrl>& files)
{
    if (!files.isEmpty() && m_closures.copy)
        m_closures.copy(files);
}

void TrayPageActions::remove(const QList<QUrl>& files)
{
    if (m_closures.removeFile)
        for (const QUrl& url : files)
            m_closures.removeFile(url);
}

void TrayPageActions::clearAll()
{
    if (m_closures.clearAll)
        m_closures.clearAll();
}

void TrayPageActions::prune()
{
    const QStringList paths = workingPaths();
    TraySelection next = m_selection;
    next.prune(paths);
    // While the preview walks through the tray, the selection follows the file shown.
    m_quickLook.onBrowse = [this, paths](const QUrl& url) {
        const QString path = url.toLocalFile();
        if (!paths.contains(path))
            return;
        TraySelection only;
        only.selectOnly(path);
        setSelection(only);
    };
    setSelection(next);
}

void TrayPageActions::syncQuickLook()
{
    m_quickLook.refresh(selectedFiles(), cursorFile(), m_files);
}

} // namespace lumrik
