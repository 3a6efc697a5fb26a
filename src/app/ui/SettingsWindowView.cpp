/*
 * Lays out the sidebar and the detail pane over a glass backdrop and keeps the two on the same
 * section. A sidebar click arrives through select(), a router request through the observer set up
 * in the constructor, and both end in showSection(). That method updates sidebar, pane and router
 * together and moves the keyboard if its page is leaving. Return and Enter are handled here once
 * the focused widget has left them unused.
 */
#include "app/ui/SettingsWindowView.h"

#include "common/Palette.h"
#include "common/SystemGlassAppearance.h"
#include "common/ui/GlassStyle.h"
#include "common/ui/PaintedElementAccessible.h"
#include "platform/Clock.h"
#include "platform/DesktopSettingsMonitor.h"
#include "platform/Scheduler.h"
#include "settings/SettingsRouter.h"
#include "settings/ui/SettingsSidebar.h"
#include "settings/ui/SettingsStyle.h"
#include "settings/ui/SidebarItem.h"
#include "settings/ui/pages/SettingsPages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>

namespace lumrik {

namespace {

class Hairline : public QWidget {
public:
    explicit Hairline(QWidget* parent) : QWidget(parent)
    {
        setFixedWidth(1);
        // A QWidget subclass does not paint a style sheet background without this attribute.
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(QStringLiteral("background: rgba(255,255,255,0.08);"));
    }
};

} // namespace

SettingsWindowView::SettingsWindowView(SettingsSection section, SettingsRouter& router, PageFactory pages,
                                       QWidget* parent)
    : QWidget(parent), m_router(router)
{
    if (!pages)
        pages = &SettingsPages::make;
    // Drawn for a dark backdrop whatever the desktop's colours.
    QPalette dark = palette();
    dark.setColor(QPalette::Window, Palette::glassBase);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Base, QColor(40, 40, 44));
    dark.setColor(QPalette::Button, QColor(50, 50, 54));
    dark.setColor(QPalette::Highlight, Palette::accentCrimson);
    setPalette(dark);
    setAutoFillBackground(true);

    // The backdrop is not put in the layout, so resizeEvent() has to size it; lower() keeps it
    // beneath its siblings.
    m_backdrop = new GlassBackdrop(
        0.7, 12, {SystemClock::shared(), SystemGlassAppearance::shared(), DesktopSettingsMonitor::shared()},
        this);
    m_backdrop->setAccessibility(DesktopAccessibility::current());
    m_backdrop->lower();
    // The backdrop fills the window beneath everything: a screen reader finds what stands over it.
    announceAsLayers(this);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The callback ends up using m_detail, which is made a few lines below, so it must not run
    // before then.
    m_sidebar = new SettingsSidebar(
        SystemClock::shared(), TimerScheduler::shared(), [this](SettingsSection chosen) { select(chosen); },
        this);
    layout->addWidget(m_sidebar);
    layout->addWidget(new Hairline(this));
    m_detail = new SettingsDetail(SystemClock::shared(), TimerScheduler::shared(), std::move(pages), this);
    // The stretch of 1 gives the pane the width left over by the sidebar and the hairline.
    layout->addWidget(m_detail, 1);
    // The first section appears without animation, and is already recorded as the router's last
    // section.
    showSection(section, false);

    // A request is animated only if the view is on screen. Clearing it once handled leaves nothing
    // pending, so a further run of this function does nothing.
    m_routerObserver.follow([this] {
        if (const auto pending = m_router.pendingSection()) {
            showSection(*pending, isVisible());
            m_router.setPendingSection(std::nullopt);
        }
    });
}

void SettingsWindowView::select(SettingsSection section)
{
    // Choosing the current section again changes nothing; a router request skips this check and
    // goes straight to showSection().
    if (section != currentSection())
        showSection(section, true);
}

void SettingsWindowView::showSection(SettingsSection section, bool animated)
{
    const QWidget* focused = window()->focusWidget(); // also while another window is active
    // Worked out before the pane switches, since afterwards the old page and the old current
    // section can no longer be asked about.
    const bool keyboardOnPage = focused && m_detail->isAncestorOf(focused) && section != currentSection();
    m_sidebar->setSelection(section, animated);
    m_detail->showSection(section, animated);
    m_router.setLastSection(section);
    // The page that had the keyboard goes: the keyboard comes to the new section's entry, where Tab goes on
    // to its page.
    if (keyboardOnPage) {
        // A section without a sidebar entry leaves the focus as it is.
        if (SidebarItem* entry = m_sidebar->item(section))
            entry->setFocus(Qt::OtherFocusReason);
    }
}

void SettingsWindowView::keyPressEvent(QKeyEvent* event)
{
    // Left by the button with the keyboard (Qt's buttons take Space alone outside a dialog).
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter carries KeypadModifier, which is masked out so that it counts as plain;
    // Ctrl+Return or Shift+Return is passed on.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        // The button must be inside this view, so one in the menu bar or another window is not
        // pressed from here. Checkable buttons are left out, so Return does not toggle them.
        if (button && isAncestorOf(button) && button->isEnabled() && !button->isCheckable()) {
            event->accept();
            button->click();
            return;
        }
    }
    // The base class ignores keys it does not use, which lets them travel on to the parent.
    QWidget::keyPressEvent(event);
}

void SettingsWindowView::setAccessibility(const DesktopAccessibility& accessibility)
{
    m_backdrop->setAccessibility(accessibility);
    // The sidebar and the pane take a function rather than a value. It returns the copy captured
    // here, so later changes to the caller's object do not reach them until this is called again.
    m_sidebar->setAccessibility([accessibility] { return accessibility; });
    m_detail->setAccessibility([accessibility] { return accessibility; });
}

void SettingsWindowView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_backdrop->setGeometry(rect());
}

} // namespace lumrik
