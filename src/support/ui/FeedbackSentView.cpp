#include "support/ui/FeedbackSentView.h"

#include "platform/DesktopAccessibility.h"
#include "settings/ui/SettingsStyle.h"

#include <QCoreApplication>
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
} // namespace

FeedbackSentView::FeedbackSentView(const Clock& clock, Scheduler& scheduler, QWidget* parent)
    : QWidget(parent), m_reduceMotion(DesktopAccessibility::current().reduceMotion),
      m_spring(clock, scheduler)
{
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
    setScale(kCheckStartScale);
    m_spring.start(
        kCheckSpring.settleTime(), [](double t) { return kCheckSpring.progress(t); },
        [this](double fraction) { setScale(kCheckStartScale + (1.0 - kCheckStartScale) * fraction); });
}

void FeedbackSentView::hideEvent(QHideEvent* event)
{
    // Nobody looks: no more frames; the next showing starts over.
    m_spring.stop();
    QWidget::hideEvent(event);
}

} // namespace lumrik
