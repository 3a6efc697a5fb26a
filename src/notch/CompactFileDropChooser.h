#pragma once

#include "common/NotchAnimation.h"
#include "notch/CompactFileDropDestination.h"

#include <QRectF>
#include <QString>

#include <optional>

namespace lumrik {

// What the file-drop chooser over the closed notch shows while files are dragged over it: the Files Tray
// card and a status line under it. A plain value the notch view derives from its state on every frame; the
// figures and texts here are all the painter needs. The card springs into its highlight and its
// confirmation: the notch view hands in how far each has come, and the painter draws from those.
struct CompactFileDropChooser {
    int trayCount = 0;
    int dragFileCount = 0; // 0 when the drag's files could not be counted
    std::optional<QString> statusMessage;
    std::optional<CompactFileDropDestination> settledDestination;
    bool isTrayTargeted = false;
    // How far the drawn card has come towards its highlight and its confirmation (0 to 1; a spring may
    // overshoot). None: drawn as the flags stand.
    std::optional<double> highlightMotion;
    std::optional<double> confirmationMotion;

    // Where the parts lie inside the chooser's area.
    struct Layout {
        QRectF card;
        QRectF icon;
        QRectF title;
        QRectF subtitle;
        QRectF header;
    };

    static constexpr double kCardHeight = 60;
    static constexpr double kCardCornerRadius = 16;
    static constexpr double kIconSide = 36;
    static constexpr double kIconCornerRadius = 11;
    static constexpr double kHighlightScale = 1.02;

    // The line under the card: the status message, else what the drag and the tray hold.
    QString headerText() const;
    QString cardTitle() const;
    // The card's second line: the confirmation after a drop, else what the tray holds.
    QString cardSubtitle() const;
    // The drop settled into the tray: the card shows a check mark and "Added".
    bool isConfirmed() const { return settledDestination == CompactFileDropDestination::Tray; }
    // Highlighted or confirmed: the card is drawn in the accent colours.
    bool isActive() const { return isTrayTargeted || isConfirmed(); }
    // Enlarged while targeted, never once confirmed.
    double cardScale() const { return isTrayTargeted && !isConfirmed() ? kHighlightScale : 1.0; }
    // The springs the card's highlight and its confirmation follow.
    static NotchAnimation highlightSpring() { return NotchAnimation::spring(0.26, 0.82); }
    static NotchAnimation confirmationSpring() { return NotchAnimation::spring(0.3, 0.85); }
    // As drawn now: how far the accent colours have come in (0 to 1), and the card's scale.
    double drawnActivity() const;
    double drawnScale() const;
    // The icon's symbol.
    QString symbol() const;

    // White at this opacity for the header and the card's second line.
    static double headerOpacity(bool liquidGlass) { return liquidGlass ? 0.6 : 0.42; }
    double subtitleOpacity(bool liquidGlass) const;

    static Layout layout(const QRectF& area);

    bool operator==(const CompactFileDropChooser&) const = default;
};

} // namespace lumrik
