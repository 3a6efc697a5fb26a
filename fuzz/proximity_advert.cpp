// Proximity adverts come from anyone nearby: any bytes give at most one message whose levels are known
// percentages or absent, and the form without the company identifier reads the same message as the
// prefixed form.
#include "activities/ProximityPairingMessage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void checkLevel(const std::optional<int>& level)
{
    if (level && (*level < 5 || *level > 100))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using lumrik::ProximityPairingMessage;
    const std::span<const std::uint8_t> bytes(data, size);
    const auto message = ProximityPairingMessage::parse(bytes);
    if (message) {
        checkLevel(message->left);
        checkLevel(message->right);
        checkLevel(message->caseLevel);
        if (message->model < 0x2000 || message->model > 0x20FF || message->lidCount < 0 ||
            message->lidCount > 7)
            std::abort();
        const auto battery = lumrik::batteryFromProximity(*message);
        (void)lumrik::mergingProximity(battery, *message);
        (void)message->isConsistent(battery);
    }
    std::vector<std::uint8_t> prefixed{0x4C, 0x00};
    prefixed.insert(prefixed.end(), bytes.begin(), bytes.end());
    if (ProximityPairingMessage::parseApplePayload(bytes) != ProximityPairingMessage::parse(prefixed))
        std::abort();
    (void)ProximityPairingMessage::fromPayload(bytes);
    return 0;
}
