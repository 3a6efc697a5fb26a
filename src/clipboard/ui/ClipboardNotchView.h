#pragma once

#include "clipboard/ClipboardAction.h"
#include "clipboard/ClipboardItem.h"
#include "clipboard/ui/ClipboardChipPulse.h"
#include "clipboard/ui/ClipboardItemPainter.h"
#include "clipboard/ui/ClipboardPressStyle.h"
#include "clipboard/ui/ClipboardResultPanel.h"
#include "clipboard/ui/ClipboardRowMotion.h"
#include "colorpicker/ColorHistory.h"
#include "common/FrameTween.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QTimer>
#include <QUuid>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace lumrik {

class RollingText;

class ClipboardHistory;
class ClipboardScreenShare;
class RecentColorsStrip;
class ClipboardSuggestions;
class NotchTourSamples;
class ClipboardResultText;
class Clock;
class Fader;
struct NotchAnimation;
class Scheduler;

// The clipboard page of the open notch: a large preview card of one item beside the list of the history
// (glyph, title, pin, age), a header with the count and "Clear" for everything not pinned. A click on a
// row or on the card copies the item back; the pin keeps it at the top. An empty history shows the empty
// state, or the guided tour's sample items while the tour shows them (listed like copies, but inert); while
// the screen is shared the hidden state, whatever the history holds. The pointer moves the
// preview; nothing here takes the keyboard. The card shows the item's suggestion chips; a click on one runs
// its action; once the action has a result, the card shows it in a result panel. Ages move on every 30 s
// while the page shows. With recent colours of the colour picker, the header carries their strip; an empty
// history then shows one colour in the card (the one under the pointer in the strip, else the first), and a
// click on it copies the colour, marked transient so that the clipboard history does not record it.
class ClipboardNotchView : public QWidget {
    Q_OBJECT
public:
    enum class State { Items, Empty, Hidden, Colors };

    // Where the recent colours come from and how a colour is copied.
    struct RecentColors {
        ColorHistory* history = nullptr;
        std::function<bool()> isShownInNotch;
        std::function<QString(const PickedColor&)> text;    // the colour as a copy writes it
        std::function<void(const QString&)> writeTransient; // onto the clipboard, marked transient
        std::function<void(const PickedColor&)> showPeek;
    };

    // tourSamples: the guided tour's samples, shown while the history is empty.
    ClipboardNotchView(ClipboardHistory& history, ClipboardScreenShare& screenShare,
                       ClipboardSuggestions& suggestions, NotchTourSamples& tourSamples, Clock& clock,
                       QWidget* parent = nullptr);
    // The program's page: over the shared history, guard, suggestions, tour samples, recent colours and the
    // system clock (made in the composition root).
    static ClipboardNotchView* makeProgram();
    ~ClipboardNotchView() override;

    void setRecentColors(RecentColors colors);
    // Animates the list, the switches between states and the busy chip's pulse on the notch's frame clock
    // and scheduler; without it the page jumps to each new look and the busy chip does not pulse (reduced
    // motion: no pulse either).
    void setMotion(Clock& clock, Scheduler& frames, bool reduceMotion);
    // How far the list's top and bottom edges fade now (0 … 1).
    double topFade() const;
    double bottomFade() const;
    // Whether rows or the page's state are moving.
    bool isMoving() const;
    // A listed item's row as drawn now: its top edge in this widget, its opacity and its scale (about the
    // top edge while it arrives, about its centre while pressed).
    struct RowPlace {
        qreal top = 0;
        qreal opacity = 1;
        qreal scale = 1;
    };
    std::optional<RowPlace> rowPlace(const QUuid& id) const;
    // How far a listed row is towards its hovered, confirmed and pin-shown looks.
    ClipboardRowMotion::Look rowLook(const QUuid& id) const { return m_rowMotion.look(id); }
    // How far the card's chip at index is under the pointer, 0 … 1 (a 0.15 s ease-out while on screen).
    qreal chipHover(qsizetype index) const;
    // How far a result panel's button is under the pointer, 0 … 1.
    qreal panelButtonHover(ClipboardResultPanel::Button button) const;
    // The pressed look of the button under the pointer's press (row, pin, "Clear" or the card).
    const ClipboardPressStyle& pressStyle() const { return m_press; }
    // The "Clear" button's text opacity: 0.5, 0.85 while hovered, 0 once gone (eased both ways).
    double clearButtonAlpha() const;
    // The opacity of the whole page: below 1 while a new state fades in.
    qreal stateOpacity() const { return m_stateOpacity; }
    // The opacity of the card: below 1 while it fades in another item.
    qreal cardOpacity() const { return m_cardOpacity; }
    bool isChipPulsing() const { return m_pulse.isRunning(); }

    static constexpr double kPaddingX = 16, kPaddingY = 12, kCardWidth = 176, kColumnSpacing = 14;
    static constexpr double kHeaderHeight = 16, kHeaderSpacing = 6, kRowHeight = 22, kFade = 12;
    static constexpr int kAgeRefreshMs = 30000;
    static constexpr double kColorConfirmationSeconds = 1.2;

    State state() const;
    // The title and text of the empty or hidden state as they read (one element to a screen reader); empty
    // while the page lists copies or colours.
    QString stateText() const;
    // The count of copies in the header as it is heard ("3 items"); empty while it is not shown.
    QString countText() const;
    // The count as it is drawn now, and how far it has rolled to it (1 at rest).
    QString shownCount() const;
    double countProgress() const;
    // The history's newest 30; while it is empty, the guided tour's sample items when it shows them.
    QList<ClipboardItem> visibleItems() const;
    // Whether an item is one of the tour's samples, which the page shows but never acts on.
    bool isSample(const QUuid& id) const;
    // The item the card shows: the focused one while it is listed, else the first.
    std::optional<ClipboardItem> selectedItem() const;
    std::optional<QUuid> focusedID() const { return m_focusedID; }
    bool isAgeRefreshRunning() const { return m_ageTimer.isActive(); }
    qreal scrollOffset() const { return m_offset; }

    // Geometry, in this widget's coordinates.
    QRectF cardRect() const;
    QRectF listRect() const;
    QRectF rowRect(int index) const;
    QRectF pinRect(int index) const;
    QRectF clearButtonRect() const;
    // Where the header's "Recent" and count stand.
    QRectF headerRect() const;
    // The suggestion chips of the card's item, with their places.
    QList<ClipboardAction> chipActions() const;
    QList<QRectF> chipRects() const;
    // The hint under a picture's lone "Copy Text" chip (what it does), while no result shows; empty
    // otherwise.
    QString chipHint() const;
    // The result panel the card shows in place of its preview while the item's suggestion holds a result,
    // and its place (the card above the chips, which then sit at the card's foot).
    std::optional<ClipboardResultPanel::Content> resultPanel() const;
    QRectF resultPanelRect() const;
    // The panel's text, selectable and scrolling; hidden while no text result shows.
    ClipboardResultText* resultText() const { return m_resultText; }
    bool showsClearButton() const;

    // The strip (RecentColorsStrip) is offered: colours are shown in the notch and the history has some.
    bool colorsAvailable() const;
    QList<RecentColor> stripColors() const;
    // The strip's items, in this widget.
    QList<QRectF> swatchRects() const;
    RecentColorsStrip* strip() const { return m_strip; }
    // The colour the card shows in the colour state: the previewed one while in the strip, else the first.
    std::optional<RecentColor> selectedColor() const;
    std::optional<PickedColor> previewedColor() const { return m_previewedColor; }
    std::optional<PickedColor> confirmedColor() const { return m_confirmedColor; }
    // How far the colour card shows its "Copied", 0 … 1 (a quick spring in and out while on screen).
    double colorConfirmation() const;
    // "Copied" beside the colour strip while the strip confirms a colour copied from it and the card shows
    // an item; empty otherwise.
    QString stripNote() const;
    // The text item that stands for a colour; one per colour while it stays in the page's cache (at most 65).
    static ClipboardItem colorItem(const PickedColor& color);
    void copyColor(const PickedColor& color);
    std::optional<int> rowAt(const QPointF& point) const;

    // The page's painted controls, as assistive technologies list them now: "Clear", the card, the result
    // panel's buttons, the suggestion chips, then each row and its pin. Pressing one does what a click on it
    // does.
    struct Control {
        enum class Kind { Clear, Card, PanelButton, Chip, Row, Pin } kind = Kind::Card;
        int index = 0; // the row, chip or panel button (0 the panel's close button)
        bool operator==(const Control&) const = default;
    };
    QList<Control> controls() const;
    QString controlName(const Control& control) const;
    // What pressing a control does, as a screen reader hints it ("Copies it to the clipboard"), and the
    // tooltip over it ("Copy", "Pin to the top"); empty where there is none.
    QString controlHint(const Control& control) const;
    QString controlToolTip(const Control& control) const;
    // The control under a point of the page, if any.
    std::optional<Control> controlAt(const QPointF& point) const;
    QRectF controlRect(const Control& control) const;
    // What a screen reader adds to a control's name and hint: its value ("In progress" for a chip whose
    // action runs), whether it is the chosen one of a row (a chip whose result the card shows; none for a
    // control that is never chosen) and whether it can be pressed now (a chip is not while another chip's
    // action runs).
    QString controlValue(const Control& control) const;
    std::optional<bool> controlSelected(const Control& control) const;
    bool controlEnabled(const Control& control) const;
    void pressControl(const Control& control);
    // A control as it stays itself while the list moves: a row or a pin by its copy (it moves with the copy
    // when the list reorders), any other control by its place; and where it stands in controls() now.
    struct ControlKey {
        Control::Kind kind = Control::Kind::Card;
        QUuid item;
        int index = 0;
        bool operator==(const ControlKey&) const = default;
    };
    ControlKey keyOf(const Control& control) const;
    std::optional<int> placeOf(const ControlKey& key) const;
    // The keyboard's focus ring came to a control (true) or left it.
    void setKeyboardControl(const ControlKey& key, bool focused);
    // The row whose row or pin has the keyboard's ring.
    std::optional<int> keyboardRow() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void modelChanged();
    // Where the list's fades should be; moves them there.
    void followEdgeFades();
    // The header's count follows the copies listed.
    void followCount();
    void handleFocusRequest();
    void setHoveredRow(std::optional<int> row);
    qreal contentHeight() const;
    void clampOffset();
    void paintHeader(QPainter& painter, int count);
    void paintRows(QPainter& painter, const QList<ClipboardItem>& items);
    void paintState(QPainter& painter, State state);
    void paintStrip(QPainter& painter);
    void placeStrip();
    void paintColorState(QPainter& painter);
    void followModels();
    // Hands the rows' looks (hover, confirmation, pin) to their motion.
    void followRowLooks();
    // The button a press at point holds down.
    struct PressTarget {
        enum class Kind { Row, Pin, Clear, Card } kind = Kind::Row;
        QUuid id; // the row's item
        bool operator==(const PressTarget&) const = default;
    };
    std::optional<PressTarget> pressTargetAt(const QPointF& point) const;
    // Whether a press at one point and a release at the other are a click on one thing (a row, pin,
    // swatch, chip, button or the card); a press dragged onto something else does nothing.
    bool sameClickTarget(const QPointF& press, const QPointF& release) const;
    // The scale of an arriving row (from 0.96, anchored at its top edge; none with reduced motion).
    qreal arrivingScale(const QUuid& id) const;
    void pressPanelButton(ClipboardResultPanel::Button button);
    // The running and the shown action of the card's item (none for the tour's samples).
    ClipboardItemPainter::ChipStates chipStates() const;
    // Tells the suggestions which item the card now shows.
    void noteCardItem();
    // A row's top in list coordinates (no scroll) while the list moves towards target, and the opacity of
    // a row that has just arrived.
    qreal animatedTop(const QUuid& id, qreal target) const;
    qreal arrivingOpacity(const QUuid& id) const;
    // Starts the list's and the state's animations from what was shown before a model change.
    void startMotion();
    // Runs opacity from 0 to 1 along curve.
    void fadeIn(FrameTween& tween, qreal& opacity, const NotchAnimation& curve);
    // Fades the card in when it changes from one item to another.
    void followCardItem();

    struct Shown {
        State state = State::Empty;
        QList<ClipboardItem> items;
    };
    struct Leaving {
        ClipboardItem item;
        qreal top = 0; // in list coordinates, without the scroll
    };
    // Keeps the busy chip's pulse and the result panel's text view in step with the card.
    void followResult();

    ClipboardHistory& m_history;
    ClipboardScreenShare& m_screenShare;
    ClipboardSuggestions& m_suggestions;
    NotchTourSamples& m_tourSamples;
    Clock& m_clock;
    Observer m_observer;
    QTimer m_ageTimer;
    ScheduledTask m_colorConfirmation; // ends the colour card's "Copied"
    RecentColors m_colors;
    RecentColorsStrip* m_strip = nullptr;
    std::optional<PickedColor> m_previewedColor;
    std::optional<PickedColor> m_confirmedColor;
    std::optional<QUuid> m_focusedID;
    std::optional<ControlKey> m_keyboardControl;
    std::optional<size_t> m_cardFingerprint;
    std::optional<int> m_hoveredRow;
    std::optional<qsizetype> m_hoveredChip;
    std::optional<ClipboardResultPanel::Button> m_hoveredPanelButton;
    bool m_clearHovered = false;
    // The "Clear" button's coming and going and its hover, eased on the frame scheduler when there is one.
    std::unique_ptr<Fader> m_clearPresence;
    std::unique_ptr<Fader> m_clearHover;
    // The result panel's buttons under the pointer, each easing over 0.12 s (by the button's value).
    std::array<std::unique_ptr<Fader>, 5> m_panelHover;
    void followPanelHover();
    // The list's top and bottom fades (0 off … 1 on), each easing out over 0.15 s as rows come to lie beyond
    // its edge; they follow at once without motion.
    // The header's count of copies, rolling up to each new number on a critically damped 0.25 s spring.
    std::unique_ptr<RollingText> m_count;
    std::unique_ptr<Fader> m_topFade;
    std::unique_ptr<Fader> m_bottomFade;
    bool m_fadesFollowScroll = false;
    std::unique_ptr<Fader> m_colorConfirm;
    void followColorConfirmation();
    void followClearButton();
    State m_clearFollowedState = State::Empty;
    bool m_cardHovered = false;
    bool m_shown = false;
    qreal m_offset = 0;
    // Motion: what was last shown, where moving rows started, rows on their way out.
    Shown m_lastShown;
    QHash<QUuid, qreal> m_rowsFrom; // item → its earlier top in list coordinates (absent: new row)
    QList<Leaving> m_leaving;
    qreal m_listProgress = 1;
    qreal m_stateOpacity = 1;
    qreal m_cardOpacity = 1;
    std::optional<QUuid> m_cardID;
    bool m_reduceMotion = false;
    Clock* m_motionClock = nullptr; // what setMotion() gave, for the colour strip
    Scheduler* m_motionFrames = nullptr;
    std::unique_ptr<FrameTween> m_listTween;
    std::unique_ptr<FrameTween> m_stateTween;
    std::unique_ptr<FrameTween> m_cardTween;
    ClipboardChipPulse m_pulse{m_clock, [this] { update(); }};
    ClipboardResultText* m_resultText = nullptr;
    QList<QRectF> m_loggedChips;
    ClipboardRowMotion m_rowMotion{[this] { update(); }};
    // The chips' hover, by their place in the row.
    ClipboardRowMotion m_chipMotion{[this] { update(); }};
    void followChipLooks();
    ClipboardPressStyle m_press{[this] { update(); }};
    std::optional<PressTarget> m_pressTarget;
    std::optional<QPointF> m_pressPoint; // where the held left button went down
};

} // namespace lumrik
