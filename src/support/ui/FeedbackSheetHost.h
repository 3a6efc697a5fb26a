#pragma once

#include <QWidget>

#include <functional>

namespace lumrik {

class FeedbackController;
class Observer;
struct GlassServices;

// Shows the feedback sheet over the window that window() gives (made and shown by it) while the controller
// is presented, and closes it when the controller closes the form. The sheet calls the controller's dismiss
// however it goes away.
namespace FeedbackSheetHost {

// The sheet's glass follows what glass() gives, asked when a sheet is made (so nothing of it is made before).
// observer follows the controller: the caller keeps it, made after the controller, for as long as the
// controller lives.
void install(FeedbackController& controller, Observer& observer, std::function<GlassServices()> glass,
             std::function<QWidget*()> window);
// The sheet shown now, or null.
QWidget* currentSheet();

} // namespace FeedbackSheetHost

} // namespace lumrik
