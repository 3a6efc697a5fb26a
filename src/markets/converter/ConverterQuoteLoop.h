#pragma once

#include "platform/Scheduler.h"

namespace lumrik {

class ConverterViewModel;

// Keeps the coin quotes of the converter's pair fresh while a view shows them (the open page, the closed
// notch's wings): asks at once, then again after each quote lifetime while a side is a coin the price
// store does not track; the exchange rates, when old, as the view shows. Nothing is scheduled while it is
// stopped or while neither side needs a quote. GUI thread only.
class ConverterQuoteLoop {
public:
    ConverterQuoteLoop(ConverterViewModel& model, Scheduler& scheduler);

    // The view shows: asks for old exchange rates and the quotes now, and keeps asking for the quotes.
    void start();
    // A new pair while running: its quotes are asked for at once (the exchange rates cover every pair).
    void restart();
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
