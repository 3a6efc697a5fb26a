#pragma once

#include "notch/LumrikWindowSpace.h"

#include <memory>

namespace lumrik {

// Holds the program's one overlay window space, made on first use at the highest level; absent where the
// desktop cannot keep windows above others.
class LumrikSpaceHost {
public:
    static constexpr int kOverlayLevel = 2147483647;

    explicit LumrikSpaceHost(WindowSpaceCalls* calls = WindowSpaceCalls::available());
    static LumrikSpaceHost& shared();

    LumrikWindowSpace* overlaySpace() const { return m_overlaySpace.get(); }

private:
    std::unique_ptr<LumrikWindowSpace> m_overlaySpace;
};

} // namespace lumrik
