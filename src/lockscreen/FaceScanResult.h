#pragma once

#include <QString>

namespace lumrik {

// How a face scan ended.
enum class FaceScanResult { matched, notRecognized, noFace, cameraUnavailable };
QString faceScanResultName(FaceScanResult result);

} // namespace lumrik
