#pragma once

#include "common/FrameTween.h"
#include "common/NotchAnimation.h"
#include "common/ui/SurfaceFrames.h"
#include "markets/data/CryptoPrice.h"
#include "notch/ClosedNotchLayout.h"
#include "notch/ClosedWingFit.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <optional>
#include <vector>

class QPainter;

namespace lumrik {

class Clock;
struct MarketLogos;
class Scheduler;

// One market item as the closed wings show it: the symbol (or, when the wings are narrow, the coin's
// picture) beside the housing on the left, the price or the percent change (with its arrow in the full
// fit) on the right; drawn at half opacity while the price is stale.
struct CompactCoinRow {
    CryptoPrice crypto;
    bool showsChange = true;
    bool isIsland = false;
    ClosedWingFit fit = ClosedWingFit::Full;
    ClosedNotchLayout layout;

    bool operator==(const CompactCoinRow&) const = default;
    // Whether this row draws as other does: the same texts, colour, arrow and picture. The fields of the
    // price that are not drawn (its time, its volume, a move below the digits shown) do not count.
    bool drawsAs(const CompactCoinRow& other) const;

    // The value text of the right wing: the change ("2.5%", one digit, no sign) or the price.
    static QString valueText(const CryptoPrice& crypto, bool showsChange);
    // The side of the coin picture in the narrow fits: 18 for a 32-point notch, 24 for a 38-point island.
    static double avatarSize(const ClosedNotchLayout& layout);
    static QFont symbolFont();
    static QFont valueFont();
    // Paints the row into the wings of a closed notch width wide, housingWidth of it in the middle.
    void paint(QPainter& painter, double width, double height, double housingWidth,
               const MarketLogos& logos) const;
};

// How one change of the ticker moves: the new row rises from lift below while fading in, the old one
// rises to lift above while fading out; over duration on an ease, or on a spring until it settles.
struct TickerMotion {
    double duration = 0.3;
    bool easesOut = false; // ease-out, else ease-in-ease-out
    double lift = 4;
    std::optional<NotchAnimation> spring; // in place of the timed ease
    bool operator==(const TickerMotion&) const = default;
};

// The rolling label of the closed wings: two slots, the row in front and the one before it, swapped with
// an opacity and lift transition that ticks on the notch's frame scheduler only while it moves. A
// transition that interrupts another starts from what is on screen; its frames go to the window's motion
// surface when it has one. A moving row is drawn once into a picture of its own and each frame only lays
// that picture at its opacity, a whole device pixel up or down (no text laid out per frame); a row at rest
// is painted directly. Never takes the pointer.
class CoinTickerView : public QWidget {
    Q_OBJECT
public:
    struct SlotState {
        std::optional<CompactCoinRow> row;
        double opacity = 0;
        double translation = 0;
        bool hidden = true;
    };

    CoinTickerView(Clock& clock, Scheduler& frames, const MarketLogos& logos, QWidget* parent = nullptr);

    void setHousingWidth(double width);
    // Brings a row to the front (none clears the ticker); the same coin again changes the row in place, and
    // is drawn again only when it draws otherwise.
    void show(const std::optional<CompactCoinRow>& row, std::optional<TickerMotion> motion);

    const std::optional<QString>& shownID() const { return m_shownID; }
    const SlotState& front() const { return m_slots[m_front]; }
    const SlotState& back() const { return m_slots[1 - m_front]; }
    bool isMoving() const { return m_tween.isRunning(); }
    int generation() const { return m_generation; }
    // Jumps to the end of a running transition.
    void finishMotion() { m_tween.finish(); }
    // The next frame of a transition goes to the window's motion surface.
    bool isOnSurface() const { return m_frames.isOnSurface(); }
    // How many rows' pictures were drawn (not laid again from the kept ones).
    int picturesDrawn() const { return m_picturesDrawn; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void roll(bool hasIncoming, bool hasOutgoing, std::optional<TickerMotion> motion);
    void paintSlots(QPainter& painter) const;
    // The slot's row drawn over the whole view at the painter's pixel ratio, made again when any of it
    // changed.
    const QImage& picture(int slot, double pixelRatio) const;
    // Where the slots' rows draw (the wings), in the view's coordinates: the frames change only that.
    QRegion drawnParts() const;
    // A moving frame laid over frame (one pixel per point) as paintSlots() paints it, without a painter;
    // false when a slot is at rest (painted directly) or the frame is not one this can lay.
    bool composeSlots(QImage& frame, const QRegion& parts) const;
    void dropPictures();

    const MarketLogos& m_logos;
    FrameTween m_tween;
    SlotState m_slots[2];
    int m_front = 0;
    std::optional<QString> m_shownID;
    bool m_hasShown = false;
    int m_generation = 0;
    double m_housingWidth = 0;
    // The slot's row was set anew: its picture and the parts drawn are made again.
    void rowChanged(int slot);

    struct Picture {
        quint64 revision = 0; // of the slot's row it shows (0: none)
        double housingWidth = 0;
        QImage image;
        QRegion drawn; // where the row draws, lying still
    };
    mutable Picture m_pictures[2];
    // The pictures of the rows shown last, the newest first: a roll comes back to the same few rows, whose
    // text is then not drawn again.
    struct KeptPicture {
        CompactCoinRow row;
        QString locale; // the value's digits are the locale's
        double housingWidth = 0;
        QImage image;
        QRegion drawn;
    };
    static constexpr size_t kPicturesKept = 4;
    mutable std::vector<KeptPicture> m_kept;
    mutable int m_picturesDrawn = 0;
    quint64 m_revisions[2] = {1, 1}; // of each slot's row, one up at each change
    quint64 m_lastRevision = 1;
    struct Parts {
        qint64 keys[2] = {0, 0};  // the pictures' the region was made of (0: none)
        double lifts[2] = {0, 0}; // where each lay
        QRegion region;
    };
    mutable Parts m_parts;
    SurfaceFrames m_frames{*this, [this](QPainter& painter) { paintSlots(painter); }};
};

} // namespace lumrik
