#pragma once

#include "common/FrameTween.h"
#include "notch/JiggleMotion.h"
#include "notch/NotchModules.h"
#include "notch/NotchNavigationLayout.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"
#include "settings/NotchIconArrangement.h"
#include "settings/NotchMode.h"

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
// Icons sit at the offsets of NotchNavigationLayout from the widget's horizontal centre, so the container
// gives the bar the open notch's width and centres it over the housing. Everything runs on the GUI thread.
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

    bool isEditing() const { return m_editing; }
    void beginRearranging();
    void endRearranging(bool haptic);
    // The notch left the expanded presentation: ends the rearrange mode.
    void notchCollapsed() { endRearranging(true); }

    std::optional<NotchNavigationItem> draggedItem() const;
    bool isPointerInRow() const { return m_pointerInRow; }
    // The icon of an item shown in the row (for tests and accessibility).
    NavigationIcon* iconFor(const NotchNavigationItem& item) const;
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

    void refresh();
    void placeIcons();
    void startLongPress(const NotchNavigationItem& item);
    void beginIconDrag(const NotchNavigationItem& item, QPointF point);
    void moveDraggedIcon(const NotchNavigationItem& item, double x);
    void endIconDrag();
    void commitArrangement(const NotchNavigationLayout& edited);
    void openSettings();
    void updateEditLooks();
    QRectF doneButtonRect() const;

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
    RearrangeEditEvents* m_editEvents;
    // A dropped icon's way home, and the others' slides to their new places while one is dragged (by the
    // item's key, with where each slide ends).
    FrameTween m_settleTween;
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
    bool m_doneHovered = false;
};

} // namespace lumrik
