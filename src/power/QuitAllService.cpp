#include "power/QuitAllService.h"
#include "platform/SharedInstance.h"

namespace lumrik {

QuitAllService& QuitAllService::shared()
{
    return sharedInstance<QuitAllService>();
}

void QuitAllService::start()
{
    m_started = true;
}

} // namespace lumrik
