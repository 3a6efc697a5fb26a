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

Q_SIGNALS:
    void changed();

private:
    void watch(QScreen* screen);
};

} // namespace lumrik
