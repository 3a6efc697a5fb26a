#pragma once

#include <QObject>

namespace lumrik {

// Whether a compositing manager runs on the desktop (transparent window areas then show what lies
// beneath), followed as compositors start and end: a window that shapes itself for a desktop without one
// re-shapes the moment that changes.
class CompositorWatch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool isComposited() const = 0;

    static CompositorWatch& shared();

Q_SIGNALS:
    void compositedChanged(bool composited);
};

} // namespace lumrik
