#pragma once

#include <atomic>
#include <memory>

namespace lumrik {

// A flag the caller sets when it no longer wants the answer of a request. Shared by copies.
class PricingCancellation {
public:
    PricingCancellation() : m_flag(std::make_shared<std::atomic_bool>(false)) {}
    void cancel() { m_flag->store(true); }
    bool isCancelled() const { return m_flag->load(); }

private:
    std::shared_ptr<std::atomic_bool> m_flag;
};

} // namespace lumrik
