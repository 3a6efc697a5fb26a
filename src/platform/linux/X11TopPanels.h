#pragma once

#include "platform/TopPanels.h"

#include <QAbstractNativeEventFilter>
#include <QSet>

#include <cstdint>

struct xcb_connection_t;

namespace lumrik {

// The top panels as the window manager and the panels tell them: the docks among the managed windows
// (_NET_CLIENT_LIST, _NET_WM_WINDOW_TYPE_DOCK), the space each keeps (_NET_WM_STRUT_PARTIAL, else
// _NET_WM_STRUT) and the work area (_NET_WORKAREA); whether the window manager stacks the followed windows
// above those docks, from the order of the top-level frames. Read again only when the window manager or
// a dock says one of them changed (PropertyNotify on the root window, _NET_CLIENT_LIST_STACKING among
// them, and on each dock); nothing runs between.
class X11TopPanels final : public TopPanels, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit X11TopPanels(QObject* parent = nullptr);
    ~X11TopPanels() override;

    QList<Strut> struts() const override { return m_struts; }
    std::optional<QRectF> workArea() const override { return m_workArea; }
    void followWindow(quint64 window) override;
    void forgetWindow(quint64 window) override;
    bool isAvailable() const { return m_connection != nullptr; }

    // The top strut of a window's _NET_WM_STRUT_PARTIAL (twelve values) or _NET_WM_STRUT (four: the top
    // over the desktop's whole width); none for other values or a window that keeps no top space.
    static std::optional<Strut> topStrut(const uint32_t* values, int count, int desktopWidth);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void readSoon();
    void read();
    void restackSoon();
    // Where the followed windows and the docks that keep top space stand in the stacking order.
    void restack();
    // The window's place among the root's children, bottom first, when it is shown; else -1.
    int stackingRank(uint32_t window, const QList<uint32_t>& order);
    void publish(const std::optional<QRectF>& workArea);

    xcb_connection_t* m_connection = nullptr;
    uint32_t m_root = 0;
    int m_desktopWidth = 0;
    uint32_t m_clientList = 0;
    uint32_t m_workAreaAtom = 0;
    uint32_t m_strutPartial = 0;
    uint32_t m_strut = 0;
    uint32_t m_windowType = 0;
    uint32_t m_dockType = 0;
    uint32_t m_stackingAtom = 0;
    QSet<uint32_t> m_watched; // docks whose property changes this program is told
    bool m_readPending = false;
    bool m_restackPending = false;
    QList<std::pair<uint32_t, Strut>> m_dockStruts; // the docks that keep top space, as they tell it
    QList<quint64> m_followed;
    QSet<quint64> m_raised;    // docks once stacked above a followed window
    QSet<quint64> m_keptBelow; // docks the window manager keeps below every followed window
    QList<Strut> m_struts;
    std::optional<QRectF> m_workArea;
};

} // namespace lumrik
