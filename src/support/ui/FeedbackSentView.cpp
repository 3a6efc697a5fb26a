/*
 * Animates the thank-you view with two independent tweens. One drives the check mark's scale and
 * starts over from showEvent(); the other drives the presence, from which the effect on the whole
 * view derives opacity and scale. setPresent() is the entry point: coming in, it shows the view
 * first, which sets off the check mark, and going out, it hides the view only after the fade. Both
 * painters hold references into the view and read the current value at each paint, so a new value
 * needs just an update().
 */
#include "support/ui/FeedbackSentView.h"

#include "platform/DesktopAccessibility.h"
#include "settings/ui/SettingsStyle.h"
#include "support/ui/FeedbackSheet.h"

#include <algorithm>

#include <QCoreApplication>
#include <QGraphicsEffect>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace lumrik {

namespace {
// The check mark in a green disc, drawn at the view's scale.
class CheckMark : public QWidget {
public:
    CheckMark(const double& scale, QWidget* parent) : QWidget(parent), m_scale(scale)
    {
        // The 64 square leaves 5 on each side of the full-size disc of 54, so a spring that passes
        // 1 has room up to a scale of about 1.18 before the disc is cut off.
        setFixedSize(64, 64);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double side = 54 * m_scale;
        const QRectF disc(QPointF(width() / 2.0 - side / 2, height() / 2.0 - side / 2), QSizeF(side, side));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(48, 209, 88));
        painter.drawEllipse(disc);
        SettingsStyle::paintSymbol(painter, disc, QStringLiteral("checkmark"), Qt::white, side * 0.5);
    }

private:
    const double& m_scale;
};

// Draws the view with the opacity and about the centre at the scale of its entrance.
class EntranceEffect : public QGraphicsEffect {
public:
    EntranceEffect(const FeedbackSentView& view, QObject* parent) : QGraphicsEffect(parent), m_view(view) {}

protected:
    void draw(QPainter* painter) override
    {
        QPoint offset;
        const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset);
        const double scale = m_view.entranceScale();
        const QPointF centre = sourceBoundingRect(Qt::LogicalCoordinates).center();
        painter->save();
        painter->setOpacity(painter->opacity() * m_view.entranceOpacity());
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->translate(centre);
        // Scaling works about the painter's origin, so the centre is moved there first and back
        // afterwards; without this pair the view would grow out of its top left corner.
        painter->scale(scale, scale);
        painter->translate(-centre);
        painter->drawPixmap(offset, pixmap);
        painter->restore();
    }

private:
    const FeedbackSentView& m_view;
};
} // namespace

FeedbackSentView::FeedbackSentView(Clock& clock, Scheduler& scheduler, QWidget* parent)
    : QWidget(parent), m_reduceMotion(DesktopAccessibility::current().reduceMotion),
      m_spring(clock, scheduler), m_entrance(clock, scheduler)
{
    // The presence starts at 0, so the view draws fully transparent until setPresent(true) moves
    // it, even if something else shows it.
    m_effect = new EntranceEffect(*this, this);
    setGraphicsEffect(m_effect);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    layout->addStretch(1);
    m_check = new CheckMark(m_scale, this);
    layout->addWidget(m_check, 0, Qt::AlignHCenter);
    auto* title = new QLabel(QCoreApplication::translate("FeedbackSentView", "Thanks!"), this);
    SettingsStyle::styleText(title, 20, QFont::Bold, 1.0);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    auto* subtitle =
        new QLabel(QCoreApplication::translate("FeedbackSentView", "Your feedback is on its way."), this);
    SettingsStyle::styleText(subtitle, 12.5, QFont::Normal, 0.6);
    layout->addWidget(subtitle, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    setAccessibleName(title->text() + QLatin1Char(' ') + subtitle->text());
}

void FeedbackSentView::setScale(double scale)
{
    m_scale = scale;
    m_check->update();
}

void FeedbackSentView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_reduceMotion) {
        m_spring.stop();
        setScale(1.0);
        return;
    }
    // Set before the first frame, so that a view shown again does not flash the full-size mark of
    // last time. From here a fraction of 0.5 gives 0.8, and an overshoot of 1.1 gives 1.04.
    setScale(kCheckStartScale);
    m_spring.start(
        kCheckSpring.settleTime(), [](double t) { return kCheckSpring.progress(t); },
        [this](double fraction) { setScale(kCheckStartScale + (1.0 - kCheckStartScale) * fraction); });
}

void FeedbackSentView::hideEvent(QHideEvent* event)
{
    // Nobody looks: no more frames. The entrance is where it was headed; the check mark starts over when
    // the view shows again.
    m_spring.stop();
    m_entrance.finish();
    QWidget::hideEvent(event);
}

double FeedbackSentView::entranceOpacity() const
{
    // A spring can carry the presence past 1, which is no valid opacity. The scale stays unclamped
    // to keep the overshoot visible: a presence of 1.05 gives opacity 1 and scale 1.005.
    return std::clamp(m_presence, 0.0, 1.0);
}

double FeedbackSentView::entranceScale() const
{
    return m_reduceMotion ? 1.0 : kEntranceStartScale + (1.0 - kEntranceStartScale) * m_presence;
}

void FeedbackSentView::setPresence(double presence)
{
    m_presence = presence;
    m_effect->update();
}

void FeedbackSentView::setPresent(bool present)
{
    // The sheet calls this on every refresh, also for a mere keystroke; without the check a fade
    // under way would start again each time.
    if (m_present == present)
        return;
    m_present = present;
    // Starting from the current presence lets a change of direction go on without a jump: turned
    // back at 0.4, the view runs from 0.4 to 0.
    const double from = m_presence;
    const double to = present ? 1.0 : 0.0;
    if (const QWidget* host = parentWidget(); host && !host->isVisible()) {
        // Nobody sees it come or go: it is where it is headed at once.
        m_entrance.stop();
        setPresence(to);
        setVisible(present);
        return;
    }
    if (present)
        show();
    const auto frame = [this, from, to](double fraction) { setPresence(from + (to - from) * fraction); };
    const auto done = [this, present] {
        if (!present)
            hide();
    };
    const FadeMotion motion = FeedbackSheet::phaseMotion(m_reduceMotion);
    m_entrance.start(motion.duration, motion.timing, frame, done);
}

} // namespace lumrik
