/*
 * Keeps the choice as a window id, not an index, so that it survives changes of the lists.
 * Stepping looks up the index of that id in visible and stores the id found at the new index.
 * Removing windows and applying a query change the lists first and repair the choice afterwards,
 * leaving it empty once nothing is visible.
 */
#include "switcher/AltTabSelection.h"

#include <QRegularExpression>

#include <algorithm>

namespace lumrik {

AltTabSelection::AltTabSelection(const QList<AltTabWindow>& list, bool reverse) : windows(list), visible(list)
{
    if (list.isEmpty())
        return;
    selectedID = reverse ? list.last().id : list.value(list.size() >= 2 ? 1 : 0).id;
}

// The pointer leads into visible, so it must not be kept across a change of that list.
const AltTabWindow* AltTabSelection::selectedWindow() const
{
    if (!selectedID)
        return nullptr;
    for (const AltTabWindow& window : visible)
        if (window.id == *selectedID)
            return &window;
    return nullptr;
}

std::optional<int> AltTabSelection::selectedIndex() const
{
    if (!selectedID)
        return std::nullopt;
    for (int i = 0; i < visible.size(); ++i)
        if (visible[i].id == *selectedID)
            return i;
    return std::nullopt;
}

void AltTabSelection::select(quint64 id)
{
    if (std::any_of(visible.begin(), visible.end(), [id](const AltTabWindow& w) { return w.id == id; }))
        selectedID = id;
}

void AltTabSelection::move(int steps)
{
    const int count = int(visible.size());
    if (count == 0)
        return;
    const std::optional<int> current = selectedIndex();
    // With nothing chosen the start lies just outside the list: -1 + 1 gives index 0, and count -
    // 1 the last index.
    const int from = current ? *current : (steps <= 0 ? count : -1);
    // The remainder keeps the sign of its left side, so count is added before the second one: in 5
    // windows, -1 from index 0 gives (-1 + 5) % 5 = 4.
    selectedID = visible[((from + steps) % count + count) % count].id;
}

void AltTabSelection::moveRow(int rows, int columns)
{
    const int count = int(visible.size());
    if (count == 0 || columns <= 0)
        return;
    const int from = selectedIndex().value_or(0);
    int to = from + rows * columns;
    if (to < 0)
        return;
    // With 7 windows in 4 columns, down from index 3 aims at 7 and lands on 6, a row below; down
    // from 5 is cut to 6 too, but that is the same row, so the choice stays.
    if (to >= count) {
        to = count - 1;
        if (from / columns >= to / columns)
            return;
    }
    selectedID = visible[to].id;
}

template <class Match> void AltTabSelection::removeWhere(Match match)
{
    // Read before the removal, as a removed id has no index afterwards: when the last of 3 windows
    // goes, position 2 is cut to 1, the new last one.
    const int position = selectedIndex().value_or(0);
    windows.removeIf(match);
    visible.removeIf(match);
    if (selectedIndex())
        return;
    if (visible.isEmpty())
        selectedID.reset();
    else
        selectedID = visible[std::min(position, int(visible.size()) - 1)].id;
}

void AltTabSelection::removeWindow(quint64 id)
{
    removeWhere([id](const AltTabWindow& w) { return w.id == id; });
}

void AltTabSelection::removeApplication(const AltTabWindow& window)
{
    const AltTabWindow gone = window; // window may live in the lists
    removeWhere([&gone](const AltTabWindow& w) { return w.sameApplication(gone); });
}

QString AltTabSelection::folded(const QString& text)
{
    // Decomposition splits é into e and a combining mark, which the loop then drops.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString kept;
    kept.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const QChar::Category category = c.category();
        if (category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining &&
            category != QChar::Mark_Enclosing)
            kept.append(c);
    }
    return kept.toCaseFolded();
}

void AltTabSelection::applyQuery(const QString& text)
{
    query = text;
    QStringList words;
    for (const QString& word :
         folded(text).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        words.push_back(word);
    visible.clear();
    for (const AltTabWindow& window : windows) {
        const QString haystack = folded(window.appName + QLatin1Char(' ') + window.title);
        // Words match as parts of the text and in any order; a query without words matches every
        // window.
        if (std::all_of(words.begin(), words.end(), [&](const QString& w) { return haystack.contains(w); }))
            visible.push_back(window);
    }
    if (selectedIndex())
        return;
    if (visible.isEmpty())
        selectedID.reset();
    else
        selectedID = visible.first().id;
}

} // namespace lumrik
