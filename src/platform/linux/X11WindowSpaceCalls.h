#pragma once

#include "platform/WindowSpaceCalls.h"

#include <QHash>
#include <QPointer>
#include <QSet>

namespace lumrik {

// Window spaces on an X11 desktop: the member windows of a shown space are kept above other windows
// (_NET_WM_STATE_ABOVE through Qt's stays-on-top hint) and raised; a hidden space lets them go back to
// the normal layer.
class X11WindowSpaceCalls final : public WindowSpaceCalls {
public:
    SpaceId create() override;
    void destroy(SpaceId space) override;
    void setAbsoluteLevel(SpaceId space, int level) override;
    void addWindows(const QList<QWindow*>& windows, SpaceId space) override;
    void removeWindows(const QList<QWindow*>& windows, SpaceId space) override;
    void hide(SpaceId space) override;
    void show(SpaceId space) override;

private:
    struct Space {
        int level = 0;
        bool shown = false;
        QList<QPointer<QWindow>> windows;
    };
    static void keepAbove(QWindow* window, bool above);

    QHash<SpaceId, Space> m_spaces;
    SpaceId m_next = 1;
};

} // namespace lumrik
