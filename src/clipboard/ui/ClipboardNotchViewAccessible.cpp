/*
 * Presents the painted page to Qt's accessibility layer as a list whose children are its real
 * child widgets, then its painted controls, then its drawn texts. The view remains the source of
 * truth: the adapter asks it again on each query and keeps just the ids of the elements it has
 * registered. An element holds functions rather than values, so its name, place and state are
 * looked up when asked for. Presses and focus changes travel back to the view through
 * pressControl() and setKeyboardControl(). install() has to run before Qt first builds an
 * interface for the page, because Qt keeps the interface it has made for an object.
 */
#include "clipboard/ui/ClipboardNotchViewAccessible.h"

#include "clipboard/ui/ClipboardNotchView.h"
#include "common/ui/PaintedElementAccessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace lumrik {

namespace {

// The page to assistive technologies: a list of its painted controls. Each control is an element of its own
// that follows what it is, not its place: a copy's row and pin stay the same elements when the list reorders
// (a pinned copy goes to the top), so that the keyboard's ring and a screen reader stay on them.
class ClipboardPageAccessible final : public QAccessibleWidget {
public:
    using Control = ClipboardNotchView::Control;
    using Key = ClipboardNotchView::ControlKey;

    explicit ClipboardPageAccessible(ClipboardNotchView* page) : QAccessibleWidget(page, QAccessible::List) {}
    ~ClipboardPageAccessible() override
    {
        // Registered interfaces belong to Qt's registry, so they are deleted by id; otherwise they
        // would outlive this adapter.
        for (const auto& element : m_elements)
            QAccessible::deleteAccessibleInterface(element.second);
        // An id is 0 until its text was first asked for; there is nothing to delete for those.
        for (const QAccessible::Id text : m_texts)
            if (text)
                QAccessible::deleteAccessibleInterface(text);
    }

    int childCount() const override
    {
        // Must count in the same order and with the same lists as child() and indexOfChild(): with
        // no child widgets, 5 controls and 2 texts there are 7 children, the texts at 5 and 6.
        return QAccessibleWidget::childCount() + static_cast<int>(page()->controls().size()) +
               static_cast<int>(shownTexts().size());
    }
    QAccessibleInterface* child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        const QList<Control> controls = page()->controls();
        const int at = index - widgets;
        // The index is turned into a key at once, so the same copy gives the same element wherever
        // it now stands in the list.
        if (at < controls.size())
            return element(page()->keyOf(controls.at(at)));
        const std::vector<int> texts = shownTexts();
        // Not negative here, as the controls were handled above. With 1 child widget and 5
        // controls, index 7 gives at = 6 and so text 1, the second one shown; an index past the
        // texts gives null.
        const auto text = static_cast<size_t>(at - controls.size());
        return text < texts.size() ? textElement(texts[text]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // A text's place is its rank among the shown texts, not its enum value: when State is the
        // sole text shown, it stands at rank 0 although its value is 2.
        const std::vector<int> texts = shownTexts();
        for (size_t i = 0; i < texts.size(); ++i)
            if (m_texts[size_t(texts[i])] &&
                QAccessible::accessibleInterface(m_texts[size_t(texts[i])]) == child)
                return QAccessibleWidget::childCount() + static_cast<int>(page()->controls().size()) +
                       static_cast<int>(i);
        for (const auto& [key, id] : m_elements)
            if (QAccessible::accessibleInterface(id) == child) {
                // An element whose control has left the page stays in the map until element() next
                // runs, so it can still be found here; it then has no place and answers -1.
                const std::optional<int> place = page()->placeOf(key);
                return place ? QAccessibleWidget::childCount() + *place : -1;
            }
        return QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QList<Control> controls = page()->controls();
        // Qt asks in screen coordinates, while controlRect() answers in the page's own.
        const QPointF local = page()->mapFromGlobal(QPointF(x, y));
        for (const Control& control : controls)
            if (page()->controlRect(control).contains(local))
                return element(page()->keyOf(control));
        return QAccessibleWidget::childAt(x, y);
    }

private:
    // The cast relies on pageAccessible(), which creates this adapter for a ClipboardNotchView and
    // nothing else.
    ClipboardNotchView* page() const { return static_cast<ClipboardNotchView*>(widget()); }

    // Finds or creates the element of a key. Qt's queries are const, so the maps it changes are
    // mutable. Pruning comes first, which means a control that went away and came back gets a new
    // element with a new id.
    QAccessibleInterface* element(const Key& key) const
    {
        // Controls no longer shown give up their elements.
        for (auto it = m_elements.begin(); it != m_elements.end();) {
            if (!page()->placeOf(it->first)) {
                QAccessible::deleteAccessibleInterface(it->second);
                it = m_elements.erase(it);
            } else {
                ++it;
            }
        }
        for (const auto& [kept, id] : m_elements)
            if (kept == key)
                return QAccessible::accessibleInterface(id);
        // Registering hands the interface to Qt; from here on it is reached through its id and
        // released with deleteAccessibleInterface().
        const QAccessible::Id id =
            QAccessible::registerAccessibleInterface(new PaintedElementAccessible(page(), describe(key)));
        m_elements.emplace_back(key, id);
        return QAccessible::accessibleInterface(id);
    }

    PaintedElementAccessible::Description describe(const Key& key) const
    {
        using Kind = Control::Kind;
        // The functions below may be called after the page is gone, so they hold a guarded pointer
        // that turns null and a copy of the key.
        QPointer<ClipboardNotchView> page(this->page());
        // Resolves the key to the control's present index on each call. A result implies that the
        // page is alive, which is why the functions below use page without a check of their own
        // once they have one.
        const auto control = [page, key]() -> std::optional<Control> {
            const std::optional<int> place = page ? page->placeOf(key) : std::nullopt;
            return place ? std::optional(page->controls().at(*place)) : std::nullopt;
        };
        PaintedElementAccessible::Description description;
        // Rows are the list's items; a pin is a switch.
        description.role = key.kind == Kind::Row   ? QAccessible::ListItem
                           : key.kind == Kind::Pin ? QAccessible::CheckBox
                                                   : QAccessible::Button;
        description.exists = [control] { return control().has_value(); };
        description.name = [page, control] {
            const auto shown = control();
            return shown ? page->controlName(*shown) : QString();
        };
        description.rect = [page, control] {
            const auto shown = control();
            // Rounds outwards to whole pixels, so an edge at 10.4 becomes 10 and one at 20.2
            // becomes 21.
            return shown ? page->controlRect(*shown).toAlignedRect() : QRect();
        };
        description.help = [page, control] {
            const auto shown = control();
            return shown ? page->controlHint(*shown) : QString();
        };
        description.press = [page, control] {
            if (const auto shown = control())
                page->pressControl(*shown);
        };
        // A row pins or unpins its copy by name too, as its pin button does (a tour's sample has none).
        if (key.kind == Kind::Row) {
            // Looks the pin up by the copy's id, because its index changes when the list reorders.
            const auto pin = [page, key]() -> std::optional<Control> {
                if (!page)
                    return std::nullopt;
                for (const Control& shown : page->controls())
                    if (shown.kind == Kind::Pin && page->keyOf(shown).item == key.item)
                        return shown;
                return std::nullopt;
            };
            // The action's name is asked for each time, so it switches between the two words with
            // the pin's state; it is empty when the row has no pin.
            description.actions.push_back(
                {[page, pin] {
                     const auto shown = pin();
                     if (!shown)
                         return QString();
                     const QList<ClipboardItem> items = page->visibleItems();
                     return shown->index < items.size() && items.at(shown->index).isPinned
                                ? QCoreApplication::translate("lumrik::ClipboardNotchView", "Unpin")
                                : QCoreApplication::translate("lumrik::ClipboardNotchView", "Pin");
                 },
                 [page, pin] {
                     if (const auto shown = pin())
                         page->pressControl(*shown);
                 }});
        }
        description.value = [page, control] {
            const auto shown = control();
            return shown ? page->controlValue(*shown) : QString();
        };
        description.enabled = [page, control] {
            const auto shown = control();
            // A control that is gone counts as enabled; its absence is reported by exists instead.
            return !shown || page->controlEnabled(*shown);
        };
        // Set for chips alone, matching controlSelected(), which has no answer for the other
        // kinds.
        if (key.kind == Kind::Chip)
            description.selected = [page, control] {
                const auto shown = control();
                return shown && page->controlSelected(*shown).value_or(false);
            };
        // Passes the key and not a looked-up control, so that losing the focus still reaches the
        // page after the control has left the list.
        description.keyboardFocus = [page, key](bool focused) {
            if (page)
                page->setKeyboardControl(key, focused);
        };
        if (key.kind == Kind::Pin)
            description.checked = [page, key] {
                const QList<ClipboardItem> items = page ? page->visibleItems() : QList<ClipboardItem>{};
                return std::any_of(items.begin(), items.end(), [&key](const ClipboardItem& item) {
                    return item.id == key.item && item.isPinned;
                });
            };
        return description;
    }

    // The texts the page draws besides its controls, after them: the header's "Recent" (a heading) and its
    // count ("3 items"), or the empty or hidden state as one text.
    enum Text { Heading, Count, State, TextCount };
    // The order of the pushes is the order of the text children. The values index m_texts, so
    // TextCount must stay last in the enum.
    std::vector<int> shownTexts() const
    {
        std::vector<int> shown;
        const auto state = page()->state();
        if (state == ClipboardNotchView::State::Items || state == ClipboardNotchView::State::Colors)
            shown.push_back(Heading);
        if (!page()->countText().isEmpty())
            shown.push_back(Count);
        if (!page()->stateText().isEmpty())
            shown.push_back(State);
        return shown;
    }
    QAccessibleInterface* textElement(int text) const
    {
        // A reference, so that the id assigned below is kept in m_texts. Unlike a control's
        // element, a text's element is made once and kept while the text is hidden; exists tells
        // whether it shows.
        QAccessible::Id& id = m_texts[size_t(text)];
        if (!id) {
            QPointer<ClipboardNotchView> page(this->page());
            PaintedElementAccessible::Description description;
            description.role = text == Heading ? QAccessible::Heading : QAccessible::StaticText;
            // Capturing this is sound because the destructor deletes the text elements along with
            // the adapter.
            description.exists = [this, text] {
                const std::vector<int> shown = shownTexts();
                return std::find(shown.begin(), shown.end(), text) != shown.end();
            };
            description.name = [page, text] {
                if (!page)
                    return QString();
                if (text == Heading)
                    return QCoreApplication::translate("lumrik::ClipboardNotchView", "Recent");
                return text == Count ? page->countText() : page->stateText();
            };
            description.rect = [page, text] {
                if (!page)
                    return QRect();
                using View = ClipboardNotchView;
                // The state text takes up the whole page inside its padding, while the heading and
                // the count both report the header's rectangle.
                const QRectF inner =
                    QRectF(page->rect())
                        .adjusted(View::kPaddingX, View::kPaddingY, -View::kPaddingX, -View::kPaddingY);
                if (text == State)
                    return inner.toAlignedRect();
                return page->headerRect().toAlignedRect();
            };
            id = QAccessible::registerAccessibleInterface(new PaintedElementAccessible(page, description));
        }
        return QAccessible::accessibleInterface(id);
    }

    // A plain list searched in order, since a key offers equality but neither a hash nor an
    // ordering.
    mutable std::vector<std::pair<Key, QAccessible::Id>> m_elements;
    mutable std::array<QAccessible::Id, TextCount> m_texts{};
};

QAccessibleInterface* pageAccessible(const QString& className, QObject* object)
{
    // Qt offers each factory the object's class name; null means "not mine" and lets Qt go on
    // looking. The widget check comes before the cast.
    if (className != QLatin1String("lumrik::ClipboardNotchView") || !object || !object->isWidgetType())
        return nullptr;
    return new ClipboardPageAccessible(static_cast<ClipboardNotchView*>(object));
}

} // namespace

void ClipboardNotchViewAccessible::install()
{
    // The initializer of a local static runs on the first call; later calls find it done.
    static const bool installed = [] {
        QAccessible::installFactory(&pageAccessible);
        return true;
    }();
    (void)installed;
}

} // namespace lumrik
