/*
 * Shows a bound value as a strip of checkable buttons, at most one of them lit when the option
 * values differ. The value flows in through the observer, whose callback stores it in m_current
 * and relights the buttons. A click flows out through m_select and never writes m_current itself.
 * Options and value may arrive in either order, since both paths end in showSelection.
 */
#include "settings/ui/SettingsSegmentedPicker.h"

#include "settings/ui/SettingsStyle.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace lumrik {

SettingsSegmentedPicker::SettingsSegmentedPicker(const QString& title, std::function<QVariant()> selection,
                                                 std::function<void(const QVariant&)> select, QWidget* parent)
    : QWidget(parent), m_selection(std::move(selection)), m_select(std::move(select))
{
    setAccessibleName(title);
    setObjectName(QStringLiteral("settingsSegments"));
    // A plain QWidget subclass paints its style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("#settingsSegments { background: rgba(255,255,255,0.08); border-radius: 8px; }"
                       "QPushButton { color: rgba(255,255,255,0.8); background: transparent;"
                       " border: 1px solid transparent; border-radius: 6px; padding: 3px 9px; }"
                       "QPushButton:checked { color: white; background: rgba(255,255,255,0.22); }"
                       "QPushButton:focus { border-color: %1; }")
            .arg(SettingsStyle::css(SettingsStyle::kFocusRing)));
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(2, 2, 2, 2);
    m_layout->setSpacing(2);
    m_observer.follow([this] {
        m_current = m_selection ? m_selection() : QVariant();
        showSelection();
    });
}

void SettingsSegmentedPicker::setOptions(const QList<std::pair<QString, QVariant>>& options)
{
    // Deleting a button also takes it out of the layout and drops its click connection.
    for (const auto& [button, value] : m_segments)
        delete button;
    m_segments.clear();
    for (const auto& [text, value] : options) {
        auto* button = new QPushButton(text, this);
        button->setCheckable(true);
        // One of several: a radio button to assistive technologies, the arrow keys moving the choice.
        button->setAutoExclusive(true);
        button->setFont(SettingsStyle::font(12.5, QFont::Medium));
        button->setCursor(Qt::PointingHandCursor);
        m_layout->addWidget(button, 1);
        const QVariant chosen = value;
        connect(button, &QPushButton::clicked, this, [this, chosen] {
            if (m_select)
                m_select(chosen);
            // The click has already checked the button, so the lit segment is set again from
            // m_current: if m_select leaves the value at 1 after a click on 2, segment 1 lights up
            // again.
            showSelection();
        });
        m_segments.append({button, value});
    }
    keepTabPlace();
    showSelection();
}

void SettingsSegmentedPicker::keepTabPlace()
{
    // Tab reaches the segments where the picker stands on the page: options set once the page was built
    // would otherwise come after every control on it. They follow the last control before the picker.
    QWidget* before = previousInFocusChain();
    // The focus chain is a ring, so the walk needs both stops: coming back to the picker or
    // reaching the window means no Tab stop precedes it, and the order is left alone.
    while (before != this && before != window() &&
           (isAncestorOf(before) || !(before->focusPolicy() & Qt::TabFocus)))
        before = before->previousInFocusChain();
    if (before == this || before == window())
        return;
    for (const auto& [button, value] : m_segments) {
        QWidget::setTabOrder(before, button);
        before = button;
    }
}

QStringList SettingsSegmentedPicker::segmentTexts() const
{
    QStringList texts;
    for (const auto& [button, value] : m_segments)
        texts << button->text();
    return texts;
}

// Gives the first match when values repeat, and null when none matches.
QPushButton* SettingsSegmentedPicker::segment(const QVariant& value) const
{
    for (const auto& [button, segmentValue] : m_segments) {
        if (segmentValue == value)
            return button;
    }
    return nullptr;
}

void SettingsSegmentedPicker::showSelection()
{
    // Auto-exclusive buttons refuse to be unchecked while none other is: none may match.
    for (const auto& [button, value] : m_segments) {
        button->setAutoExclusive(false);
        // setChecked emits toggled but not clicked, so showing a value never calls m_select.
        button->setChecked(value == m_current);
        button->setAutoExclusive(true);
    }
}

} // namespace lumrik
