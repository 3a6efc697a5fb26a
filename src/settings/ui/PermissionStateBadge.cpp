/*
 * Turns a permission state into a word, a symbol and a colour, and paints the symbol and the word
 * side by side in that colour. setState is the one place that picks the three; it also names the
 * badge for screen readers and asks for a new layout and repaint, and sizeHint and paintEvent read
 * what it stored. The first badge built registers the accessibility factory for the class.
 */
#include "settings/ui/PermissionStateBadge.h"

#include "common/ui/NotchSymbol.h"
#include "settings/ui/SettingsColors.h"
#include "settings/ui/SettingsStyle.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

namespace lumrik {

namespace {

constexpr qreal kBadgePoints = 12;
constexpr int kBadgeSymbol = 13;

// The words are the Privacy page's own (its translations).

QFont badgeFont()
{
    return SettingsStyle::font(kBadgePoints, QFont::Medium);
}

} // namespace

namespace {

// The badge is read as the text it shows.
QAccessibleInterface* badgeAccessible(const QString& className, QObject* object)
{
    // Qt passes the meta-object's class name, so the string has to match it, namespace included.
    // Null for anything else leaves that object to the other factories.
    if (className == QLatin1String("lumrik::PermissionStateBadge") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
    return nullptr;
}

} // namespace

PermissionStateBadge::PermissionStateBadge(QWidget* parent) : QWidget(parent)
{
    // The static's initialiser runs once, with the first badge, so later badges don't install the
    // factory again.
    static const bool accessible = [] {
        QAccessible::installFactory(&badgeAccessible);
        return true;
    }();
    (void)accessible;
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Gives the badge a word before its owner sets a state, so the size hint is not taken from an
    // empty text.
    setState(PermissionState::unknown, true);
}

void PermissionStateBadge::setState(PermissionState state, bool applies)
{
    if (!applies) {
        m_text = QCoreApplication::translate("PrivacySettingsContent", "Not needed");
        m_symbol = QStringLiteral("minus.circle");
        m_color = SettingsStyle::white(0.5);
    } else {
        switch (state) {
        case PermissionState::granted:
            m_text = QCoreApplication::translate("PrivacySettingsContent", "Allowed");
            m_symbol = QStringLiteral("checkmark.circle.fill");
            m_color = SettingsColors::green;
            break;
        case PermissionState::notAsked:
            m_text = QCoreApplication::translate("PrivacySettingsContent", "Not asked");
            m_symbol = QStringLiteral("circle.dashed");
            m_color = SettingsStyle::white(0.5);
            break;
        case PermissionState::denied:
            m_text = QCoreApplication::translate("PrivacySettingsContent", "Off");
            m_symbol = QStringLiteral("xmark.circle.fill");
            m_color = SettingsColors::red;
            break;
        case PermissionState::unknown:
            m_text = QCoreApplication::translate("PrivacySettingsContent", "Unknown");
            m_symbol = QStringLiteral("questionmark.circle");
            m_color = SettingsStyle::white(0.5);
            break;
        }
    }
    setAccessibleName(m_text);
    // The size policy is fixed to the hint, and the hint follows the word's width, so the layout
    // has to ask again when the word changes.
    updateGeometry();
    update();
}

QSize PermissionStateBadge::sizeHint() const
{
    const QFontMetrics metrics(badgeFont());
    // 13 for the symbol, 4 for the gap, the word and 1 to spare: a word 40 wide asks for 58. The
    // gap has to match the text offset in paintEvent.
    return {kBadgeSymbol + 4 + metrics.horizontalAdvance(m_text) + 1,
            std::max(kBadgeSymbol, metrics.height())};
}

void PermissionStateBadge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF symbol(0, (height() - kBadgeSymbol) / 2.0, kBadgeSymbol, kBadgeSymbol);
    NotchSymbol::paint(painter, symbol, m_symbol, m_color, kBadgeSymbol);
    painter.setFont(badgeFont());
    painter.setPen(m_color);
    painter.drawText(rect().adjusted(kBadgeSymbol + 4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, m_text);
}

} // namespace lumrik
