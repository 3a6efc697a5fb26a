#pragma once

#include "audio/AudioRoute.h"
#include "common/ui/PaintedElementAccessible.h"
#include "platform/Observation.h"

#include <QHash>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace lumrik {

class AudioOutputPicker;
class Clock;
class CompositorWatch;
class FrameTween;
class PermissionPrePrompt;
class Scheduler;

// The output picker as a panel: a header with a close button, the outputs, the "AirPlay" section with
// the network speakers (or a searching line) with the card that offers to turn them on, and a row that opens
// the sound settings when the desktop has them. It draws what the picker model holds and hands clicks to it;
// it never takes the keyboard. A screen reader finds its title, the close button and every row it draws (a
// route as one of a group of choices named by the route, checked while it plays, "Connecting" as its value
// while a switch to it runs); the pointer finds their tooltips, and a row's highlight eases in and out.
// Outputs that come fade in and those that go fade out (so do the lines that stand in for an empty section
// and the AirPlay card; the searching line and "No AirPlay speakers found" cross-fade in one place), and the
// check mark grows in as an output becomes current, on a spring; the rows below a coming or going one slide
// with it as its room opens or closes (it shows within that room alone, never over them), and the panel grows
// or shrinks with them frame by frame (who hosts it as a window places it in the same step). The highlight
// stays on the row under the pointer as rows slide under it.
class AudioOutputPickerView : public QWidget {
    Q_OBJECT
public:
    static constexpr int rowHeight = 28;
    static constexpr int panelWidth = 260;

    explicit AudioOutputPickerView(AudioOutputPicker& picker, QWidget* parent = nullptr);
    ~AudioOutputPickerView() override;

    // Where the rows' highlight and the list's fades ease (none: they come and go at once).
    void setTiming(Clock& clock, Scheduler& scheduler);
    // The desktop's reduced motion setting: the list then changes at once (the highlight still eases).
    void setReduceMotion(std::function<bool()> reduceMotion) { m_reduceMotion = std::move(reduceMotion); }

    // The desktop's compositor, followed as it starts and ends: without one a window's transparent pixels
    // show black, so the panel, drawn with round corners, is then cut to them. None: never cut.
    void followCompositor(CompositorWatch* compositor);

    // Who gives the panel its new size as its list grows or shrinks (by default it resizes itself): the
    // output button moves and sizes its window in one step, so the edge by the button stays put.
    void setPlacement(std::function<void(const QSize&)> place) { m_place = std::move(place); }

    // The panel's size at this frame of its list's motion, and once the rows on their way have come or gone.
    QSize sizeHint() const override;
    QSize settledSize() const;
    // The rectangle of a route's row (by id) or of a line (by searchingKey(), noSpeakersKey()), in the view:
    // as much of the row as shows while it comes; empty when not shown or on its way out. For tests.
    QRect rowRect(const QString& key) const;
    // The close button's and the sound settings row's rectangles (the latter empty when not shown).
    QRect closeButtonRect() const { return m_closeButton; }
    QRect soundSettingsRect() const;
    // How far a row's highlight has come in (0 to 1), by route id, or soundSettingsKey for the settings row.
    double hoverAmount(const QString& key) const { return m_hoverAmount.value(key, 0); }
    // The row the highlight is on (a route's id, soundSettingsKey), empty for none. For tests.
    const QString& hoveredKey() const { return m_hovered; }
    static QString soundSettingsKey();
    // How much a row shows (1 at rest, 0 gone), by route id, or by the keys of the searching line, of the
    // lines of empty sections and of the AirPlay card, while it fades in or out; and how far a route's check
    // mark has grown in (0 to 1).
    double rowPresence(const QString& key) const { return m_presence.value(key, 0); }
    double checkAmount(const QString& routeID) const { return m_check.value(routeID, 0); }
    static QString searchingKey();
    static QString noSpeakersKey();
    static QString noDevicesKey();
    static QString airPlayCardKey();

    // What assistive technologies find in the panel, read afresh at every question: how many elements, and
    // the index-th (0 the title, 1 the close button, then the rows drawn, top to bottom).
    int accessibleCount() const;
    PaintedElementAccessible::Description accessibleElement(int index);
    // The "Turn on AirPlay speakers" card while shown, else null. For tests.
    PermissionPrePrompt* airPlayCard() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Row {
        enum class Type { Header, Route, Line, Title, Card, Divider, Settings };
        Type type;
        // The room the row takes at this frame: its whole height at rest, as much of it as it shows while it
        // comes or goes (it draws itself within that room).
        QRect rect;
        int height = 0; // at rest
        std::optional<AudioRoute> route;
        QString text;
        QString key;          // what a line or the card fades by (searchingKey() and the like)
        bool leaving = false; // a row that went, drawn while it fades out
    };
    void rebuild();
    // Places the rows, each coming or going one by as much as it shows, and sizes the panel to them.
    void layOut();
    // Where a row's content lies at this frame: its height at rest, centred on the room it takes.
    static QRect contentRect(const Row& row);
    // The key a row fades by (a route's id, searchingKey() and the like); empty for the rows that stand.
    static QString fadeKey(const Row& row);
    // The searching line and "No AirPlay speakers found" take turns in one place.
    static bool inSearchPlace(const Row& row);
    // Sets where each row's presence and each check mark head, easing there from where they are now (or
    // going there at once when animate is false).
    void followList(bool animate);
    // The row under the pointer by its key (a route's id, soundSettingsKey), empty for none.
    void setHovered(const QString& hovered);
    // Puts the highlight on the row now under the pointer (none once it has left).
    void followPointer();
    QString rowKey(const Row& row) const;
    bool isCurrent(const Row& row) const;
    bool isPending(const Row& row) const;
    // Cuts the panel to its round corners where no compositor shows its transparent pixels.
    void cutToShape();
    // The drawn row the index-th accessible element after the close button stands for.
    const Row* accessibleRow(int index) const;

    AudioOutputPicker& m_picker;
    std::vector<Row> m_rows;
    QRect m_closeButton;
    QWidget* m_cardRoom = nullptr; // the card's room at this frame, which holds it
    PermissionPrePrompt* m_card = nullptr;
    // Whether a sound settings program is installed, looked up each time the list shows (a search of
    // PATH: not done while the music page is merely built).
    bool m_offersSoundSettings = false;
    QString m_hovered;
    // Where the pointer was last seen over the panel, on the screen (rows slide and the window moves under
    // a pointer that stands).
    std::optional<QPoint> m_pointer;
    QHash<QString, double> m_hoverAmount;
    std::unique_ptr<FrameTween> m_hoverTween;
    QHash<QString, double> m_presence;
    QHash<QString, double> m_presenceTarget;
    QHash<QString, double> m_check;
    QHash<QString, double> m_checkTarget;
    std::unique_ptr<FrameTween> m_listTween;
    bool m_built = false;
    bool m_cardDismissed = false;
    int m_height = 0;
    int m_settledHeight = 0;
    std::function<void(const QSize&)> m_place;
    std::function<bool()> m_reduceMotion;
    QPointer<CompositorWatch> m_compositor;
    Observer m_follow;
};

} // namespace lumrik
