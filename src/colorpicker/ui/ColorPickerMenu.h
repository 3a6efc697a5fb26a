#pragma once

#include "colorpicker/ColorHistory.h"
#include "settings/ColorCopyFormat.h"

#include <QIcon>
#include <QObject>

#include <functional>

class QMenu;
class QWidget;

namespace lumrik {

// The context menu of the navigation bar's eyedropper, built afresh at each opening: "Pick a Color", the
// pinned and the recent colours (each copies its text in the copy format again), the "Pin" and "Unpin"
// submenus (rows in hex) and the "Copy as" choice of the format.
class ColorPickerMenu : public QObject {
    Q_OBJECT
public:
    struct Services {
        ColorHistory* history = nullptr;
        std::function<ColorCopyFormat()> format;
        std::function<void(ColorCopyFormat)> setFormat;
        std::function<void()> pick;
        std::function<void(const QString&)> writeTransient; // onto the clipboard, marked transient
        std::function<void(const PickedColor&)> showPeek;
    };

    // Over the shared history, settings, controller and clipboard.
    static Services sharedServices();
    // The menu; the caller owns it.
    static QMenu* make(const Services& services, QWidget* parent = nullptr);
    // The copy format's title in the menu and the settings: "HEX", "RGB", "HSL", "SwiftUI".
    static QString formatTitle(ColorCopyFormat format);
    // A 12-point dot of a colour with a faint dark edge, one per colour for the process.
    static QIcon swatchIcon(const PickedColor& color);
    static qsizetype swatchCacheSize();
};

} // namespace lumrik
