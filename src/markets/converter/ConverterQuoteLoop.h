#pragma once

#include "platform/Scheduler.h"

namespace lumrik {

class ConverterViewModel;

// Keeps the coin quotes of the converter's pair fresh while a view shows them (the open page, the closed
// notch's wings): asks at once, then again after each quote lifetime while a side is a coin the price
// store does not track. Nothing is scheduled while it is stopped or while neither side needs a quote.
// GUI thread only.
class ConverterQuoteLoop {
public:
    ConverterQuoteLoop(ConverterViewModel& model, Scheduler& scheduler);

    // Asks now and keeps asking; called again (a new pair), it asks at once.
    void start();
    void stop();
    // The model changed: while running, a pair that has come to need a quote is asked for now.
    void follow();
    bool isRunning() const { return m_running; }

private:
    bool pairNeedsQuote() const;
    void round();

    ConverterViewModel& m_model;
    Scheduler& m_scheduler;
    bool m_running = false;
    ScheduledTask m_tick;
};

} // namespace lumrik
