/*
 * Acts as a client of the wlr data-control protocol that owns clipboard offers. The constructor
 * binds the manager and a seat and makes a device from them, on which copy() sets the selection. A
 * paste comes back as a send event, which the source listener hands to sendRequested() with the
 * descriptor to fill. Nothing runs in the background: after copy() returns, pastes are answered
 * only while the caller keeps calling dispatch().
 */
#include "DataControlPeer.h"

#include <wlr-data-control-unstable-v1-client-protocol.h>

#include <wayland-client.h>

#include <QtGlobal>

#include <poll.h>
#include <unistd.h>

namespace lumrik::test {

// The listener tables are static because libwayland keeps pointers to them for as long as the
// proxies live. The data pointer of the registry, seat, device and source listeners is the peer
// itself, so it must stay at one address.
struct DataControlPeerListeners {
    static void global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
    {
        auto* peer = static_cast<DataControlPeer*>(data);
        if (qstrcmp(interface, zwlr_data_control_manager_v1_interface.name) == 0)
            peer->m_manager = static_cast<zwlr_data_control_manager_v1*>(
                wl_registry_bind(registry, name, &zwlr_data_control_manager_v1_interface, 1));
        else if (!peer->m_seat && qstrcmp(interface, wl_seat_interface.name) == 0) {
            peer->m_seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
            wl_seat_add_listener(peer->m_seat, &seatListener, peer);
        }
    }
    static constexpr wl_registry_listener registryListener{&global, [](void*, wl_registry*, uint32_t) {}};
    static constexpr wl_seat_listener seatListener{[](void*, wl_seat*, uint32_t) {},
                                                   [](void*, wl_seat*, const char*) {}};
    // Offers of other programs are let go at once.
    static constexpr zwlr_data_control_offer_v1_listener offerListener{
        [](void*, zwlr_data_control_offer_v1*, const char*) {}};
    static constexpr zwlr_data_control_device_v1_listener deviceListener{
        [](void*, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* id) {
            zwlr_data_control_offer_v1_add_listener(id, &offerListener, nullptr);
        },
        [](void*, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* id) {
            // The id is null when the clipboard is empty.
            if (id)
                zwlr_data_control_offer_v1_destroy(id);
        },
        [](void*, zwlr_data_control_device_v1*) {},
        [](void*, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1*) {}};
    static constexpr zwlr_data_control_source_v1_listener sourceListener{
        [](void* data, zwlr_data_control_source_v1*, const char* type, int32_t fd) {
            static_cast<DataControlPeer*>(data)->sendRequested(type, fd);
        },
        [](void* data, zwlr_data_control_source_v1* proxy) {
            auto* peer = static_cast<DataControlPeer*>(data);
            zwlr_data_control_source_v1_destroy(proxy);
            // Cleared so that neither copy() nor the destructor destroys this proxy a second time;
            // a newer source in m_source is left alone.
            if (peer->m_source == proxy)
                peer->m_source = nullptr;
        }};
};

DataControlPeer::DataControlPeer()
{
    m_display = wl_display_connect(nullptr);
    if (!m_display)
        return;
    m_registry = wl_display_get_registry(m_display);
    wl_registry_add_listener(m_registry, &DataControlPeerListeners::registryListener, this);
    // Globals are announced during this roundtrip, so manager and seat are null before it.
    // Returning here leaves m_device null, which isReady() reports as false.
    if (wl_display_roundtrip(m_display) < 0 || !m_manager || !m_seat)
        return;
    m_device = zwlr_data_control_manager_v1_get_data_device(m_manager, m_seat);
    zwlr_data_control_device_v1_add_listener(m_device, &DataControlPeerListeners::deviceListener, this);
    wl_display_roundtrip(m_display);
}

// Tolerates a constructor that stopped early, hence the null checks. Proxies go before the
// connection they belong to.
DataControlPeer::~DataControlPeer()
{
    for (int fd : m_heldOpen)
        ::close(fd);
    if (m_source)
        zwlr_data_control_source_v1_destroy(m_source);
    if (m_device)
        zwlr_data_control_device_v1_destroy(m_device);
    if (m_manager)
        zwlr_data_control_manager_v1_destroy(m_manager);
    if (m_seat)
        wl_seat_destroy(m_seat);
    if (m_registry)
        wl_registry_destroy(m_registry);
    if (m_display)
        wl_display_disconnect(m_display);
}

// Needs isReady(). The types and the answer are stored first, since the roundtrip at the end may
// already deliver send events that read them.
void DataControlPeer::copy(std::vector<std::pair<QByteArray, QByteArray>> types, Answer answer)
{
    m_types = std::move(types);
    m_answer = answer;
    if (m_source)
        zwlr_data_control_source_v1_destroy(m_source);
    m_source = zwlr_data_control_manager_v1_create_data_source(m_manager);
    zwlr_data_control_source_v1_add_listener(m_source, &DataControlPeerListeners::sourceListener, this);
    for (const auto& [type, _] : m_types)
        zwlr_data_control_source_v1_offer(m_source, type.constData());
    zwlr_data_control_device_v1_set_selection(m_device, m_source);
    wl_display_roundtrip(m_display);
}

void DataControlPeer::dispatch()
{
    if (!m_display)
        return;
    // A read can be prepared only when no events are queued, so queued ones are dispatched until
    // it succeeds. From then on the read must be ended, by reading or by cancelling.
    while (wl_display_prepare_read(m_display) != 0)
        wl_display_dispatch_pending(m_display);
    wl_display_flush(m_display);
    pollfd fd{wl_display_get_fd(m_display), POLLIN, 0};
    // A timeout of 0 makes this a mere look: with nothing to read it returns at once.
    if (poll(&fd, 1, 0) > 0)
        wl_display_read_events(m_display);
    else
        wl_display_cancel_read(m_display);
    wl_display_dispatch_pending(m_display);
}

void DataControlPeer::sendRequested(const char* type, int fd)
{
    if (m_answer == Answer::Never) {
        // Kept open, because closing it would tell the reader that the content had ended. The
        // destructor closes it.
        m_heldOpen.push_back(fd);
        return;
    }
    for (const auto& [offered, bytes] : m_types) {
        if (offered != type)
            continue;
        // A pipe may take only part: of 10 bytes with 4 taken, done is 4 and the next write offers
        // the other 6.
        for (qsizetype done = 0; done < bytes.size();) {
            const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        break;
    }
    ::close(fd);
}

} // namespace lumrik::test
