#pragma once

#include "clipboard/IntelligenceModel.h"
#include "platform/Scheduler.h"

#include <QHash>
#include <QList>

#include <memory>

namespace lumrik::test {

// A model that answers from a script, after a delay on the test's manual scheduler; it records every
// request, prewarm, release and cancellation. A cancelled request answers Cancelled on the next turn.
class ScriptedModel final : public IntelligenceModel {
public:
    struct Reply {
        IntelligenceResult result;
        double delay = 1;
    };

    explicit ScriptedModel(Scheduler& scheduler) : m_scheduler(scheduler) {}

    // The reply to a text; texts without one get IntelligenceNothing after a second.
    void script(const QString& text, Reply reply) { m_replies.insert(text, std::move(reply)); }

    Cancel respond(const IntelligenceTask& task, Done done) override
    {
        requests.append(task);
        const Reply reply = m_replies.value(task.text, Reply{IntelligenceOutput{IntelligenceNothing{}}, 1});
        auto call = std::make_shared<Call>();
        call->done = std::move(done);
        m_calls.append(call);
        std::weak_ptr<Call> weak = call;
        call->timer = m_scheduler.schedule(reply.delay, [weak, reply] { answer(weak, reply.result); });
        return [this, weak, text = task.text] {
            const auto running = weak.lock();
            if (!running || !running->done || std::exchange(running->cancelling, true))
                return;
            cancelled.append(text);
            m_scheduler.cancel(running->timer);
            running->timer = m_scheduler.schedule(0, [weak] {
                answer(weak,
                       IntelligenceError{IntelligenceError::Kind::Cancelled, QStringLiteral("cancelled")});
            });
        };
    }
    void prewarm(IntelligenceTask::Kind kind) override { prewarmed.append(kind); }
    void release() override { ++releases; }

    QList<IntelligenceTask> requests;
    QList<QString> cancelled;
    QList<IntelligenceTask::Kind> prewarmed;
    int releases = 0;

private:
    struct Call {
        Done done;
        Scheduler::TaskId timer = 0;
        bool cancelling = false;
    };
    static void answer(const std::weak_ptr<Call>& weak, const IntelligenceResult& result)
    {
        if (auto call = weak.lock())
            if (auto done = std::exchange(call->done, {}))
                done(result);
    }
    Scheduler& m_scheduler;
    QHash<QString, Reply> m_replies;
    QList<std::shared_ptr<Call>> m_calls;
};

} // namespace lumrik::test
