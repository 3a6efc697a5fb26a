#pragma once

#include "support/SupportTransport.h"

namespace lumrik {

// The support area's posts through the maker's one session (pins, no cookies, no redirects, body caps, time
// limits of its own). A missing network, and our own time-out, count as offline.
class MakerWebSession;

class MakerSupportTransport final : public SupportTransport {
public:
    explicit MakerSupportTransport(MakerWebSession& session) : m_session(session) {}
    QUrl site() const override;
    RequestId post(Post request, std::function<void(Outcome)> done) override;
    void cancel(RequestId id) override;

private:
    MakerWebSession& m_session;
};

} // namespace lumrik
