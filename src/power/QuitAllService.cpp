#include "power/QuitAllService.h"

namespace lumrik {

QuitAllService& QuitAllService::shared()
{
    static QuitAllService* service = new QuitAllService; // lives until the process ends
    return *service;
}

void QuitAllService::start()
{
    m_started = true;
}

} // namespace lumrik
