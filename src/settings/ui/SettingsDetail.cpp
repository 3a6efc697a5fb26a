#include "settings/ui/SettingsDetail.h"

#include "common/Easing.h"
#include "common/Spring.h"
#include "platform/DesktopAccessibility.h"
#include "settings/ui/SettingsMotion.h"
#include "settings/ui/SettingsStyle.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace lumrik {

namespace {

constexpr int kRise = 10;

// A new page comes in on a critically damped spring of response 0.3 s; it comes within a thousandth of its
// end after 441 ms. Under reduced motion it only fades, in 120 ms.
constexpr Spring kPageSpring{0.3, 1.0};
constexpr double kSpringSeconds = 0.441;
constexpr double kReducedSeconds = 0.12;

} // namespace

SettingsDetail::SettingsDetail(Clock& clock, Scheduler& scheduler, PageFactory pages, QWidget* parent)
    : QWidget(parent), m_pages(std::move(pages)), m_clock(clock), m_scheduler(scheduler),
      m_transition(clock, scheduler)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

QString SettingsDetail::heading() const
{
    return m_title ? m_title->text() : QString();
}

void SettingsDetail::showSection(SettingsSection section, bool animated)
{
    m_transition.stop();
    m_section = section;
    delete m_scroll;
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // No Tab stop of its own (an unnamed one between the sidebar and the page's first control): Tab goes
    // straight to the page's controls, and the area scrolls to each as it takes the keyboard.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Styled on the bar alone: a style sheet on the scroll area would stop the window's palette from
    // reaching the page.
    m_scroll->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { width: 6px; background: transparent; }"
                       "QScrollBar::handle:vertical { background: rgba(255,255,255,0.18);"
                       " border-radius: 3px; min-height: 30px; }"
                       "QScrollBar::add-line, QScrollBar::sub-line { height: 0px; }"));
    m_scroll->viewport()->setAutoFillBackground(false);
    // A screen reader names the bar after the page it scrolls.
    m_scroll->verticalScrollBar()->setAccessibleName(SettingsSections::title(section));

    auto* canvas = new QWidget;
    canvas->setAutoFillBackground(false);
    // The page's own motions (its dimming and fades) run on the window's clock and scheduler too, those
    // that start while the page is made included.
    SettingsMotion::provide(*canvas, m_clock, m_scheduler);
    auto* centring = new QHBoxLayout(canvas);
    centring->setContentsMargins(0, 0, 0, 0);
    auto* column = new QWidget(canvas);
    column->setMaximumWidth(kMaximumColumnWidth);
    auto* stack = new QVBoxLayout(column);
    stack->setContentsMargins(32, 44, 32, 32);
    stack->setSpacing(22);
    auto* header = new QVBoxLayout;
    header->setSpacing(4);
    m_title = new QLabel(SettingsSections::title(section), column);
    m_title->setObjectName(QStringLiteral("pageHeading"));
    m_title->setAccessibleName(m_title->text());
    SettingsStyle::styleText(m_title, 30, QFont::Bold, 1.0);
    header->addWidget(m_title);
    auto* subtitle = new QLabel(SettingsSections::subtitle(section), column);
    subtitle->setObjectName(QStringLiteral("pageSubtitle"));
    SettingsStyle::styleText(subtitle, 14, QFont::Normal, 0.6, true);
    header->addWidget(subtitle);
    stack->addLayout(header);
    m_page = m_pages ? m_pages(section, column) : nullptr;
    if (m_page)
        stack->addWidget(m_page);
    stack->addStretch(1);
    centring->addStretch(0);
    centring->addWidget(column, 1);
    centring->addStretch(0);
    m_scroll->setWidget(canvas);
    // The window's backdrop shows through the page.
    canvas->setAutoFillBackground(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    layout()->addWidget(m_scroll);
    m_scroll->show();

    if (!animated || !isVisible())
        return;
    const bool reduceMotion = m_accessibility().reduceMotion;
    auto* effect = new QGraphicsOpacityEffect(canvas);
    effect->setOpacity(0);
    canvas->setGraphicsEffect(effect);
    const bool rises = !reduceMotion;
    if (reduceMotion)
        m_motion = {kReducedSeconds, [](double t) { return Easing::outQuad(t / kReducedSeconds); }};
    else
        m_motion = {kSpringSeconds, [](double t) { return kPageSpring.progress(t); }};
    m_transition.start(
        m_motion.duration, m_motion.curve,
        [this, rises](double progress) {
            if (!m_scroll)
                return;
            if (auto* shade = qobject_cast<QGraphicsOpacityEffect*>(m_scroll->widget()->graphicsEffect()))
                shade->setOpacity(progress);
            m_scroll->widget()->move(m_scroll->widget()->x(),
                                     rises ? static_cast<int>((1 - progress) * kRise) : 0);
        },
        [this] {
            if (m_scroll) {
                m_scroll->widget()->setGraphicsEffect(nullptr);
                m_scroll->widget()->move(m_scroll->widget()->x(), 0);
            }
        });
}

} // namespace lumrik
