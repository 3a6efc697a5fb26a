#pragma once

#include "notch/NotchSamples.h"
#include "share/ShareCardPage.h"
#include "share/ShareNotchImage.h"

#include <functional>
#include <memory>
#include <optional>

namespace lumrik {

// What takes pictures of the notch for the share card (the notch view drawn off screen with sample content).
class ShareNotchSnapshots {
public:
    // One picture being taken; destroying it cancels it, and its callback is then never called.
    class Job {
    public:
        virtual ~Job() = default;
    };
    using Done = std::function<void(std::optional<ShareNotchImage>)>;

    virtual ~ShareNotchSnapshots() = default;
    // Starts a picture of the open notch on page showing samples; done gets it, or nothing when none could
    // be made.
    virtual std::unique_ptr<Job> render(ShareCardPage page, const NotchSamples& samples, Done done) = 0;
};

} // namespace lumrik
