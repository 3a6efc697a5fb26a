#pragma once

#include <QObject>

class QScreen;

namespace lumrik {

class NotificationCenter;

// Posts "ScreenParametersChanged" when a screen is added or removed, the primary screen changes, or a
// screen's geometry changes.
class ScreenParameterWatcher : public QObject {
    Q_OBJECT
public:
    explicit ScreenParameterWatcher(NotificationCenter& center, QObject* parent = nullptr);

private:
    void watch(QScreen* screen);
    void announce();
    NotificationCenter& m_center;
};

} // namespace lumrik
