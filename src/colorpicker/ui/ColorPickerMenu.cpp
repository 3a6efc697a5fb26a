/*
 * Builds the eyedropper's context menu from the history and copy format as they stand when make
 * runs. Labels and the ticked format are fixed then, while the work waits in handlers that call
 * the services when a row is triggered. The handlers hold copies of the callbacks but only a
 * pointer to the history, which must outlive the menu. Rows draw their dots from an icon cache
 * shared by all menus of the process.
 */
#include "colorpicker/ui/ColorPickerMenu.h"

#include "colorpicker/ColorPickerController.h"
#include "common/ui/NotchSymbol.h"
#include "settings/SettingsManager.h"

#include <QActionGroup>
#include <QGuiApplication>
#include <QHash>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

namespace lumrik {

namespace {

// Entries stay until the process ends, one for each distinct colour. There is no lock, so this
// belongs to the GUI thread, where the pixmaps are painted too.
QHash<PickedColor, QIcon>& swatchCache()
{
    static QHash<PickedColor, QIcon> cache;
    return cache;
}

// Also the order of the rows under "Copy as".
constexpr ColorCopyFormat kFormats[] = {ColorCopyFormat::Hex, ColorCopyFormat::Rgb, ColorCopyFormat::Hsl,
                                        ColorCopyFormat::SwiftUI};

} // namespace

QString ColorPickerMenu::formatTitle(ColorCopyFormat format)
{
    switch (format) {
    case ColorCopyFormat::Hex:
        return QStringLiteral("HEX");
    case ColorCopyFormat::Rgb:
        return QStringLiteral("RGB");
    case ColorCopyFormat::Hsl:
        return QStringLiteral("HSL");
    case ColorCopyFormat::SwiftUI:
        return QStringLiteral("SwiftUI");
    }
    return {};
}

QIcon ColorPickerMenu::swatchIcon(const PickedColor& color)
{
    QHash<PickedColor, QIcon>& cache = swatchCache();
    // The icon is returned by value, so a later insertion that moves the table's entries can't
    // leave a caller with a stale reference.
    if (const auto found = cache.constFind(color); found != cache.constEnd())
        return *found;
    QIcon icon;
    // One pixmap of 12 pixels and one of 24, so the dot is sharp on normal and doubled displays.
    // The device pixel ratio lets the same 12-unit drawing fill both.
    for (const int scale : {1, 2}) {
        QPixmap pixmap(12 * scale, 12 * scale);
        pixmap.setDevicePixelRatio(scale);
        // A new pixmap's contents are undefined, so the corners around the dot must be cleared.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(color.toQColor());
        painter.setPen(QPen(QColor::fromRgbF(0, 0, 0, 0.2f), 1));
        // The pen is 1 wide and centred on the outline: from 0.5 to 11.5 with half a unit on
        // either side, it just fills 0 to 12 without being cut.
        painter.drawEllipse(QRectF(0.5, 0.5, 11, 11));
        // Painting has to end before the pixmap is shared with the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    cache.insert(color, icon);
    return icon;
}

qsizetype ColorPickerMenu::swatchCacheSize()
{
    return swatchCache().size();
}

// Any service may be absent: a missing callback or history makes its part of a handler do nothing.
// All connections have the menu as their context and end with it.
QMenu* ColorPickerMenu::make(const Services& services, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("ColorPickerMenu"));
    const QList<RecentColor> visible =
        services.history ? services.history->visibleColors() : QList<RecentColor>{};
    QList<PickedColor> pinned, recent;
    // Both lists keep the order that visibleColors gives.
    for (const RecentColor& entry : visible)
        (entry.isPinned ? pinned : recent).append(entry.color);
    const ColorCopyFormat format = services.format ? services.format() : ColorCopyFormat::Hex;

    QAction* pick = menu->addAction(
        NotchSymbol::icon(QStringLiteral("eyedropper"), menu->palette().color(QPalette::Text)),
        tr("Pick a Color"));
    QObject::connect(pick, &QAction::triggered, menu, [pickColor = services.pick] {
        if (pickColor)
            pickColor();
    });
    // Captures by reference because it runs only while the menu is being built; the handlers
    // inside outlive this call and so capture by value.
    const auto addColorRows = [&](const QString& title, const QList<PickedColor>& colors) {
        if (colors.isEmpty())
            return;
        menu->addSection(title);
        for (const PickedColor& color : colors) {
            QAction* row = menu->addAction(swatchIcon(color), color.text(format));
            // The format is asked again at the click, so the copied text follows the current
            // setting even if the label was made with another. The copy needs both the writer and
            // the format reader; the history and the peek are served without them.
            QObject::connect(row, &QAction::triggered, menu, [services, color] {
                if (services.writeTransient && services.format)
                    services.writeTransient(color.text(services.format()));
                if (services.history)
                    services.history->add(color);
                if (services.showPeek)
                    services.showPeek(color);
            });
        }
    };
    addColorRows(tr("Pinned"), pinned);
    addColorRows(tr("Recent Colors"), recent);
    if (!visible.isEmpty()) {
        menu->addSeparator();
        // Both submenus call the same togglePin. The split by pinned state above is what makes it
        // pin in one and unpin in the other.
        const auto addPinMenu = [&](const QString& title, const QList<PickedColor>& colors) {
            if (colors.isEmpty())
                return;
            QMenu* submenu = menu->addMenu(title);
            for (const PickedColor& color : colors) {
                QAction* row = submenu->addAction(swatchIcon(color), color.hexText());
                QObject::connect(row, &QAction::triggered, menu, [history = services.history, color] {
                    if (history)
                        history->togglePin(color);
                });
            }
        };
        addPinMenu(tr("Pin"), recent);
        addPinMenu(tr("Unpin"), pinned);
    }
    menu->addSeparator();
    QMenu* copyAs = menu->addMenu(tr("Copy as"));
    auto* group = new QActionGroup(copyAs);
    // Ticking one format unticks the others. The group belongs to the submenu and goes with it.
    group->setExclusive(true);
    for (const ColorCopyFormat option : kFormats) {
        QAction* action = copyAs->addAction(formatTitle(option));
        action->setCheckable(true);
        // Setting the tick in code does not emit triggered, so building the menu never writes the
        // setting.
        action->setChecked(option == format);
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, menu, [setFormat = services.setFormat, option] {
            if (setFormat)
                setFormat(option);
        });
    }
    return menu;
}

} // namespace lumrik
