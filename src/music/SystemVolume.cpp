/*
 * Mirrors the default output's level and mute into observed values and writes the user's changes
 * back. Outputs arrive through apply() while there are clients; setLevel() and setMuted() write to
 * the sink apply() last stored and update the observed values only once the write reports success.
 */
#include "music/SystemVolume.h"

#include "platform/Log.h"
#include "platform/linux/PulseAudioSystem.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {

double clamped(double level)
{
    // NaN and infinities become 0; std::clamp alone would let NaN through.
    return std::isfinite(level) ? std::clamp(level, 0.0, 1.0) : 0.0;
}

} // namespace

SystemVolume::SystemVolume(AudioSystem* audio) : m_audio(audio)
{
    if (m_audio)
        m_connection = QObject::connect(m_audio, &AudioSystem::outputChanged, m_audio,
                                        [this](const std::optional<AudioOutput>& output) { apply(output); });
}

SystemVolume::~SystemVolume()
{
    *m_alive = false;
    QObject::disconnect(m_connection);
    if (m_audio && m_clients > 0)
        m_audio->unfollow();
}

void SystemVolume::addClient()
{
    // Counted before follow(), because apply() ignores outputs while the count is 0.
    if (++m_clients != 1 || !m_audio)
        return;
    m_audio->follow();
    // Another user may have been following already: start from what it last heard.
    if (m_audio->currentOutput())
        apply(m_audio->currentOutput());
}

void SystemVolume::removeClient()
{
    if (m_clients <= 0)
        return;
    if (--m_clients == 0 && m_audio)
        m_audio->unfollow();
}

void SystemVolume::apply(const std::optional<AudioOutput>& output)
{
    if (m_clients == 0)
        return;
    if (!output) {
        // Without an output the last level stays; only the sink and the flags are reset.
        m_sink.clear();
        m_isSettable.set(false);
        m_canMute.set(false);
        m_isMuted.set(false);
        return;
    }
    m_sink = output->sink;
    m_isSettable.set(output->settable);
    m_canMute.set(output->canMute);
    const double level = clamped(output->level);
    if (std::abs(level - m_level.peek()) > 0.0001)
        m_level.set(level);
    m_isMuted.set(output->muted);
}

void SystemVolume::setLevel(double wanted, bool unmuting)
{
    if (!m_isSettable.peek() || !m_audio)
        return;
    const double level = clamped(wanted);
    // Decided before the write, against the level still held: muted at 0.5, a move to 0.6 unmutes,
    // one to 0.4 does so only with unmuting.
    const bool unmute = m_isMuted.peek() && (level > m_level.peek() || (level > 0 && unmuting));
    const std::weak_ptr<bool> alive = m_alive;
    m_audio->setVolume(m_sink, level, [this, alive, level, unmute](bool done) {
        // The reply may come after this object is gone; the weak pointer expires with m_alive, so
        // no member is touched then.
        if (alive.expired())
            return;
        if (!done) {
            qCCritical(log::music) << "Could not set the volume";
            return;
        }
        m_level.set(level);
        if (unmute)
            setMuted(false);
    });
}

void SystemVolume::setMuted(bool muted)
{
    if (!m_canMute.peek() || !m_audio)
        return;
    const std::weak_ptr<bool> alive = m_alive;
    m_audio->setMute(m_sink, muted, [this, alive, muted](bool done) {
        if (alive.expired())
            return;
        if (!done) {
            qCWarning(log::music) << "Could not change the mute";
            return;
        }
        m_isMuted.set(muted);
    });
}

QString SystemVolume::volumePercentText(double level)
{
    const QLocale locale;
    return locale.toString(std::lround(clamped(level) * 100)) + locale.percent();
}

} // namespace lumrik
