#include "support/ui/FeedbackSentView.h"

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

FeedbackSentView::FeedbackSentView(QWidget* parent) : QWidget(parent)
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

    // A lively spring: response 0.45 s, a little overshoot.
    m_spring.setStartValue(0.6);
    m_spring.setEndValue(1.0);
    m_spring.setDuration(450);
    m_spring.setEasingCurve(QEasingCurve(QEasingCurve::OutBack));
    connect(&m_spring, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_scale = value.toDouble();
        m_check->update();
    });
}

void FeedbackSentView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_scale = 0.6;
    m_spring.stop();
    m_spring.start();
}

} // namespace lumrik
