#include "settings/ui/SettingsMenuPicker.h"

#include "settings/ui/SettingsStyle.h"

#include <QSignalBlocker>

namespace lumrik {

SettingsMenuPicker::SettingsMenuPicker(const QString& title, std::function<QVariant()> selection,
                                       std::function<void(const QVariant&)> select, QWidget* parent)
    : QComboBox(parent), m_title(title), m_selection(std::move(selection)), m_select(std::move(select))
{
    setAccessibleName(title);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setFont(SettingsStyle::font(13, QFont::Medium));
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QComboBox { color: white; background: transparent; border: none;"
                                 " padding: 2px 4px; }"
                                 "QComboBox:disabled { color: rgba(255,255,255,0.45); }"
                                 "QComboBox::drop-down { border: none; width: 14px; }"));
    m_observer.follow([this] {
        m_current = m_selection ? m_selection() : QVariant();
        showSelection();
    });
    connect(this, &QComboBox::activated, this, [this](int index) {
        const QVariant value = itemData(index);
        if (m_select && value.isValid())
            m_select(value);
    });
}

void SettingsMenuPicker::addOption(const QString& text, const QVariant& value)
{
    const QSignalBlocker block(this);
    addItem(text, value);
    showSelection();
}

void SettingsMenuPicker::addDivider()
{
    insertSeparator(count());
}

void SettingsMenuPicker::showSelection()
{
    const QSignalBlocker block(this);
    setCurrentIndex(findData(m_current));
}

} // namespace lumrik
