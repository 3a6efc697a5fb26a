#pragma once

#include <QAccessibleWidget>
#include <QHash>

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

private:
    QAccessibleInterface* list() const;
    // The list of tiles, made on the first question.
    mutable QAccessible::Id m_list = 0;
};

} // namespace lumrik
