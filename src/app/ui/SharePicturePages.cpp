#include "app/ui/SharePicturePages.h"

#include "markets/crypto/SampleCryptoPrices.h"

namespace lumrik {

ShareNotchWindow::Services::Pages SharePicturePages::make() const
{
    auto prices = std::make_shared<SampleCryptoPrices>(settings, alerts, clock, scheduler);
    auto viewModel = std::make_unique<CryptoViewModel>(std::nullopt, prices->store(), focusRequests,
                                                       std::nullopt, environment);
    CryptoViewModel* pages = viewModel.get();
    return {std::move(prices), std::move(viewModel), [pages](NotchMode mode, std::function<void()> ready) {
                return pages->prepareForPicture(mode, std::move(ready));
            }};
}

} // namespace lumrik
