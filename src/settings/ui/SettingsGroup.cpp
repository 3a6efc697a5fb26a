#include "settings/ui/SettingsGroup.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace lumrik {

namespace {

QLabel* plainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

SettingsGroup::SettingsGroup(const std::optional<QString>& title, const std::optional<QString>& footer,
                             QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    if (title) {
        m_title = plainLabel(*title, this);
        QFont font = m_title->font();
        font.setBold(true);
        m_title->setFont(font);
        layout->addWidget(m_title);
    }
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("settingsGroupCard"));
    card->setFrameShape(QFrame::StyledPanel);
    card->setStyleSheet(QStringLiteral("#settingsGroupCard { background: rgba(128,128,128,0.08);"
                                       " border: 1px solid rgba(128,128,128,0.18); border-radius: 10px; }"));
    m_card = card;
    m_rows = new QVBoxLayout(card);
    m_rows->setContentsMargins(0, 2, 0, 2);
    m_rows->setSpacing(0);
    layout->addWidget(card);
    if (footer) {
        m_footer = plainLabel(*footer, this);
        QPalette palette = m_footer->palette();
        palette.setColor(QPalette::WindowText, palette.color(QPalette::PlaceholderText));
        m_footer->setPalette(palette);
        layout->addWidget(m_footer);
    }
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

QWidget* SettingsGroup::row(int index) const
{
    QLayoutItem* item = m_rows->itemAt(index);
    return item ? item->widget() : nullptr;
}

QString SettingsGroup::title() const
{
    return m_title ? m_title->text() : QString();
}

QString SettingsGroup::footer() const
{
    return m_footer ? m_footer->text() : QString();
}

} // namespace lumrik
