#pragma once

#include <functional>

class QWidget;

namespace lumrik {

// What the feature areas add to the settings area's own pages (General, About): groups and rows they make,
// and the actions of the pages' buttons that reach a feature. Registered at start (registerFeatures); a part
// nobody registered is left out, an action nobody set does nothing. GUI thread.
namespace SettingsPageParts {

enum class Part {
    GeneralUpdateNotice, // the maker's notice of an update, above the updates group
    GeneralUpdates,      // the updates group
    AboutContactLine,    // under the version: how to reach the maker
    AboutNotices,        // the maker's notices in force
    AboutSupport,        // feedback and crash reports
};

enum class Action {
    ReplayNotchTour,
    ShareNotch,
    ShowWelcome, // the first-run window again
};

using Maker = std::function<QWidget*(QWidget* parent)>;

void add(Part part, Maker maker);
// The part made for parent; nullptr when no area registered it.
QWidget* make(Part part, QWidget* parent);

void setAction(Action action, std::function<void()> run);
void run(Action action);

} // namespace SettingsPageParts

} // namespace lumrik
