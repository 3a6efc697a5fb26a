#pragma once

#include <QRectF>

#include <functional>

class QPainter;
class QWidget;

namespace lumrik {

// The first-run window's self-drawn controls with the keyboard: Tab reaches them (a click leaves the
// keyboard where it was), they repaint as they gain or lose it, and Space (Return too, when asked) runs what
// a click runs.
namespace OnboardingKeyboard {

void makeReachable(QWidget* control, std::function<void()> press, bool returnPresses);
// The focus ring, drawn while the control has the keyboard: a bright line along the rounded rectangle. A
// window whose property kRingsShownProperty is false (the first-run window until a key is pressed in it)
// has none drawn.
void paintFocusRing(QPainter& painter, const QWidget& control, const QRectF& rect, double radius);
inline constexpr char kRingsShownProperty[] = "lumrikRingsShown";

} // namespace OnboardingKeyboard

} // namespace lumrik
