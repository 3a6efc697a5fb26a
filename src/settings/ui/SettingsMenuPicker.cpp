/*
 * Shows one value out of a list of options in a combo box and hands the user's pick back through a
 * callback. The selection callback fills m_current, and showSelection turns that into an index by
 * comparing option values, again after each added option; a pick travels the other way, from
 * activated to m_select. A delegate measures and paints the menu's rows from the picker's font,
 * palette and current index. Widths are cached twice: per text for the whole program, and as a
 * finished size in m_sizeHint, which is dropped when the options, font or style change.
 */
#include "settings/ui/SettingsMenuPicker.h"

#include "platform/Log.h"
#include "settings/ui/SettingsStyle.h"
#include "settings/ui/WheelNeedsFocus.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QtMath>

#include <algorithm>

namespace lumrik {

namespace {

// Qt's insertSeparator marks its row with this description, which tells a divider from an option.
bool isDivider(const QModelIndex& index)
{
    return index.data(Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator");
}

enum class Measure { advance, bounds };

// A text's advance or bounding width in a font, measured once for the whole program: pickers lay their
// options out again and again, and texts with flags or other colour glyphs cost a picture decode each time
// they are measured.
int measuredWidth(const QFont& font, const QString& text, Measure measure)
{
    static QHash<QString, int> widths;
    // The key holds the kind of measure, the whole font and the text, so a bold and a regular
    // "Auto" are kept apart, as are the advance and the bounds of one text.
    const QString key = (measure == Measure::advance ? QLatin1String("a\n") : QLatin1String("b\n")) +
                        font.key() + QLatin1Char('\n') + text;
    const auto found = widths.constFind(key);
    if (found != widths.constEnd())
        return *found;
    const QFontMetrics metrics(font);
    const int width =
        measure == Measure::advance ? metrics.horizontalAdvance(text) : metrics.boundingRect(text).width();
    // A full table is emptied as a whole: at 4096 entries the next new text starts it again at
    // one, and the others are measured afresh when asked for.
    if (widths.size() >= 4096)
        widths.clear();
    widths.insert(key, width);
    return width;
}

// One option of the menu: the check mark before the picker's current choice, the text, the hover band.
class MenuOptionDelegate : public QStyledItemDelegate {
public:
    explicit MenuOptionDelegate(SettingsMenuPicker* picker) : QStyledItemDelegate(picker), m_picker(picker) {}

    // The 18 beyond the check column and the text covers what paint takes off, 2 before the text
    // and 10 after it: a text 100 wide gets a box of 106, so it is not elided at this width. A
    // divider gives only its height a real size and leaves the width to the options.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (isDivider(index))
            return {1, 9};
        Q_UNUSED(option);
        return {
            SettingsMenuPicker::kCheckColumn +
                measuredWidth(m_picker->font(), index.data(Qt::DisplayRole).toString(), Measure::advance) +
                18,
            SettingsMenuPicker::kRowHeight};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const SettingsMenuPicker::MenuColors colors = SettingsMenuPicker::menuColors(m_picker->palette());
        // The view paints its other rows with the same painter, so both ways out, the divider's
        // included, restore what is saved here.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF row = QRectF(option.rect);
        if (isDivider(index)) {
            painter->fillRect(QRectF(row.left() + 8, row.center().y(), row.width() - 16, 1), colors.divider);
            painter->restore();
            return;
        }
        const bool enabled = index.flags().testFlag(Qt::ItemIsEnabled);
        // State_Selected is the row the keyboard is on, so the arrow keys move the same band as
        // the pointer. A disabled option gets none.
        const bool hovered =
            enabled && option.state.testAnyFlags(QStyle::State_MouseOver | QStyle::State_Selected);
        if (hovered) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(colors.hover);
            painter->drawRoundedRect(row.adjusted(4, 1, -4, -1), 5, 5);
        }
        QColor ink = hovered ? colors.hoverText : colors.text;
        if (!enabled)
            ink.setAlphaF(static_cast<float>(SettingsStyle::kDisabledOpacity));
        // The check mark follows the picker's current index, not the band, so it stays on the
        // choice while the pointer passes over other rows.
        if (index.row() == m_picker->currentIndex()) {
            const QRectF mark(row.left() + 4, row.top(), SettingsMenuPicker::kCheckColumn - 4, row.height());
            SettingsStyle::paintSymbol(*painter, mark, QStringLiteral("checkmark"), ink, 11);
        }
        painter->setFont(m_picker->font());
        painter->setPen(ink);
        const QRectF text = row.adjusted(SettingsMenuPicker::kCheckColumn + 2, 0, -10, 0);
        painter->drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                          painter->fontMetrics().elidedText(index.data(Qt::DisplayRole).toString(),
                                                            Qt::ElideRight, static_cast<int>(text.width())));
        painter->restore();
    }

private:
    SettingsMenuPicker* m_picker;
};

// The picker to assistive technologies: a combo box named by its title with the choice shown as its value
// (Qt's own reads a combo box on Linux by its value alone), the choice also as its text, which a screen
// reader reads after the name; its list of options as its child, pressing it opens the list.
class MenuPickerAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit MenuPickerAccessible(SettingsMenuPicker* picker)
        : QAccessibleWidget(picker, QAccessible::ComboBox)
    {}
    // The text interface is a second base class, so the cast to it must come before the pointer
    // turns into void*, or the caller would get the address of the wrong base.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            return picker()->accessibleName().isEmpty() ? picker()->title() : picker()->accessibleName();
        case QAccessible::Value:
            return picker()->currentText();
        default:
            return QAccessibleWidget::text(kind);
        }
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(picker()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == picker()->view() ? 0 : -1;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = picker()->view()->isVisible();
        state.collapsed = !state.expanded;
        state.readOnly = true;
        return state;
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (picker()->isEnabled())
            names = QStringList{showMenuAction(), pressAction()} + names;
        return names;
    }
    // Both names toggle: the list is closed if it shows and opened if not. A disabled picker does
    // nothing, even for a client that read the action names earlier.
    void doAction(const QString& name) override
    {
        if (name == showMenuAction() || name == pressAction()) {
            if (!picker()->isEnabled())
                return;
            if (picker()->view()->isVisible())
                picker()->hidePopup();
            else
                picker()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The choice as a read-only text.
    QString text(int start, int end) const override { return choice().mid(start, end - start); }
    // The end given to text(start, end) is left out: for the choice "Dark", text(1, 3) is "ar" and
    // text(0, 4) the whole.
    int characterCount() const override { return static_cast<int>(choice().size()); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return {};
    }

private:
    SettingsMenuPicker* picker() const { return static_cast<SettingsMenuPicker*>(widget()); }
    QString choice() const { return picker()->currentText(); }
};

// The name includes the namespace and must match the class as Qt's meta-object spells it; any
// other class gets null and is left to other factories.
QAccessibleInterface* menuPickerAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("lumrik::SettingsMenuPicker"))
        return new MenuPickerAccessible(static_cast<SettingsMenuPicker*>(object));
    return nullptr;
}

} // namespace

SettingsMenuPicker::MenuColors SettingsMenuPicker::menuColors(const QPalette& window)
{
    MenuColors colors;
    // The menu floats above the window: its own backdrop a step lighter, opaque, with a hairline edge.
    colors.background = window.color(QPalette::Window).lighter(135);
    // Made opaque, since showPopup writes this colour without its alpha; only the border and
    // divider stay translucent.
    colors.background.setAlpha(255);
    colors.text = window.color(QPalette::WindowText);
    colors.text.setAlpha(255);
    colors.border = colors.text;
    colors.border.setAlphaF(0.16F);
    colors.divider = colors.text;
    colors.divider.setAlphaF(0.12F);
    colors.hover = window.color(QPalette::Highlight);
    colors.hover.setAlpha(255);
    // Kept when its lightness is at least 0.4 away from the band's. A band at 0.45 with a text at
    // 0.7 differs by 0.25, and the band is below 0.5, so the text becomes white.
    colors.hoverText = window.color(QPalette::HighlightedText);
    // A highlight text that does not stand out from the band falls back to the text of a dark band.
    if (qAbs(colors.hoverText.lightnessF() - colors.hover.lightnessF()) < 0.4)
        colors.hoverText = colors.hover.lightnessF() < 0.5 ? QColor(Qt::white) : QColor(Qt::black);
    return colors;
}

SettingsMenuPicker::SettingsMenuPicker(const QString& title, std::function<QVariant()> selection,
                                       std::function<void(const QVariant&)> select, QWidget* parent)
    : QComboBox(parent), m_title(title), m_selection(std::move(selection)), m_select(std::move(select))
{
    // Before anything asks for the picker's accessible interface.
    static const bool installed = [] {
        QAccessible::installFactory(&menuPickerAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setAccessibleName(title);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setFont(SettingsStyle::font(13, QFont::Medium));
    setCursor(Qt::PointingHandCursor);
    WheelNeedsFocus::install(this);
    setStyleSheet(QStringLiteral("QComboBox { color: white; background: transparent; border: none;"
                                 " padding: 2px 4px; }"
                                 "QComboBox:disabled { color: rgba(255,255,255,0.45); }"
                                 "QComboBox::drop-down { border: none; width: 14px; }"));
    setItemDelegate(new MenuOptionDelegate(this));
    const auto forgetSize = [this] {
        m_sizeHint = QSize();
        updateGeometry();
    };
    // These signals come from the model, a separate object, so they still arrive while addOption
    // blocks the picker's own.
    connect(model(), &QAbstractItemModel::rowsInserted, this, forgetSize);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, forgetSize);
    connect(model(), &QAbstractItemModel::dataChanged, this, forgetSize);
    connect(model(), &QAbstractItemModel::modelReset, this, forgetSize);
    m_observer.follow([this] {
        // Kept in m_current so that showSelection can match options added later without calling
        // m_selection again. With no callback the value is an invalid QVariant.
        m_current = m_selection ? m_selection() : QVariant();
        showSelection();
    });
    // Qt emits activated for a choice the user makes, not for setCurrentIndex, so showing a value
    // does not write it back. An option without a value reports nothing.
    connect(this, &QComboBox::activated, this, [this](int index) {
        const QVariant value = itemData(index);
        if (m_select && value.isValid())
            m_select(value);
    });
}

QSize SettingsMenuPicker::sizeHint() const
{
    if (m_sizeHint.isValid())
        return m_sizeHint;
    // What a combo box adjusting to its contents asks of its style: the widest option's bounds beside a
    // line of the font's height (the options have no icons).
    const QFontMetrics metrics(font());
    // A font 15.2 high gives 16 + 2 = 18; one 10 high is raised to 14 and gives 16.
    QSize contents(0, std::max(qCeil(QFontMetricsF(metrics).height()), 14) + 2);
    if (count() == 0)
        contents.setWidth(7 * metrics.horizontalAdvance(QLatin1Char('x')));
    for (int row = 0; row < count(); ++row)
        contents.setWidth(std::max(contents.width(), measuredWidth(font(), itemText(row), Measure::bounds)));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style adds the room for padding and the drop-down to the bare text size.
    m_sizeHint = style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this);
    return m_sizeHint;
}

QSize SettingsMenuPicker::minimumSizeHint() const
{
    return sizeHint();
}

void SettingsMenuPicker::changeEvent(QEvent* event)
{
    // Dropped before the base class handles the event, so a size asked for meanwhile is measured
    // anew. The table of text widths needs no clearing, as the font is part of its key.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_sizeHint = QSize();
        updateGeometry();
    }
    QComboBox::changeEvent(event);
}

void SettingsMenuPicker::addOption(const QString& text, const QVariant& value)
{
    // Qt makes the first item put into an empty combo box current by itself. The block keeps that
    // change from listeners, and showSelection then sets the index m_current calls for: with 2 as
    // the current value, adding 1 gives -1, and adding 2 after it gives 1.
    const QSignalBlocker block(this);
    addItem(text, value);
    showSelection();
}

void SettingsMenuPicker::addDivider()
{
    // A divider takes up an index like an option: in A, divider, B, the last is at 2. Looking the
    // current index up by value keeps it right.
    insertSeparator(count());
}

void SettingsMenuPicker::showPopup()
{
    // The menu is a window of its own, so it does not take the settings window's colours by itself: it is
    // handed them each time it opens (the window's palette may have changed since).
    const MenuColors colors = menuColors(palette());
    QAbstractItemView* list = view();
    list->setMouseTracking(true);
    QWidget* frame = list->parentWidget();
    // The background is written as plain RGB; the border keeps its alpha, or the hairline would be
    // drawn at full strength.
    const QString sheet =
        QStringLiteral("background: %1; border: 1px solid %2;")
            .arg(colors.background.name(QColor::HexRgb), colors.border.name(QColor::HexArgb));
    if (frame)
        frame->setStyleSheet(QStringLiteral("QFrame { %1 }").arg(sheet));
    list->setStyleSheet(QStringLiteral("QAbstractItemView { background: %1; border: none; outline: none; }")
                            .arg(colors.background.name(QColor::HexRgb)));
    QPalette menu = list->palette();
    menu.setColor(QPalette::Base, colors.background);
    menu.setColor(QPalette::Window, colors.background);
    menu.setColor(QPalette::Text, colors.text);
    list->setPalette(menu);
    // Wide enough for the longest choice with its check mark: no text is cut.
    int widest = width();
    // Starting from the picker's own width keeps the menu from being narrower than the picker: at
    // 120, a longest row of 150 makes it 158, while rows up to 112 leave it at 120.
    for (int row = 0; row < count(); ++row)
        widest = std::max(
            widest,
            list->itemDelegate()->sizeHint(QStyleOptionViewItem(), model()->index(row, 0)).width() + 8);
    // Set before the popup opens, as Qt works out its place and size then.
    list->setMinimumWidth(widest);
    QComboBox::showPopup();
    if (frame) {
        const QRect current = list->visualRect(model()->index(currentIndex(), modelColumn()));
        qCDebug(log::settings).noquote()
            << "Menu of" << m_title << "shown at" << QRect(frame->mapToGlobal(QPoint(0, 0)), frame->size())
            << "its choice at" << QRect(list->viewport()->mapToGlobal(current.topLeft()), current.size());
    }
}

void SettingsMenuPicker::hidePopup()
{
    QComboBox::hidePopup();
    qCDebug(log::settings).noquote() << "Menu of" << m_title << "closed";
}

void SettingsMenuPicker::showEvent(QShowEvent* event)
{
    QComboBox::showEvent(event);
    logPlace();
}

void SettingsMenuPicker::paintEvent(QPaintEvent* event)
{
    QComboBox::paintEvent(event);
    // The style sheet's combo box draws no focus frame of its own.
    if (hasFocus()) {
        QPainter painter(this);
        SettingsStyle::paintFocusRing(painter, QRectF(rect()), 6);
    }
}

void SettingsMenuPicker::moveEvent(QMoveEvent* event)
{
    QComboBox::moveEvent(event);
    // A move before the picker is shown is not logged; showEvent reports the place it ends up in.
    if (isVisible())
        logPlace();
}

void SettingsMenuPicker::logPlace() const
{
    // For the journeys, which click a picker where it is.
    qCDebug(log::settings).noquote() << "Menu picker" << m_title << "at"
                                     << QRect(mapToGlobal(QPoint(0, 0)), size());
}

void SettingsMenuPicker::showSelection()
{
    const QSignalBlocker block(this);
    // Gives -1, no choice, while no option holds m_current; of several with the same value the
    // first is shown.
    setCurrentIndex(findData(m_current));
}

} // namespace lumrik
