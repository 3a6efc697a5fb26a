#include "tray/TrayQuickLook.h"

#include "platform/AppPaths.h"
#include "platform/DesktopWindows.h"
#include "platform/LeftoverFolders.h"
#include "platform/PrivateFolder.h"
#include "tray/TrayStagedOutput.h"

#include <algorithm>

namespace lumrik {

namespace {
std::unique_ptr<PrivateFolder>& exportFolder()
{
    static std::unique_ptr<PrivateFolder> folder;
    return folder;
}

QStringList pathsOf(const QList<QUrl>& urls)
{
    QStringList paths;
    for (const QUrl& url : urls)
        paths.push_back(url.toLocalFile());
    return paths;
}
} // namespace

std::optional<TrayQuickLook::Choice> TrayQuickLook::previewItems(const QList<QUrl>& selected,
                                                                 const std::optional<QUrl>& current,
                                                                 const QList<QUrl>& all)
{
    if (selected.isEmpty())
        return std::nullopt;
    if (selected.size() == 1) {
        const qsizetype index = pathsOf(all).indexOf(selected.first().toLocalFile());
        if (index >= 0)
            return Choice{all, static_cast<int>(index), true};
    }
    int start = 0;
    if (current)
        start = std::max<int>(0, static_cast<int>(pathsOf(selected).indexOf(current->toLocalFile())));
    return Choice{selected, start, false};
}

bool TrayQuickLook::isShowingTrayItems() const
{
    return m_panel && m_panel->isShown() && !m_items.isEmpty();
}

bool TrayQuickLook::toggle(const QList<QUrl>& selected, const std::optional<QUrl>& current,
                           const QList<QUrl>& all)
{
    if (isShowingTrayItems()) {
        close();
        return true;
    }
    const std::optional<Choice> choice = previewItems(selected, current, all);
    if (!choice || !m_panel)
        return false;
    m_items = choice->items;
    m_browsingTray = choice->browsesTray;
    if (m_desktop)
        m_previousWindow = m_desktop->activeWindow();
    m_panel->reload();
    m_panel->setCurrentIndex(choice->start);
    m_panel->present();
    return true;
}

void TrayQuickLook::refresh(const QList<QUrl>& selected, const std::optional<QUrl>& current,
                            const QList<QUrl>& all)
{
    if (!isShowingTrayItems())
        return;
    const std::optional<Choice> choice = previewItems(selected, current, all);
    if (!choice)
        return;
    if (pathsOf(choice->items) != pathsOf(m_items)) {
        m_items = choice->items;
        m_panel->reload();
    }
    m_browsingTray = choice->browsesTray;
    if (m_panel->currentIndex() != choice->start)
        m_panel->setCurrentIndex(choice->start);
}

void TrayQuickLook::browse(int step)
{
    if (m_items.isEmpty() || !m_panel)
        return;
    const int current = m_panel->currentIndex();
    const int next = std::clamp(current + step, 0, static_cast<int>(m_items.size()) - 1);
    if (next == current)
        return;
    m_panel->setCurrentIndex(next);
    if (m_browsingTray && onBrowse)
        onBrowse(m_items[next]);
}

bool TrayQuickLook::handleKey(Key key, bool isRightToLeft)
{
    switch (key) {
    case Key::Space:
    case Key::Escape:
        close();
        return true;
    case Key::Left:
        browse(isRightToLeft ? 1 : -1);
        return true;
    case Key::Right:
        browse(isRightToLeft ? -1 : 1);
        return true;
    case Key::Up:
        browse(-1);
        return true;
    case Key::Down:
        browse(1);
        return true;
    case Key::Other:
        break;
    }
    return false;
}

void TrayQuickLook::close()
{
    if (m_panel && m_panel->isShown())
        m_panel->dismiss();
    endPreview();
}

void TrayQuickLook::endPreview()
{
    m_items.clear();
    m_browsingTray = false;
    const std::optional<quint64> previous = std::exchange(m_previousWindow, std::nullopt);
    // The keyboard goes back to the window that had it, when something else took it meanwhile.
    if (previous && m_desktop && m_desktop->activeWindow() != previous)
        m_desktop->activate(*previous, nullptr);
}

QString trayDragExportFolder()
{
    PrivateFolder* folder = trayDragExportPrivateFolder();
    return folder ? folder->path() : QString();
}

PrivateFolder* trayDragExportPrivateFolder()
{
    auto& folder = exportFolder();
    if (folder && !folder->isIntact())
        folder.reset();
    if (!folder)
        folder = PrivateFolder::inCaches(QStringLiteral("TrayDragExports-"));
    return folder.get();
}

int removeTrayLeftovers()
{
    return TrayStagedOutput::removeLeftovers() +
           LeftoverFolders::removeUnheld(AppPaths::bundleCachePath(), {QStringLiteral("TrayDragExports-"),
                                                                       QStringLiteral("TrayPreview-")});
}

void removeTrayDragExports()
{
    auto& folder = exportFolder();
    if (!folder)
        return;
    folder->remove();
    folder.reset();
}

} // namespace lumrik
