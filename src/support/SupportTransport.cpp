#include "support/SupportTransport.h"
#include "platform/InstanceOwner.h"

#include <utility>
#include <vector>

namespace lumrik {

namespace {
class NoSiteTransport final : public SupportTransport {
public:
    QUrl site() const override { return {}; }
    RequestId post(Post, std::function<void(Outcome)> done) override
    {
        done({});
        return 0;
    }
    void cancel(RequestId) override {}
};

std::unique_ptr<SupportTransport>& installed()
{
    static std::unique_ptr<SupportTransport> transport = std::make_unique<NoSiteTransport>();
    return transport;
}
} // namespace

std::optional<QByteArray> SupportTransport::Answer::header(const QByteArray& name) const
{
    const auto it = headers.constFind(name.toLower());
    if (it == headers.constEnd())
        return std::nullopt;
    return *it;
}

SupportTransport& SupportTransport::shared()
{
    return *installed();
}

void SupportTransport::setShared(std::unique_ptr<SupportTransport> transport)
{
    if (!transport)
        return;
    // Whoever took the earlier one keeps a working reference: it is retired, never destroyed.
    static std::vector<std::unique_ptr<SupportTransport>> retired;
    retired.push_back(std::exchange(installed(), std::move(transport)));
    // Ended with the process-wide instances, as one made now: before the services it was made with.
    InstanceOwner::adopt(
        &installed(),
        [] {
            installed().reset();
            retired.clear();
        },
        InstanceOwner::Tier::Service);
}

} // namespace lumrik
