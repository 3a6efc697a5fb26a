#pragma once

#include <QAccessibleWidget>
#include <QHash>

#include <optional>

namespace lumrik {

class AltTabPanel;

// The switcher's panel as assistive technologies read it: a window (a frame) named as the panel, holding
// the list of its tiles; each tile a list item named "Application, Title" (the application again for an
// untitled window), valued "Hidden" for a window of a hidden application, selected while chosen; pressing
// one switches to its window.
class AltTabPanelAccessible final : public QAccessibleWidget {
public:
    explicit AltTabPanelAccessible(AltTabPanel* panel);
    ~AltTabPanelAccessible() override;

    // The factory Qt asks for the panel's interface.
    static QAccessibleInterface* make(const QString& className, QObject* object);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // Tells assistive technologies that the choice moved from one window's tile to another's (either may be
    // none): the tile left reads unselected, the tile chosen selected, as a list's items do when its
    // selection moves. The panel never takes the keyboard, so this is what a screen reader hears of Tab.
    static void tellSelectionMoved(AltTabPanel* panel, std::optional<quint64> from,
                                   std::optional<quint64> to);

private:
    QAccessibleInterface* list() const;
    // The list of tiles, made on the first question.
    mutable QAccessible::Id m_list = 0;
};

} // namespace lumrik
