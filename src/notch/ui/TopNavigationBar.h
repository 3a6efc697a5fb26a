#pragma once

#include "common/FrameTween.h"
#include "common/ui/DetailMotion.h"
#include "notch/JiggleMotion.h"
#include "notch/NotchModules.h"
#include "notch/NotchNavigationLayout.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"
#include "settings/NotchIconArrangement.h"
#include "settings/NotchMode.h"

#include <QAccessibleInterface>
#include <QHash>
#include <QPointF>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace lumrik {

class Clock;
class GuidedTourAnchors;
class NavigationIcon;
class PaintedButton;
class SettingsManager;
class RearrangeEditEvents;

inline size_t qHash(const NotchNavigationItem& item, size_t seed = 0)
{
    return ::qHash(static_cast<int>(item.kind) * 16 + (item.isSection() ? static_cast<int>(item.page) : 0),
                   seed);
}

// The row of icons along the top of the open notch: one icon per enabled page, the eyedropper and the
// gear, in two groups either side of the free centre space (housingWidth). A click switches the page,
// starts a colour pick or opens the settings; a long press (0.5 s, held still) enters the rearrange mode
// in which icons jiggle and are dragged to new places, each new position stored at once.
//
// The selection disc glides from icon to icon as the page changes (the page switch's spring); a lifted icon
// rises to 110 % with a shadow, the others slide aside as it moves, and once dropped it springs into its slot
// drawn over its neighbours; the Done button grows out of the row's bottom edge. With reduced motion the
// icons show an outline ring instead of wobbling, and the disc and the button ease.
//
// Icons sit at the offsets of NotchNavigationLayout from the widget's horizontal centre, so the container
// gives the bar the open notch's width and centres it over the housing. To assistive technologies the bar
// holds its icons in the order they show (the lifted copy of a dragged icon is no part of it), then the
// Done button while it shows. Everything runs on the GUI thread.
class TopNavigationBar : public QWidget {
    Q_OBJECT
public:
    // What the bar reads and does; reads are observed, so the bar redraws when what they read changes.
    struct Model {
        std::function<NotchModules()> modules;
        std::function<NotchIconArrangement()> arrangement;
        std::function<void(const NotchIconArrangement&)> storeArrangement;
        std::function<NotchMode()> currentMode;
        std::function<bool()> separateCryptoAndStocks;
        std::function<int()> trayFileCount = [] { return 0; };
        std::function<bool()> hapticsEnabled = [] { return true; };
        // Switches to a page (syncing the converter first when it is the converter) and resizes the open
        // notch for it; called also for the page already shown.
        std::function<void(NotchMode)> showPage;
        // Collapses the notch (the bar asks for the settings window 0.3 s later).
        std::function<void()> collapse;
        std::function<void()> openSettingsWindow;
        std::function<void()> pickColor;
        std::function<QString(NotchMode)> pageTitle;

        // The reads and the stored order bound to the settings store; the caller adds the page, collapse,
        // settings-window and colour-pick actions of its notch.
        static Model fromSettings(SettingsManager& settings);
    };

    // The row and its settings button are marked for the guided tour on tourAnchors; the icons' moves and
    // hovers run on clock and scheduler.
    TopNavigationBar(Model model, double housingWidth, bool isIsland, Clock& clock, Scheduler& scheduler,
                     GuidedTourAnchors& tourAnchors, QWidget* parent = nullptr);
    ~TopNavigationBar() override;

    static constexpr double kHeight = 38; // 26-point icons with 6 points above and below

    // The layout shown: visible items of the stored arrangement, balanced to fit.
    NotchNavigationLayout layout() const;
    static QString pageSymbol(NotchMode page, bool separateCryptoAndStocks);
    QString symbol(const NotchNavigationItem& item) const;
    QString accessibilityTitle(const NotchNavigationItem& item) const;
    void activate(const NotchNavigationItem& item);
    // The eyedropper's context menu (registered by the colour picker), at a point of the screen.
    void openColorPickerMenu(const QPoint& at);

    // Reduced motion: outlines instead of the wobble, eases instead of springs.
    void setReduceMotion(bool reduceMotion);

    bool isEditing() const { return m_editing; }
    void beginRearranging();
    void endRearranging(bool haptic);
    // The notch left the expanded presentation: ends the rearrange mode.
    void notchCollapsed() { endRearranging(true); }

    std::optional<NotchNavigationItem> draggedItem() const;
    bool isPointerInRow() const { return m_pointerInRow; }
    // The icon of an item shown in the row (for tests and accessibility).
    NavigationIcon* iconFor(const NotchNavigationItem& item) const;
    // The icons in the order they show, leading first (assistive technologies read them so).
    QList<NavigationIcon*> shownIcons() const;
    // The copy of the dragged icon that follows the pointer, while one is dragged.
    NavigationIcon* liftedIcon() const { return m_floating; }
    // The Done button, and how far it has come in (0 gone … 1 shown).
    PaintedButton* doneButton() const { return m_done; }
    double donePresence() const { return m_donePresence.value(); }
    // Where the gliding selection disc's centre is while it moves from the icon selected before.
    std::optional<QPointF> glidingDiscCentre() const;
    // The centre of an item's icon in widget coordinates.
    std::optional<QPointF> iconCentre(const NotchNavigationItem& item) const;

    QSize sizeHint() const override;

Q_SIGNALS:
    void hoveringChanged(bool hovering);
    void editingChanged(bool editing);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    static QAccessibleInterface* makeAccessible(const QString& className, QObject* object);
    struct Press {
        std::optional<NotchNavigationItem> item;
        QPointF start;
        QPointF location;
        bool moved = false;
    };
    struct Drag {
        NotchNavigationItem item;
        QPointF grab;
        QPointF location;
    };
    struct Settle {
        NotchNavigationItem item;
        QPointF offset;
    };
    struct Glide {
        NotchNavigationItem to;
        QPointF from; // the disc's centre when it set out
        double fromScale = 1;
        double progress = 0;
    };

    void refresh();
    void placeIcons();
    void startLongPress(const NotchNavigationItem& item);
    void beginIconDrag(const NotchNavigationItem& item, QPointF point);
    void moveDraggedIcon(const NotchNavigationItem& item, double x);
    void endIconDrag();
    void commitArrangement(const NotchNavigationLayout& edited);
    void openSettings();
    void updateEditLooks();
    void showDoneButton(bool shown);
    void placeDoneButton();
    void paintDoneButton(QPainter& painter, const QRectF& bounds) const;
    void glideSelection(std::optional<NotchMode> from, std::optional<NotchMode> to);
    void endGlide();

    Model m_model;
    double m_housingWidth;
    bool m_isIsland;
    Clock& m_clock;
    Scheduler& m_scheduler;
    GuidedTourAnchors& m_tourAnchors;
    Observer m_observer;
    NotchNavigationLayout m_layout;
    std::optional<NotchMode> m_currentMode;
    bool m_separate = false;
    std::map<int, NavigationIcon*> m_icons; // by item key
    QString m_loggedItems;
    QStringList m_loggedPlaces;
    NavigationIcon* m_floating = nullptr;
    PaintedButton* m_done = nullptr;
    RearrangeEditEvents* m_editEvents;
    bool m_reduceMotion = false;
    // A dropped icon's way home, and the others' slides to their new places while one is dragged (by the
    // item's key, with where each slide ends).
    FrameTween m_settleTween;
    // The lifted icon's rise (0 resting … 1 lifted), the Done button's presence, the selection disc's glide.
    Fader m_lift;
    Fader m_donePresence;
    FrameTween m_glideTween;
    std::optional<Glide> m_glide;
    struct Slide {
        QPoint to;
        std::unique_ptr<FrameTween> tween;
    };
    std::map<int, Slide> m_slides;
    bool m_editing = false;
    bool m_pointerInRow = false;
    std::optional<Press> m_press;
    ScheduledTask m_longPress;
    std::optional<Drag> m_drag;
    std::optional<Settle> m_settle;
    QHash<NotchNavigationItem, JiggleMotion> m_jiggle;
};

} // namespace lumrik
