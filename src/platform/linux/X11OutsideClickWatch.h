#pragma once

#include "platform/OutsideClickWatch.h"

#include <memory>
#include <vector>

namespace lumrik {

// XInput 2 raw button presses on the root window, read on a thread with an X connection of its own that
// exists only while watching. A press is placed by the windows under the pointer at that moment (which
// honours input shapes), so a press on one of this program's windows is told apart from one that passes
// through to another program.
class X11OutsideClickWatch final : public OutsideClickWatch {
    Q_OBJECT
public:
    explicit X11OutsideClickWatch(QObject* parent = nullptr);
    ~X11OutsideClickWatch() override;
    static X11OutsideClickWatch& shared();

    void setWatching(bool watching) override;
    bool isWatching() const override { return m_worker != nullptr; }

private:
    struct Worker;
    void handlePress(quint64 generation, const std::vector<quint32>& windowsUnderPointer);

    std::unique_ptr<Worker> m_worker;
    quint64 m_generation = 0;
};

} // namespace lumrik
