#pragma once

#include <QObject>

class QScreen;

namespace lumrik {

// Emits changed() when a screen is added or removed, the primary screen changes, or a screen's geometry
// changes, or a top panel comes, goes or changes the space it keeps.
class ScreenParameterWatcher : public QObject {
    Q_OBJECT
public:
    explicit ScreenParameterWatcher(QObject* parent = nullptr);
    // One that watches nothing: whoever holds it says when the displays changed (tests).
    struct Unwatched {};
    explicit ScreenParameterWatcher(Unwatched, QObject* parent = nullptr) : QObject(parent) {}
    // The program's watcher, which the notch's panels, the full-screen watch and the guided tour follow.
    static ScreenParameterWatcher& shared();

Q_SIGNALS:
    void changed();

private:
    void watch(QScreen* screen);
};

} // namespace lumrik
