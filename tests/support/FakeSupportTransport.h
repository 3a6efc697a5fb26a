#pragma once

#include "support/SupportTransport.h"

#include <QList>

#include <deque>

namespace lumrik::test {

// A transport in memory: records every post and answers each with the next scripted outcome (204 when none
// is scripted), at once or when told (holdAnswers).
class FakeSupportTransport final : public SupportTransport {
public:
    QUrl siteAddress = QUrl(QStringLiteral("https://maker.test"));
    QList<Post> posts;
    std::deque<Outcome> script;
    bool holdAnswers = false;

    static Outcome answer(int status, QHash<QByteArray, QByteArray> headers = {})
    {
        return {Answer{status, std::move(headers)}, Failure::Failed};
    }
    static Outcome offline() { return {std::nullopt, Failure::Offline}; }

    QUrl site() const override { return siteAddress; }
    RequestId post(Post request, std::function<void(Outcome)> done) override
    {
        posts.append(std::move(request));
        Outcome outcome = answer(204);
        if (!script.empty()) {
            outcome = script.front();
            script.pop_front();
        }
        if (holdAnswers) {
            m_held.push_back({std::move(done), outcome});
        } else {
            done(outcome);
        }
        return static_cast<RequestId>(posts.size());
    }
    void cancel(RequestId) override {}
    // Answers the posts held so far, oldest first.
    void release()
    {
        auto held = std::exchange(m_held, {});
        for (auto& [done, outcome] : held)
            done(outcome);
    }
    int heldCount() const { return static_cast<int>(m_held.size()); }

private:
    std::vector<std::pair<std::function<void(Outcome)>, Outcome>> m_held;
};

} // namespace lumrik::test
