/*
 * Lays out a settings row: an optional symbol tile, a title over an optional subtitle, and an
 * optional control at the end. The row dims itself through dimWhileDisabled when its enabled state
 * changes. settingsControlStack joins several controls into the one widget a row accepts.
 */
#include "settings/ui/SettingsRow.h"

#include "settings/ui/DimmedUnless.h"
#include "settings/ui/SettingsStyle.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace lumrik {

namespace {

// The tile at the start of a row, painted at a fixed size.
class SymbolTile : public QWidget {
public:
    SymbolTile(const QString& name, const QColor& color, QWidget* parent)
        : QWidget(parent), m_name(name), m_color(color)
    {
        setFixedSize(SettingsRow::kIconSide, SettingsRow::kIconSide);
        // Mouse events over the tile go to the row beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        SettingsStyle::paintSymbolTile(painter, QRectF(rect()), 9, m_name, m_color, 14, 0.18);
    }

private:
    QString m_name;
    QColor m_color;
};

} // namespace

void dimWhileDisabled(QWidget* widget)
{
    // A block that follows a flag of its own (DimmedUnless) keeps its effect and its fade.
    if (DimmedUnless::of(widget))
        return;
    // Opacities multiply: two nested effects at 0.5 would show the inner widget at 0.25. Only the
    // outermost disabled widget therefore carries one, and a widget inside it drops its own.
    // Setting null also deletes the effect left from an earlier disabling.
    if (widget->isEnabled() || isDimmedByAncestor(widget)) {
        widget->setGraphicsEffect(nullptr);
        return;
    }
    auto* effect = new QGraphicsOpacityEffect(widget);
    effect->setOpacity(SettingsStyle::kDisabledOpacity);
    widget->setGraphicsEffect(effect);
}

SettingsRow::SettingsRow(const QString& icon, const QColor& color, const QString& title,
                         const std::optional<QString>& subtitle, QWidget* control, QWidget* parent)
    : QWidget(parent), m_color(color), m_iconName(icon), m_control(control)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(kHorizontalPadding, 12, kHorizontalPadding, 12);
    layout->setSpacing(kSpacing);
    if (!icon.isEmpty()) {
        m_icon = new SymbolTile(icon, color, this);
        layout->addWidget(m_icon, 0, Qt::AlignVCenter);
    }
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    m_title = new QLabel(title, this);
    // Titles and subtitles may come from outside (notices): never read as markup.
    m_title->setTextFormat(Qt::PlainText);
    SettingsStyle::styleText(m_title, 13.5, QFont::Medium, 1.0, true);
    texts->addWidget(m_title);
    m_subtitle = new QLabel(this);
    m_subtitle->setTextFormat(Qt::PlainText);
    SettingsStyle::styleText(m_subtitle, 12, QFont::Normal, 0.6, true);
    texts->addWidget(m_subtitle);
    // The stretch gives spare width to the texts, which keeps the control at the far edge.
    layout->addLayout(texts, 1);
    if (m_control) {
        // The row takes ownership of the control, which may arrive without a parent.
        m_control->setParent(this);
        layout->addWidget(m_control, 0, Qt::AlignVCenter);
    }
    // Needs m_subtitle, so it comes after the labels are made.
    setSubtitle(subtitle);
}

QString SettingsRow::title() const
{
    return m_title->text();
}

void SettingsRow::setTitle(const QString& title)
{
    m_title->setText(title);
}

QString SettingsRow::subtitle() const
{
    // isHidden reports the label's own flag, so this also answers before the page is on screen,
    // when isVisible would be false.
    return m_subtitle->isHidden() ? QString() : m_subtitle->text();
}

void SettingsRow::setSubtitle(const std::optional<QString>& subtitle)
{
    m_subtitle->setText(subtitle.value_or(QString()));
    // Only an absent subtitle hides the label; an empty string keeps it in the layout.
    m_subtitle->setHidden(!subtitle);
}

int SettingsRow::titleOffset() const
{
    // Adds up the same margin, tile side and spacing the constructor gives the layout, and has to
    // change along with them.
    return kHorizontalPadding + (m_icon ? kIconSide + kSpacing : 0);
}

void SettingsRow::changeEvent(QEvent* event)
{
    // Arrives for a change in a parent's state too, not just the row's own.
    if (event->type() == QEvent::EnabledChange)
        dimWhileDisabled(this);
    QWidget::changeEvent(event);
}

QWidget* settingsControlStack(std::initializer_list<QWidget*> controls, int spacing)
{
    // Made without a parent: it belongs to the caller until a row or layout takes it. The controls
    // become its children.
    auto* stack = new QWidget;
    auto* layout = new QHBoxLayout(stack);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* control : controls)
        layout->addWidget(control, 0, Qt::AlignVCenter);
    return stack;
}

} // namespace lumrik
