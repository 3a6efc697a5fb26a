#pragma once

class QPainter;
class QRectF;

namespace lumrik {

// The mark a completed enrolment shows in place of the camera picture: a ring with a check mark that draws
// itself in as success goes from 0 to 1.
namespace EnrollmentDoneGlyph {
void paint(QPainter& painter, const QRectF& box, double success);
} // namespace EnrollmentDoneGlyph

} // namespace lumrik
