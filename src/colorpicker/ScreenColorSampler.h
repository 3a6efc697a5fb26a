#pragma once

#include <QColor>

#include <functional>
#include <optional>

namespace lumrik {

// Lets the user choose one pixel of the screen. The desktop's form shows a loupe over the screen; tests
// answer by hand.
class ScreenColorSampler {
public:
    // The colour chosen, or nothing when the user cancelled.
    using Answer = std::function<void(std::optional<QColor>)>;

    virtual ~ScreenColorSampler() = default;
    // Shows the sampler, which then holds pointer and keyboard; answer runs once, later, on the GUI
    // thread, after the sampler has gone. False when the sampler could not hold them (another program
    // grabbed them): nothing shows then, nothing was kept, and answer never runs.
    [[nodiscard]] virtual bool start(Answer answer) = 0;
    // Takes the sampler down without answering; nothing when none is shown.
    virtual void cancel() = 0;
};

} // namespace lumrik
