/*
 * Lets a test play the server without a network: outcomes are queued with answer or fail and used
 * up in order, and done runs before fetch returns.
 */
#pragma once

#include "remote/RemoteDocumentFetcher.h"

#include <deque>

namespace lumrik::test {

// Answers each fetch with the next scripted outcome, at once; remembers the tags it was sent.
class FakeFetcher final : public RemoteDocumentFetching {
public:
    using Outcome = Expected<RemoteFetchOutcome, FetchError>;
    void fetch(std::optional<QString> etag, RemoteFetchDone done) override
    {
        tags.push_back(etag);
        // A held fetch uses no outcome; its callback waits in the single slot for the test to
        // call.
        if (hold) {
            held = std::move(done);
            return;
        }
        Outcome outcome = answers.empty() ? Outcome(unexpected(FetchError::network(99))) : answers.front();
        // Taken off before done runs, since the callback may fetch again and must then get the
        // next outcome.
        if (!answers.empty())
            answers.pop_front();
        done(std::move(outcome));
    }
    void answer(QByteArray body, std::optional<QString> etag = {})
    {
        answers.push_back(
            RemoteFetchOutcome{RemoteFetchOutcome::Kind::Fetched, std::move(body), std::move(etag)});
    }
    void answer(RemoteFetchOutcome::Kind kind) { answers.push_back(RemoteFetchOutcome{kind, {}, {}}); }
    void fail(FetchError error) { answers.push_back(unexpected(error)); }

    std::deque<Outcome> answers;
    std::vector<std::optional<QString>> tags;
    bool hold = false;
    RemoteFetchDone held;
};

} // namespace lumrik::test
