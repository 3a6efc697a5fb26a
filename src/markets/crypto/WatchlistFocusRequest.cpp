/*
 * Gives callers the focus request that the program shares.
 */
#include "markets/crypto/WatchlistFocusRequest.h"

#include "platform/SharedInstance.h"

namespace lumrik {

WatchlistFocusRequest& WatchlistFocusRequest::shared()
{
    return sharedInstance<WatchlistFocusRequest>();
}

} // namespace lumrik
