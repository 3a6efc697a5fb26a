#include "settings/ui/SettingsRow.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace lumrik {

namespace {

constexpr int kIconSize = 28;

// The theme icon on a rounded square of the row's colour (the square alone when the theme lacks it).
QPixmap iconPixmap(const QString& name, const QColor& color, qreal devicePixelRatio)
{
    QPixmap pixmap(QSize(kIconSize, kIconSize) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(QRectF(0, 0, kIconSize, kIconSize), 7, 7);
    const QIcon icon = QIcon::fromTheme(name);
    if (!icon.isNull())
        icon.paint(&painter, QRect(5, 5, kIconSize - 10, kIconSize - 10));
    return pixmap;
}

} // namespace

SettingsRow::SettingsRow(const QString& icon, const QColor& color, const QString& title,
                         const std::optional<QString>& subtitle, QWidget* control, QWidget* parent)
    : QWidget(parent), m_color(color), m_control(control)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(14, 8, 14, 8);
    layout->setSpacing(12);
    if (!icon.isEmpty()) {
        m_icon = new QLabel(this);
        m_icon->setFixedSize(kIconSize, kIconSize);
        m_icon->setPixmap(iconPixmap(icon, color, devicePixelRatioF()));
        layout->addWidget(m_icon);
    }
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_title = new QLabel(title, this);
    m_title->setTextFormat(Qt::PlainText);
    texts->addWidget(m_title);
    m_subtitle = new QLabel(this);
    m_subtitle->setTextFormat(Qt::PlainText);
    m_subtitle->setWordWrap(true);
    QPalette palette = m_subtitle->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::PlaceholderText));
    m_subtitle->setPalette(palette);
    texts->addWidget(m_subtitle);
    layout->addLayout(texts, 1);
    if (m_control) {
        m_control->setParent(this);
        layout->addWidget(m_control, 0, Qt::AlignVCenter);
    }
    setSubtitle(subtitle);
}

QString SettingsRow::title() const
{
    return m_title->text();
}

QString SettingsRow::subtitle() const
{
    return m_subtitle->isHidden() ? QString() : m_subtitle->text();
}

void SettingsRow::setSubtitle(const std::optional<QString>& subtitle)
{
    m_subtitle->setText(subtitle.value_or(QString()));
    m_subtitle->setHidden(!subtitle);
}

} // namespace lumrik
