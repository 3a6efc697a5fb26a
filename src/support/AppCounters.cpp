#include "support/AppCounters.h"

#include "common/WebIdentity.h"
#include "platform/Clock.h"
#include "platform/GraphemeCount.h"
#include "platform/Log.h"
#include "platform/UserDefaults.h"
#include "settings/SettingsManager.h"
#include "support/SupportTransport.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>

#include <algorithm>

namespace lumrik {

namespace {
const QString kFirstLaunchNoted = QStringLiteral("counters.firstLaunchNoted");
const QString kStepsSent = QStringLiteral("counters.onboardingStepsSent");
const QString kFetchFailedSentAt = QStringLiteral("counters.fetchFailedSentAt");
constexpr double kFetchFailedInterval = 3600;
constexpr double kFetchFailedKept = 86400;

void sendCounter(SupportTransport& transport, const AppCounterEvent& event, std::function<void()> finished)
{
    const auto request = AppCounters::makeRequest(event, transport.site().toString());
    if (!request) {
        finished();
        return;
    }
    const QString name = AppCounterEvent::rawName(event.event);
    transport.post(
        {request->url,
         {{"Content-Type", "application/json"}, {"User-Agent", userAgentString().toUtf8()}},
         request->body,
         request->timeoutSeconds},
        [name, finished](const SupportTransport::Outcome& outcome) {
            if (!outcome.answer)
                qCDebug(log::counters).noquote() << QStringLiteral("Counter %1 not sent").arg(name);
            else if (outcome.answer->status != 200 && outcome.answer->status != 204)
                qCDebug(log::counters).noquote()
                    << QStringLiteral("Counter %1 answered %2").arg(name).arg(outcome.answer->status);
            finished();
        });
}
} // namespace

QString AppCounterEvent::rawName(Name name)
{
    switch (name) {
    case Name::firstLaunch:
        return QStringLiteral("first_launch");
    case Name::onboardingStep:
        return QStringLiteral("onboarding_step");
    case Name::fetchFailed:
        return QStringLiteral("fetch_failed");
    }
    return {};
}

std::optional<AppCounterEvent::Name> AppCounterEvent::nameFrom(const QString& raw)
{
    for (Name name : {Name::firstLaunch, Name::onboardingStep, Name::fetchFailed})
        if (rawName(name) == raw)
            return name;
    return std::nullopt;
}

QByteArray AppCounterEvent::json() const
{
    QJsonObject object{{QStringLiteral("event"), rawName(event)}, {QStringLiteral("version"), version}};
    if (step)
        object.insert(QStringLiteral("step"), *step);
    if (trigger)
        object.insert(QStringLiteral("trigger"), *trigger);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

AppCounters::AppCounters(Environment environment) : m_env(std::move(environment))
{}

AppCounters::Send AppCounters::sendingOver(SupportTransport& transport)
{
    return [&transport](const AppCounterEvent& event, std::function<void()> finished) {
        sendCounter(transport, event, std::move(finished));
    };
}

void AppCounters::followConsent(SettingsManager& settings)
{
    m_consent.follow([this, &settings] {
        settings.shareUsageCounts();
        settings.shareUsageCountsOffered();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this, alive = std::weak_ptr<int>(m_alive)] {
                if (!alive.expired())
                    consentChanged();
            },
            Qt::QueuedConnection);
    });
}

bool AppCounters::isValidLabel(const QString& label)
{
    if (label.isEmpty() || graphemeCount(label, 41) > 40)
        return false;
    return std::all_of(label.begin(), label.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'-';
    });
}

std::optional<AppCounterRequest> AppCounters::makeRequest(const AppCounterEvent& event, const QString& site)
{
    QString base = site.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (!base.isEmpty() && !base.contains(QLatin1String("://")))
        base.prepend(QLatin1String("https://"));
    const QUrl url(base, QUrl::StrictMode);
    if (base.isEmpty() || !url.isValid())
        return std::nullopt;
    const QUrl resolved = url.resolved(QUrl(QStringLiteral("/api/app/event")));
    if (!resolved.isValid() || resolved.scheme().toLower() != QLatin1String("https") ||
        resolved.host().isEmpty())
        return std::nullopt;
    return AppCounterRequest{resolved, event.json()};
}

void AppCounters::start()
{
    if (m_started)
        return;
    m_started = true;
    UserDefaults& defaults = *m_env.defaults;
    if (defaults.boolValue(kFirstLaunchNoted).value_or(false))
        return;
    defaults.set(kFirstLaunchNoted, true);
    if (defaults.boolValue(QStringLiteral("onboardingCompleted")).value_or(false))
        return;
    enqueue({AppCounterEvent::Name::firstLaunch, {}, {}, {}});
}

void AppCounters::recordOnboardingStep(const QString& step)
{
    if (!m_started || !isValidLabel(step))
        return;
    UserDefaults& defaults = *m_env.defaults;
    QStringList sent = defaults.stringArray(kStepsSent).value_or(QStringList());
    if (sent.contains(step))
        return;
    if (!enqueue({AppCounterEvent::Name::onboardingStep, {}, step, {}}))
        return;
    sent.append(step);
    sent.removeDuplicates();
    std::sort(sent.begin(), sent.end());
    defaults.set(kStepsSent, sent);
}

QHash<QString, double>& AppCounters::fetchFailedSentAt()
{
    if (!m_fetchFailedSentAt) {
        QHash<QString, double> loaded;
        if (const auto stored = m_env.defaults->dictionary(kFetchFailedSentAt)) {
            for (auto it = stored->begin(); it != stored->end(); ++it) {
                if (!UserDefaults::isNumber(it.value())) {
                    loaded.clear();
                    break;
                }
                loaded.insert(it.key(), it.value().toDouble());
            }
        }
        m_fetchFailedSentAt = std::move(loaded);
    }
    return *m_fetchFailedSentAt;
}

void AppCounters::recordFetchFailed(const QString& source)
{
    if (!m_started || !isValidLabel(source))
        return;
    const double now = static_cast<double>(m_env.clock->now().toMSecsSinceEpoch()) / 1000.0;
    QHash<QString, double>& sentAt = fetchFailedSentAt();
    if (const auto it = sentAt.constFind(source);
        it != sentAt.constEnd() && *it <= now && now - *it < kFetchFailedInterval)
        return;
    if (!enqueue({AppCounterEvent::Name::fetchFailed, {}, {}, source}))
        return;
    sentAt.insert(source, now);
    QVariantMap stored;
    for (auto it = sentAt.begin(); it != sentAt.end();) {
        if (now - it.value() >= kFetchFailedKept) {
            it = sentAt.erase(it);
            continue;
        }
        stored.insert(it.key(), it.value());
        ++it;
    }
    m_env.defaults->set(kFetchFailedSentAt, stored);
}

void AppCounters::record(const QString& counter)
{
    const qsizetype colon = counter.indexOf(QLatin1Char(':'));
    const QString kind = colon < 0 ? QString() : counter.left(colon);
    const QString label = colon < 0 ? counter : counter.mid(colon + 1);
    if (kind == QLatin1String("fetch_failed"))
        recordFetchFailed(label);
    else if (kind.isEmpty() || kind == QLatin1String("onboarding_step"))
        recordOnboardingStep(label);
}

bool AppCounters::enqueue(AppCounterEvent event)
{
    if (!m_env.isSharingOn() || !m_env.hasSite || !m_env.version || m_env.version->isEmpty())
        return false;
    event.version = *m_env.version;
    if (!m_env.wasSharingOffered()) {
        if (m_waiting.size() >= kMaxWaiting)
            return false;
        m_waiting.append(event);
        return true;
    }
    if (m_inFlight >= kMaxInFlight)
        return false;
    startSend(event);
    return true;
}

void AppCounters::startSend(const AppCounterEvent& event)
{
    ++m_inFlight;
    m_env.send(event, [this] {
        --m_inFlight;
        drainWaiting();
    });
}

void AppCounters::consentChanged()
{
    if (!m_env.isSharingOn()) {
        m_waiting.clear();
        return;
    }
    drainWaiting();
}

void AppCounters::drainWaiting()
{
    if (!m_env.wasSharingOffered() || !m_env.isSharingOn())
        return;
    while (!m_waiting.isEmpty() && m_inFlight < kMaxInFlight)
        startSend(m_waiting.takeFirst());
}

} // namespace lumrik
