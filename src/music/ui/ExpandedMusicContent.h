#pragma once

#include "audio/AudioOutputPicker.h"
#include "audio/ui/AudioOutputButton.h"
#include "notch/ui/NotchPlaceholderView.h"

#include <QCoreApplication>

namespace lumrik {

// The music page, as the notch shows it until its own views are built: it names itself.
class ExpandedMusicContent final : public NotchPlaceholderView {
public:
    explicit ExpandedMusicContent(QWidget* parent = nullptr)
        : NotchPlaceholderView(QCoreApplication::translate("ExpandedMusicContent", "Music"), {}, Style::Page,
                               parent)
    {
        new AudioOutputButton(AudioOutputPicker::shared(), this);
    }
};

} // namespace lumrik
