#pragma once

#include <QCoreApplication>
#include <QTimer>

#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace lumrik {

// Tells a task whether its caller still wants the result; an empty check means always. A task hands its
// check on to every task it awaits.
using CancellationCheck = std::function<bool()>;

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
                if (auto next = handle.promise().continuation)
                    QTimer::singleShot(0, QCoreApplication::instance(), [next] { next.resume(); });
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
inline std::atomic<int>& detachedTaskCount()
{
    static std::atomic<int> count{0};
    return count;
}

struct DetachedTask {
    struct promise_type {
        DetachedTask get_return_object() { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
};

template <class T> DetachedTask runDetached(Task<T> task, std::function<void(T)> done)
{
    struct Counted {
        Counted() { ++detachedTaskCount(); }
        ~Counted() { --detachedTaskCount(); }
        Counted(const Counted&) = delete;
        Counted& operator=(const Counted&) = delete;
    } counted;
    T result = co_await task;
    if (done)
        done(std::move(result));
}
} // namespace detail

// How many tasks started with startTask have not finished yet (a program that ends waits for none).
inline int runningDetachedTasks()
{
    return detail::detachedTaskCount().load();
}

// Starts a task from ordinary code; done receives its result (possibly before this returns).
template <class T> void startTask(Task<T> task, std::function<void(T)> done = {})
{
    detail::runDetached<T>(std::move(task), std::move(done));
}

} // namespace lumrik
