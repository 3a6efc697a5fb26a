#pragma once

#include <QAccessibleWidget>
#include <QHash>

namespace lumrik {

class AltTabPanel;

// The switcher's panel as assistive technologies read it: a list whose children are its tiles, each a
// button named "Application, Title" (the application again for an untitled window), valued "Hidden" for
// a window of a hidden application, selected while chosen; pressing one switches to its window.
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
    AltTabPanel* panel() const;
    // One interface per window, kept while it is listed.
    mutable QHash<quint64, QAccessible::Id> m_tiles;
};

} // namespace lumrik
