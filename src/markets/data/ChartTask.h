#pragma once

#include "markets/data/PricingCancellation.h"

#include <functional>
#include <map>
#include <memory>

namespace lumrik {

// A unit of asynchronous work that its owner (a page, the share card) can cancel. Cancelling ends a wait
// or a request at once; the work then finishes without further requests.
class ChartTask {
public:
    static std::shared_ptr<ChartTask> make() { return std::make_shared<ChartTask>(); }

    void cancel();
    bool isCancelled() const { return m_cancelled; }
    const PricingCancellation& pricing() const { return m_pricing; }

    // What to run if the task is cancelled during a wait; removed when the wait ends by itself.
    int addOnCancel(std::function<void()> onCancel);
    void removeOnCancel(int token) { m_onCancel.erase(token); }

private:
    bool m_cancelled = false;
    PricingCancellation m_pricing;
    std::map<int, std::function<void()>> m_onCancel;
    int m_nextToken = 1;
};
using ChartTaskHandle = std::shared_ptr<ChartTask>;

} // namespace lumrik
