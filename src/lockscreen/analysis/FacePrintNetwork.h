#pragma once

#include "lockscreen/FaceAnalysisEngine.h"

#include <memory>
#include <mutex>

namespace lumrik {

// The face print network of FaceDescriptorNetwork, set up on dlib's layers from the checked weights.
class FacePrintNetwork : public FacePrintEngine {
public:
    ~FacePrintNetwork() override;

    static std::unique_ptr<FacePrintNetwork> load(const QString& folder, FaceAnalysisProblem* problem);
    std::vector<float> describe(const std::vector<unsigned char>& chip) const override;

private:
    struct Net;
    explicit FacePrintNetwork(std::unique_ptr<Net> net);

    mutable std::mutex m_mutex;
    std::unique_ptr<Net> m_net;
};

} // namespace lumrik
