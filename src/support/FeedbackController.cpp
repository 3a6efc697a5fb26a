#include "support/FeedbackController.h"

#include "platform/Log.h"
#include "platform/SharedInstance.h"

namespace lumrik {

FeedbackController& FeedbackController::shared()
{
    return sharedInstance<FeedbackController>();
}

void FeedbackController::present()
{
    ++m_presentCount;
    if (m_presenter)
        m_presenter();
    else
        qCDebug(log::app) << "Feedback form requested";
}

} // namespace lumrik
