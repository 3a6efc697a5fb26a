/*
 * Stacks an optional heading, a glass card and a footer in one column, 8 apart. Rows go into a
 * layout inside the card in the order they are added, and the row accessors read that same layout.
 * The footer label is made in any case and hidden when no footer is given, so that one can be set
 * or taken away later.
 */
#include "settings/ui/SettingsGroup.h"

#include "common/ui/GlassStyle.h"
#include "settings/ui/SettingsStyle.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace lumrik {

namespace {

constexpr double kCardRadius = 20;

class GroupCard : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        GlassStyle::paintGlassCard(painter, QRectF(rect()), kCardRadius, std::nullopt,
                                   DesktopAccessibility::current());
    }
};

} // namespace

SettingsGroup::SettingsGroup(const std::optional<QString>& title, const std::optional<QString>& footer,
                             QWidget* parent)
    : QWidget(parent), m_titleText(title.value_or(QString()))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    if (title) {
        m_title = new QLabel(title->toUpper(), this);
        SettingsStyle::styleText(m_title, 11, QFont::Bold, 0.55);
        QFont font = m_title->font();
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
        m_title->setFont(font);
        m_title->setContentsMargins(6, 0, 0, 0);
        layout->addWidget(m_title);
    }
    m_card = new GroupCard(this);
    m_rows = new QVBoxLayout(m_card);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
    layout->addWidget(m_card);
    m_footer = new QLabel(this);
    SettingsStyle::styleText(m_footer, 12, QFont::Normal, 0.6, true);
    m_footer->setContentsMargins(6, 0, 6, 0);
    layout->addWidget(m_footer);
    setFooter(footer);
}

void SettingsGroup::addRow(QWidget* row)
{
    row->setParent(m_card);
    m_rows->addWidget(row);
}

int SettingsGroup::rowCount() const
{
    return m_rows->count();
}

// A divider counts as a row: in row, divider, row, the second row is at index 2. An index out of
// range gives null.
QWidget* SettingsGroup::row(int index) const
{
    QLayoutItem* item = m_rows->itemAt(index);
    return item ? item->widget() : nullptr;
}

QString SettingsGroup::title() const
{
    return m_titleText;
}

QString SettingsGroup::footer() const
{
    // Asks whether the label itself was hidden; isVisible would also be false before the window is
    // shown.
    return m_footer->isHidden() ? QString() : m_footer->text();
}

void SettingsGroup::setFooter(const std::optional<QString>& footer)
{
    m_footer->setText(footer.value_or(QString()));
    // Only nullopt hides the label: an empty string leaves it in the layout, with its spacing.
    m_footer->setHidden(!footer);
}

} // namespace lumrik
