#pragma once

#include <QString>

#include <functional>

namespace lumrik {

// Marks an element of the notch for capture tools by an identifier (for example "crypto.chart"). It leaves
// the element as it is: the identifier is not evaluated and the handlers are never called.
template <class View>
View* captureModeView(View* view, const std::function<QString()>& /*identifier*/,
                      const std::function<void(bool)>& /*onHover*/,
                      const std::function<void()>& /*action*/ = {})
{
    return view;
}

} // namespace lumrik
