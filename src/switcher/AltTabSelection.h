#pragma once

#include "switcher/AltTabWindow.h"

namespace lumrik {

// The windows the open switcher shows, its search and its choice. visible is always a part of windows in
// their order, and selectedID, when set, names a window of visible.
struct AltTabSelection {
    QList<AltTabWindow> windows;
    QString query;
    QList<AltTabWindow> visible;
    std::optional<quint64> selectedID;

    AltTabSelection() = default;
    // Chooses the second window (the first when alone), or the last one when reverse.
    AltTabSelection(const QList<AltTabWindow>& windows, bool reverse);

    const AltTabWindow* selectedWindow() const;
    std::optional<int> selectedIndex() const;
    // Chooses window id when it is visible.
    void select(quint64 id);
    // Steps through the visible windows with wrap-around; with nothing chosen +1 gives the first, -1 the
    // last.
    void move(int steps);
    // Steps by whole rows of a grid of columns; never above the first row, the last row's end at most.
    void moveRow(int rows, int columns);
    void removeWindow(quint64 id);
    // Removes every window of the application of window.
    void removeApplication(const AltTabWindow& window);
    // Shows the windows whose application name and title hold every word of query, whatever the case and
    // accents; the choice stays when still shown, else the first shown window.
    void applyQuery(const QString& query);

    // The text a query is matched against, folded: lower case, accents dropped.
    static QString folded(const QString& text);

    bool operator==(const AltTabSelection&) const = default;

private:
    template <class Match> void removeWhere(Match match);
};

} // namespace lumrik
