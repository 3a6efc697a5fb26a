/*
 * Stands in for the drawing of the notch, so a test decides when a picture comes and whether it
 * comes at all. Each render is kept as a request shared with the job handed back, so the request
 * can still be read after that job is gone. Dropping the job marks the request cancelled;
 * answering runs its callback at once, on the caller's stack.
 */
#pragma once

#include "share/ShareNotchSnapshots.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace lumrik::test {

// Pictures of the notch on demand: each request waits until the test answers it.
class FakeShareSnapshots final : public ShareNotchSnapshots {
public:
    struct Request {
        ShareCardPage page;
        NotchSamples samples;
        Done done;
        bool cancelled = false;
    };
    class FakeJob final : public Job {
    public:
        explicit FakeJob(std::shared_ptr<Request> request) : m_request(std::move(request)) {}
        ~FakeJob() override { m_request->cancelled = true; }

    private:
        std::shared_ptr<Request> m_request;
    };

    std::unique_ptr<Job> render(ShareCardPage page, const NotchSamples& samples, Done done) override
    {
        requests.push_back(std::make_shared<Request>(Request{page, samples, std::move(done)}));
        return std::make_unique<FakeJob>(requests.back());
    }
    // Answers the latest request with a grey picture (or nothing).
    void answer(bool withPicture = true)
    {
        // Needs at least one request. The reference survives growth of the list, since each
        // request sits on the heap.
        auto& request = *requests.back();
        ASSERT_FALSE(request.cancelled);
        std::optional<ShareNotchImage> notch;
        if (withPicture) {
            QImage image(1080, 480, QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor(40, 40, 40));
            notch = ShareNotchImage{image, QSizeF(540, 240), 2};
        }
        request.done(std::move(notch));
    }

    std::vector<std::shared_ptr<Request>> requests;
};

} // namespace lumrik::test
