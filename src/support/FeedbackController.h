#pragma once

#include <functional>

namespace lumrik {

// The feedback form shown on the About page of the settings window. The form comes with the About page;
// until a presenter is set, a request is only counted and logged.
class FeedbackController {
public:
    static FeedbackController& shared();

    // Shows the feedback form and starts gathering diagnostics.
    void present();
    int presentCount() const { return m_presentCount; }

    void setPresenter(std::function<void()> presenter) { m_presenter = std::move(presenter); }

private:
    std::function<void()> m_presenter;
    int m_presentCount = 0;
};

} // namespace lumrik
