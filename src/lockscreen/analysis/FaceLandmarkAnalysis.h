#pragma once

#include "lockscreen/FaceAnalysisEngine.h"
#include "lockscreen/analysis/FacePrintNetwork.h"

#include <dlib/image_processing/frontal_face_detector.h>
#include <dlib/image_processing/shape_predictor.h>

#include <memory>

namespace lumrik {

// FaceAnalyzer's analysis: faces by dlib's detector, 68 landmarks by its shape predictor, yaw and pitch by
// OpenCV's solvePnP, and the identity `print` by the face print network over the face aligned on its
// landmarks. One frame at a time.
class FaceLandmarkAnalysis : public FaceAnalysisEngine {
public:
    ~FaceLandmarkAnalysis() override;

    static std::unique_ptr<FaceLandmarkAnalysis>
    load(const QString& modelFolder, const QString& networkFolder, FaceAnalysisProblem* problem);
    FaceFrame analyze(const LumaImage& image, bool includeIdentity) override;

private:
    FaceLandmarkAnalysis();

    dlib::frontal_face_detector m_detector;
    dlib::shape_predictor m_landmarks;
    std::unique_ptr<FacePrintNetwork> m_network;
};

} // namespace lumrik
