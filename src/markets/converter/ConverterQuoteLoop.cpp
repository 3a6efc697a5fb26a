/*
 * start(), restart(), follow() and the timer all lead into round(), which asks the model for the
 * pair's quotes and leaves a tick pending only while a side needs one; follow() reads that tick to
 * tell an idle loop from a working one.
 */
#include "markets/converter/ConverterQuoteLoop.h"

#include "markets/converter/ConverterViewModel.h"

namespace lumrik {

ConverterQuoteLoop::ConverterQuoteLoop(ConverterViewModel& model, Scheduler& scheduler)
    : m_model(model), m_scheduler(scheduler)
{}

void ConverterQuoteLoop::start()
{
    m_running = true;
    // The exchange rates too, when they are old: with the markets off nothing else asks for them.
    m_model.refreshRatesIfNeeded();
    round();
}

void ConverterQuoteLoop::restart()
{
    if (m_running)
        round();
}

void ConverterQuoteLoop::stop()
{
    m_running = false;
    m_tick.cancel();
}

void ConverterQuoteLoop::follow()
{
    if (m_running && !m_tick.isPending() && pairNeedsQuote())
        round();
}

bool ConverterQuoteLoop::pairNeedsQuote() const
{
    return m_model.needsQuote(m_model.fromCurrency()) || m_model.needsQuote(m_model.toCurrency());
}

void ConverterQuoteLoop::round()
{
    // A restart can arrive with a tick pending, and nothing below replaces it when the new pair
    // needs no quote.
    m_tick.cancel();
    m_model.requestPairQuotes();
    if (pairNeedsQuote())
        m_tick =
            ScheduledTask(m_scheduler, m_scheduler.schedule(m_model.quoteLifetime(), [this] { round(); }));
}

} // namespace lumrik
