#pragma once

#include <QCoreApplication>
#include <QTimer>

#include <atomic>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_set>
#include <utility>

namespace lumrik {

// Tells a task whether its caller still wants the result; an empty check means always. A task hands its
// check on to every task it awaits.
using CancellationCheck = std::function<bool()>;

namespace detail {
// Bumped each time the detached tasks are ended: continuations queued before then are dropped.
inline std::atomic<std::uint64_t>& detachedTaskGeneration()
{
    static std::atomic<std::uint64_t> generation{0};
    return generation;
}
} // namespace detail

// A lazily started coroutine that yields one value of type T. Awaiting it starts it; the awaiting
// coroutine resumes on the event loop after it returns. Everything runs on the thread that resumes it (the
// GUI thread): asynchronous work is awaited through CallbackAwaitable, never by blocking.
template <class T> class Task {
public:
    struct promise_type {
        std::optional<T> value;
        std::coroutine_handle<> continuation;
        CancellationCheck cancelled;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // The awaiting coroutine resumes on the next turn of the event loop, not inside this one's final
        // step: it destroys this frame when it is done with the value, which must not happen while this
        // frame's code is still on the stack (g++ does not turn the hand-over into a tail call at -O0).
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type> handle) noexcept
            {
                if (auto next = handle.promise().continuation) {
                    // Frames ended at quit (endDetachedTasks) before this turn came are never resumed.
                    const auto generation = detail::detachedTaskGeneration().load();
                    QTimer::singleShot(0, QCoreApplication::instance(), [next, generation] {
                        if (generation == detail::detachedTaskGeneration().load())
                            next.resume();
                    });
                }
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        template <class U> void return_value(U&& result) { value.emplace(std::forward<U>(result)); }
        void unhandled_exception() { std::terminate(); }
    };

    Task(Task&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Task& operator=(Task&& other) noexcept
    {
        if (this != &other) {
            if (m_handle)
                m_handle.destroy();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task()
    {
        if (m_handle)
            m_handle.destroy();
    }

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> awaiting) noexcept
    {
        if constexpr (requires { awaiting.promise().cancelled; })
            m_handle.promise().cancelled = awaiting.promise().cancelled;
        m_handle.promise().continuation = awaiting;
        return m_handle;
    }
    T await_resume() { return std::move(*m_handle.promise().value); }

    // Sets the check of a task that nothing awaits (started with startTask).
    void setCancellation(CancellationCheck check) { m_handle.promise().cancelled = std::move(check); }

private:
    explicit Task(std::coroutine_handle<promise_type> handle) : m_handle(handle) {}
    std::coroutine_handle<promise_type> m_handle;
};

// Awaits a callback-style operation: start is called with the function to call once with the result.
// The result may arrive at once (inside start) or later from the event loop.
template <class T> class CallbackAwaitable {
public:
    using Start = std::function<void(std::function<void(T)>)>;
    explicit CallbackAwaitable(Start start) : m_start(std::move(start)) {}
    CallbackAwaitable(CallbackAwaitable&&) = default;
    CallbackAwaitable& operator=(CallbackAwaitable&&) = delete;
    CallbackAwaitable(const CallbackAwaitable&) = delete;
    CallbackAwaitable& operator=(const CallbackAwaitable&) = delete;
    // A frame destroyed while it waits here (ended at quit) takes its awaiter with it: an answer that
    // comes later is kept by nobody and resumes nothing.
    ~CallbackAwaitable()
    {
        if (m_state)
            m_state->suspended = false;
    }

    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> handle)
    {
        m_state = std::make_shared<State>();
        m_state->handle = handle;
        m_start([state = m_state](T result) {
            if (state->value)
                return;
            state->value.emplace(std::move(result));
            if (state->suspended)
                state->handle.resume();
        });
        if (m_state->value)
            return false;
        m_state->suspended = true;
        return true;
    }
    T await_resume() { return std::move(*m_state->value); }

private:
    struct State {
        std::coroutine_handle<> handle;
        std::optional<T> value;
        bool suspended = false;
    };
    Start m_start;
    std::shared_ptr<State> m_state;
};

// `co_await taskIsCancelled()` inside a Task: true when the caller no longer wants the task's result.
struct TaskIsCancelled {
    bool cancelled = false;
    bool await_ready() const noexcept { return false; }
    template <class Promise> bool await_suspend(std::coroutine_handle<Promise> running)
    {
        const CancellationCheck& check = running.promise().cancelled;
        cancelled = check && check();
        return false; // the task goes on at once
    }
    bool await_resume() const noexcept { return cancelled; }
};

inline TaskIsCancelled taskIsCancelled()
{
    return {};
}

namespace detail {
// Every detached task whose frame is alive. A task that still waits when the program ends is never
// resumed: endDetachedTasks destroys it, and with it every task it awaits.
class DetachedTasks {
public:
    static DetachedTasks& instance()
    {
        static DetachedTasks tasks;
        return tasks;
    }
    void add(std::coroutine_handle<> frame)
    {
        const std::lock_guard lock(m_mutex);
        m_frames.insert(frame.address());
    }
    void remove(std::coroutine_handle<> frame)
    {
        const std::lock_guard lock(m_mutex);
        m_frames.erase(frame.address());
    }
    int count()
    {
        const std::lock_guard lock(m_mutex);
        return static_cast<int>(m_frames.size());
    }
    // Takes one frame out of the set, or a null handle when none is left.
    std::coroutine_handle<> take()
    {
        const std::lock_guard lock(m_mutex);
        if (m_frames.empty())
            return {};
        void* address = *m_frames.begin();
        m_frames.erase(m_frames.begin());
        return std::coroutine_handle<>::from_address(address);
    }

private:
    std::mutex m_mutex;
    std::unordered_set<void*> m_frames;
};

// The root of a task started from ordinary code. It starts at once and frees itself when it ends.
struct DetachedTask {
    struct promise_type {
        promise_type()
        {
            DetachedTasks::instance().add(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        ~promise_type()
        {
            DetachedTasks::instance().remove(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        promise_type(const promise_type&) = delete;
        promise_type& operator=(const promise_type&) = delete;
        DetachedTask get_return_object() { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
};

template <class T> DetachedTask runDetached(Task<T> task, std::function<void(T)> done)
{
    T result = co_await task;
    if (done)
        done(std::move(result));
}
} // namespace detail

// How many tasks started with startTask have not finished yet.
inline int runningDetachedTasks()
{
    return detail::DetachedTasks::instance().count();
}

// Ends every task started with startTask that has not finished: each frame is destroyed with the tasks
// it awaits, its done is never called, and answers or continuations that arrive later find nobody
// waiting. Called once the event loop has ended (the program's main, the test main), on its thread.
inline void endDetachedTasks()
{
    ++detail::detachedTaskGeneration();
    auto& tasks = detail::DetachedTasks::instance();
    while (auto frame = tasks.take())
        frame.destroy();
}

// Starts a task from ordinary code; done receives its result (possibly before this returns).
template <class T> void startTask(Task<T> task, std::function<void(T)> done = {})
{
    detail::runDetached<T>(std::move(task), std::move(done));
}

} // namespace lumrik
