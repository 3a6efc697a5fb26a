#pragma once

#include <functional>

namespace lumrik {

// The share card's window: a picture of the user's notch to share. The window itself comes with the share
// card; until a presenter is set, a request is only counted and logged.
class ShareNotchController {
public:
    static ShareNotchController& shared();

    // Opens the share window, or brings the open one forward.
    void show();
    int showCount() const { return m_showCount; }

    // What opens the window; set by the program.
    void setPresenter(std::function<void()> presenter) { m_presenter = std::move(presenter); }

private:
    std::function<void()> m_presenter;
    int m_showCount = 0;
};

} // namespace lumrik
