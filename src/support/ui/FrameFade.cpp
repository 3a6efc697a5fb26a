#include "support/ui/FrameFade.h"

#include <QCoreApplication>
#include <QEasingCurve>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {
// A picture of a widget, drawn where the widget lies at the fade's opacity; it takes no clicks.
class FadePicture : public QWidget {
public:
    FadePicture(const double& opacity, QWidget* parent) : QWidget(parent), m_opacity(opacity)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

    void take(QWidget& widget)
    {
        m_pixmap = widget.grab();
        setGeometry(widget.geometry());
        stackUnder(&widget);
    }
    void drop() { m_pixmap = QPixmap(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setOpacity(m_opacity);
        painter.drawPixmap(0, 0, m_pixmap);
    }

private:
    const double& m_opacity;
    QPixmap m_pixmap;
};
} // namespace

FadeMotion FadeMotion::spring(const NotchAnimation& spring)
{
    return {spring.settleTime(), [spring](double t) { return spring.progress(t); }};
}

FadeMotion FadeMotion::easeOut(double duration)
{
    return {
        duration, [duration](double t) {
            return QEasingCurve(QEasingCurve::OutQuad).valueForProgress(std::clamp(t / duration, 0.0, 1.0));
        }};
}

FrameFade::FrameFade(QWidget& widget, Clock& clock, Scheduler& scheduler, Through through, Room room)
    : QObject(&widget), m_widget(widget), m_through(through), m_room(room), m_tween(clock, scheduler),
      m_shown(!widget.isHidden()), m_opacity(m_shown ? 1.0 : 0.0)
{
    widget.installEventFilter(this);
}

FrameFade::~FrameFade()
{
    m_tween.stop();
    delete m_picture.data();
}

void FrameFade::setShown(bool shown, const FadeMotion& motion)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    QWidget* parent = m_widget.parentWidget();
    if (!parent || !parent->isVisible()) {
        // Nobody sees it move: it is where it is headed at once.
        m_tween.stop();
        settle();
        return;
    }
    // Measured before the widget is shown or taken out of its layout's hands.
    const int heightFrom = m_room == Room::follows ? shownHeight() : 0;
    if (m_through == Through::effect) {
        if (!m_effect) {
            m_effect = new QGraphicsOpacityEffect(&m_widget);
            m_effect->setOpacity(m_opacity);
            m_widget.setGraphicsEffect(m_effect);
        }
        setWidgetVisible(true);
    } else {
        auto* picture = static_cast<FadePicture*>(m_picture.data());
        if (!picture) {
            picture = new FadePicture(m_opacity, parent);
            picture->installEventFilter(this);
            m_picture = picture;
        }
        // The widget as it will be at rest: what fades inside it goes to its end while it is hidden, and the
        // layouts take the new sizes before the picture; hidden while its picture fades.
        setWidgetVisible(false);
        setWidgetVisible(true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        picture->take(m_widget);
        setWidgetVisible(false);
        picture->show();
    }
    const double from = m_opacity;
    const double to = shown ? 1.0 : 0.0;
    const int heightTo = m_room == Room::follows && shown ? restHeight() : 0;
    m_tween.start(
        motion.duration, motion.timing,
        [this, from, to, heightFrom, heightTo](double fraction) {
            setOpacity(from + (to - from) * fraction);
            if (m_room == Room::follows)
                hold(static_cast<int>(std::lround(heightFrom + (heightTo - heightFrom) * fraction)));
        },
        [this] { settle(); });
}

int FrameFade::shownHeight() const
{
    if (m_held >= 0)
        return m_held;
    return m_widget.isHidden() ? 0 : m_widget.height();
}

int FrameFade::restHeight() const
{
    // What its layout gives it at rest: its height for the width the layout has, within its own limits.
    int width = m_widget.width();
    if (const QWidget* parent = m_widget.parentWidget();
        parent && parent->layout() && parent->layout()->contentsRect().isValid())
        width = parent->layout()->contentsRect().width();
    int height = m_widget.hasHeightForWidth() ? m_widget.heightForWidth(width) : -1;
    if (height < 0)
        height = m_widget.sizeHint().height();
    const bool held = m_held >= 0;
    return std::clamp(height, held ? m_ownMinimum : m_widget.minimumHeight(),
                      held ? m_ownMaximum : m_widget.maximumHeight());
}

void FrameFade::hold(int height)
{
    if (m_held < 0) {
        m_ownMinimum = m_widget.minimumHeight();
        m_ownMaximum = m_widget.maximumHeight();
    }
    // A spring passes its end a little; never below nothing.
    m_held = std::max(height, 0);
    m_widget.setFixedHeight(m_held);
}

void FrameFade::release()
{
    if (m_held < 0)
        return;
    m_held = -1;
    m_widget.setMinimumHeight(m_ownMinimum);
    m_widget.setMaximumHeight(m_ownMaximum);
}

void FrameFade::setOpacity(double opacity)
{
    // A spring passes its end a little; the opacity stays within its range.
    m_opacity = std::clamp(opacity, 0.0, 1.0);
    if (m_effect)
        m_effect->setOpacity(m_opacity);
    if (m_picture)
        m_picture->update();
}

void FrameFade::settle()
{
    setOpacity(m_shown ? 1.0 : 0.0);
    if (auto* picture = static_cast<FadePicture*>(m_picture.data())) {
        picture->hide();
        picture->drop();
    }
    // At rest the widget is drawn as it is: no effect that could nest with those inside it.
    if (m_effect)
        m_widget.setGraphicsEffect(nullptr);
    // Its layout decides again; going, it is hidden in the same step, so its room never comes back between.
    release();
    setWidgetVisible(m_shown);
}

void FrameFade::setWidgetVisible(bool visible)
{
    m_selfChange = true;
    m_widget.setVisible(visible);
    m_selfChange = false;
}

bool FrameFade::eventFilter(QObject* watched, QEvent* event)
{
    // Hidden half-way (the window closing, a parent going): no more frames, at its end at once.
    if (event->type() == QEvent::Hide && !m_selfChange && m_tween.isRunning())
        m_tween.finish();
    return QObject::eventFilter(watched, event);
}

} // namespace lumrik
