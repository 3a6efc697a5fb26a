#pragma once

#include <QByteArray>

#include <utility>
#include <vector>

struct wl_display;
struct wl_registry;
struct wl_seat;
struct zwlr_data_control_manager_v1;
struct zwlr_data_control_device_v1;
struct zwlr_data_control_source_v1;

namespace lumrik::test {

// Another program on the compositor's clipboard, for what wl-copy cannot offer: several MIME types at once,
// or a program that never answers. It runs on the test's thread: dispatch() handles what has arrived.
class DataControlPeer {
public:
    enum class Answer { Content, Never };
    DataControlPeer(); // on WAYLAND_DISPLAY
    ~DataControlPeer();
    DataControlPeer(const DataControlPeer&) = delete;
    DataControlPeer& operator=(const DataControlPeer&) = delete;

    bool isReady() const { return m_device != nullptr; }
    // Puts an offer of these types on the clipboard; Never leaves every transfer open and unwritten.
    void copy(std::vector<std::pair<QByteArray, QByteArray>> types, Answer answer = Answer::Content);
    // Handles the events that have arrived, without waiting.
    void dispatch();

    void sendRequested(const char* type, int fd);

private:
    wl_display* m_display = nullptr;
    wl_registry* m_registry = nullptr;
    wl_seat* m_seat = nullptr;
    zwlr_data_control_manager_v1* m_manager = nullptr;
    zwlr_data_control_device_v1* m_device = nullptr;
    zwlr_data_control_source_v1* m_source = nullptr;
    std::vector<std::pair<QByteArray, QByteArray>> m_types;
    Answer m_answer = Answer::Content;
    std::vector<int> m_heldOpen;

    friend struct DataControlPeerListeners;
};

} // namespace lumrik::test
