/*
 * Lays out a title, a subtitle and an optional control, and paints the symbol tile itself in a
 * left margin kept free for it. The margin is chosen once at construction, while the symbol,
 * colour and texts can change later.
 */
#include "settings/ui/ServiceRow.h"

#include "settings/ui/SettingsStyle.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace lumrik {

namespace {
constexpr int kBadgeSize = 30;
constexpr int kLeading = 14;
} // namespace

ServiceRow::ServiceRow(const QString& symbolName, const QColor& color, const QString& title, QWidget* control,
                       QWidget* parent)
    : QWidget(parent), m_symbolName(symbolName), m_color(color), m_title(new QLabel(title, this)),
      m_subtitle(new QLabel(this))
{
    // The texts and the tile of every settings row.
    m_title->setTextFormat(Qt::PlainText);
    m_subtitle->setTextFormat(Qt::PlainText);
    SettingsStyle::styleText(m_title, 13.5, QFont::Medium, 1.0, true);
    SettingsStyle::styleText(m_subtitle, 12, QFont::Normal, 0.6, true);
    // Hidden until setSubtitle brings a text, so the layout gives the empty line neither height
    // nor spacing.
    m_subtitle->hide();

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(m_title);
    texts->addWidget(m_subtitle);
    auto* layout = new QHBoxLayout(this);
    // The badge is painted in the leading margin.
    const int badgeMargin =
        m_symbolName.isEmpty() && !m_color.isValid() ? kLeading : kLeading + kBadgeSize + 14;
    // With a symbol or a valid colour the left margin is 14 + 30 + 14 = 58, else 14. setSymbol
    // leaves it as it is, so a row whose symbol comes later needs a valid colour here to keep the
    // room.
    layout->setContentsMargins(badgeMargin, 10, kLeading, 10);
    layout->addLayout(texts, 1);
    // Adding the control to the layout makes the row its parent, so it is deleted with the row.
    if (control)
        layout->addWidget(control, 0, Qt::AlignVCenter);
}

void ServiceRow::setSymbol(const QString& symbolName, const QColor& color)
{
    m_symbolName = symbolName;
    m_color = color;
    update();
}

void ServiceRow::setTitle(const QString& title)
{
    m_title->setText(title);
}

void ServiceRow::setSubtitle(const QString& subtitle)
{
    m_subtitle->setText(subtitle);
    m_subtitle->setVisible(!subtitle.isEmpty());
}

QString ServiceRow::title() const
{
    return m_title->text();
}

QString ServiceRow::subtitle() const
{
    return m_subtitle->text();
}

void ServiceRow::paintEvent(QPaintEvent*)
{
    if (m_symbolName.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Centred in the row's height: in a row 50 high the tile starts at 10.
    const QRectF badge(kLeading, (height() - kBadgeSize) / 2.0, kBadgeSize, kBadgeSize);
    SettingsStyle::paintSymbolTile(painter, badge, 9, m_symbolName, m_color, 14, 0.18);
}

} // namespace lumrik
