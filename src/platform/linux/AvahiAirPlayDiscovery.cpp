/*
 * Browses the network for speakers in two asynchronous steps per service type: the daemon first
 * prepares a browser, whose signals are then followed before it is told to start. Signals add and
 * remove announcements in m_items, from which the merged rows in m_speakers are kept, and a change
 * to the rows sends the full list out again. TXT records are read separately and fill in the model
 * later. m_generation ties each answer to the browse that asked for it, so start() and stop() may
 * follow each other while calls are still pending.
 */
#include "platform/linux/AvahiAirPlayDiscovery.h"

#include "platform/Log.h"
#include "platform/SharedInstance.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QPointer>

#include <algorithm>

namespace lumrik {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Avahi");
const QString kServer = QStringLiteral("org.freedesktop.Avahi.Server");
// Only ServiceBrowserPrepare is called on this interface; the host name and the resolving go
// through kServer.
const QString kServer2 = QStringLiteral("org.freedesktop.Avahi.Server2");
const QString kBrowser = QStringLiteral("org.freedesktop.Avahi.ServiceBrowser");
const QString kAirPlayType = QStringLiteral("_airplay._tcp");
const QString kRaopType = QStringLiteral("_raop._tcp");
const QStringList kBrowserSignals{QStringLiteral("ItemNew"), QStringLiteral("ItemRemove"),
                                  QStringLiteral("Failure"), QStringLiteral("AllForNow")};
constexpr int kUnspecified = -1;   // any interface, any protocol
constexpr uint kOurOwn = 0x10;     // the announcement is this computer's own
constexpr int kMaxNameLength = 63; // one DNS label
constexpr int kMaxModelLength = 64;

// Text from the network as one plain line: control characters dropped, trimmed, cut.
QString plainLine(const QString& text, int limit)
{
    // Dropped characters leave no gap, so "a", a line feed and "b" become "ab". Trimming comes
    // before the cut, so leading blanks don't use up the limit, which counts UTF-16 units.
    QString line;
    line.reserve(std::min<qsizetype>(text.size(), limit));
    for (const QChar c : text) {
        if (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format &&
            c != QChar::LineSeparator && c != QChar::ParagraphSeparator)
            line.append(c);
    }
    return line.trimmed().left(limit);
}

} // namespace

AvahiAirPlayDiscovery::AvahiAirPlayDiscovery(QDBusConnection bus, QObject* parent)
    : AirPlayDiscovery(parent), m_bus(std::move(bus))
{}

AvahiAirPlayDiscovery::~AvahiAirPlayDiscovery()
{
    stop();
}

AvahiAirPlayDiscovery& AvahiAirPlayDiscovery::shared()
{
    return sharedInstance<AvahiAirPlayDiscovery>(
        [] { return new AvahiAirPlayDiscovery(QDBusConnection::systemBus()); });
}

// The first entry with the key decides, even if a later one repeats it. Only the first '='
// separates: "am=X=1" has it at index 2, so the key is "am" and the value "X=1". Entries without
// '=' are skipped, and a value with nothing printable counts as absent.
std::optional<QString> AvahiAirPlayDiscovery::txtValue(const QList<QByteArray>& txt, const QByteArray& key)
{
    for (const QByteArray& entry : txt) {
        const qsizetype equals = entry.indexOf('=');
        if (equals < 0 || entry.left(equals).compare(key, Qt::CaseInsensitive) != 0)
            continue;
        const QString value = plainLine(QString::fromUtf8(entry.mid(equals + 1)), kMaxModelLength);
        if (value.isEmpty())
            return std::nullopt;
        return value;
    }
    return std::nullopt;
}

// The name is what joins a speaker's two kinds of announcement, so both must come out equal here:
// "AB12CD34EF56@Kitchen" with raop set and "Kitchen" without it both give "Kitchen". The result
// can be empty, as for "AB12@", which itemNew() drops.
QString AvahiAirPlayDiscovery::speakerName(const QString& serviceName, bool raop)
{
    QString name = serviceName;
    const qsizetype at = name.indexOf(QLatin1Char('@'));
    if (raop && at > 0) {
        const QString prefix = name.left(at);
        // Just a prefix made of hex digits is taken off, whatever its length. "Office@Home" stays
        // whole because 'O' is no hex digit, and "AB12@Den@Home" becomes "Den@Home", as only the
        // first '@' is looked at.
        const bool hex = std::all_of(prefix.begin(), prefix.end(), [](QChar c) {
            return c.isDigit() || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
        });
        if (hex)
            name = name.mid(at + 1);
    }
    return plainLine(name, kMaxNameLength);
}

// Does nothing while a browse is under way, even one that has reported a failure: fail() leaves
// m_running set, so trying again takes a stop() first.
void AvahiAirPlayDiscovery::start()
{
    if (m_running)
        return;
    m_running = true;
    m_failed = false;
    ++m_generation;
    m_items.clear();
    m_speakers.clear();
    if (!m_bus.isConnected()) {
        const quint64 generation = m_generation;
        // Queued so that failed() is not emitted from inside start(). A stop() before the event
        // loop gets to it raises m_generation, and the report is then dropped.
        QMetaObject::invokeMethod(
            this,
            [this, generation] {
                if (generation == m_generation)
                    fail(QStringLiteral("no system bus"));
            },
            Qt::QueuedConnection);
        return;
    }
    // The host name is a side question: if it can't be read, the browse goes on and failed() is
    // not emitted.
    readHostName();
    prepare(kAirPlayType);
    prepare(kRaopType);
}

void AvahiAirPlayDiscovery::stop()
{
    if (!m_running)
        return;
    m_running = false;
    // Makes the pending answers stale. A ServiceBrowserPrepare answer that arrives after this
    // still frees the browser it names.
    ++m_generation;
    // The arguments must match those given to connect() in watch(), or the signals would stay
    // connected. Free is sent without waiting for an answer, so stop() does not block.
    for (const Browser& browser : m_browsers) {
        for (const QString& member : kBrowserSignals)
            m_bus.disconnect(browser.owner, browser.path, kBrowser, member, this,
                             SLOT(onBrowserSignal(QDBusMessage)));
        m_bus.send(
            QDBusMessage::createMethodCall(browser.owner, browser.path, kBrowser, QStringLiteral("Free")));
    }
    m_browsers.clear();
    m_items.clear();
    m_speakers.clear();
}

// Reports once per browse. Without a daemon both ServiceBrowserPrepare calls fail, yet listeners
// get one failed(). The browse is not stopped, so if just one type fails, the other still delivers
// speakers.
void AvahiAirPlayDiscovery::fail(const QString& reason)
{
    if (m_failed)
        return;
    m_failed = true;
    Q_EMIT failed(reason);
}

// Runs answer for stale replies too, with current false, instead of dropping them here, because
// prepare() has a browser to free in that case. A call that runs out of time arrives as an error
// message. The watcher is a child of this object, so no answer runs once the object is gone.
void AvahiAirPlayDiscovery::call(const QDBusMessage& message, int timeoutMs, Answer answer)
{
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, timeoutMs), this);
    const quint64 generation = m_generation;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, generation, answer = std::move(answer)](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                answer(finished->reply(), generation == m_generation);
            });
}

void AvahiAirPlayDiscovery::prepare(const QString& type)
{
    QDBusMessage message = QDBusMessage::createMethodCall(kService, QStringLiteral("/"), kServer2,
                                                          QStringLiteral("ServiceBrowserPrepare"));
    // The arguments are interface, protocol, type, domain and flags, in the order the daemon
    // expects. The flags must be sent as uint, since D-Bus matches argument types exactly.
    message << kUnspecified << kUnspecified << type << QString() << uint(0);
    call(message, kCallTimeoutMs, [this, type](const QDBusMessage& reply, bool current) {
        if (reply.type() == QDBusMessage::ErrorMessage) {
            if (current)
                fail(reply.errorName() + QStringLiteral(": ") + reply.errorMessage());
            return;
        }
        const QVariantList args = reply.arguments();
        if (args.isEmpty() || args.first().userType() != qMetaTypeId<QDBusObjectPath>()) {
            if (current)
                fail(QStringLiteral("unexpected answer to ServiceBrowserPrepare"));
            return;
        }
        // The reply's sender is the daemon's unique bus name. Later calls and signal matches use
        // it instead of kService, so a restarted daemon is not mistaken for the one that owns this
        // browser.
        Browser browser{type, args.first().value<QDBusObjectPath>().path(), reply.service()};
        if (!current) {
            // Stopped meanwhile: the daemon's browser is not needed any more.
            m_bus.send(QDBusMessage::createMethodCall(browser.owner, browser.path, kBrowser,
                                                      QStringLiteral("Free")));
            return;
        }
        watch(std::move(browser));
    });
}

void AvahiAirPlayDiscovery::watch(Browser browser)
{
    // Signals count only from the daemon that made the browser, and are followed before it starts.
    for (const QString& member : kBrowserSignals)
        m_bus.connect(browser.owner, browser.path, kBrowser, member, this,
                      SLOT(onBrowserSignal(QDBusMessage)));
    const QDBusMessage message =
        QDBusMessage::createMethodCall(browser.owner, browser.path, kBrowser, QStringLiteral("Start"));
    // Listed before the first signal can be handled, as onBrowserSignal() ignores browsers it does
    // not find here.
    m_browsers.push_back(browser);
    call(message, kCallTimeoutMs, [this](const QDBusMessage& reply, bool current) {
        if (current && reply.type() == QDBusMessage::ErrorMessage)
            fail(reply.errorName() + QStringLiteral(": ") + reply.errorMessage());
    });
}

// Both browsers share this slot; path and sender tell which one spoke, and so which type the
// announcement has. A signal still queued when stop() ran finds no browser and is ignored.
void AvahiAirPlayDiscovery::onBrowserSignal(const QDBusMessage& message)
{
    const auto browser = std::find_if(m_browsers.begin(), m_browsers.end(), [&](const Browser& b) {
        return b.path == message.path() && b.owner == message.service();
    });
    if (!m_running || browser == m_browsers.end())
        return;
    const QVariantList args = message.arguments();
    const QString member = message.member();
    if (member == QLatin1String("Failure")) {
        fail(args.isEmpty() ? QString() : args.first().toString());
        return;
    }
    // Publishes even if nothing was found, so listeners learn that the first pass ended with an
    // empty list.
    if (member == QLatin1String("AllForNow")) {
        publish();
        return;
    }
    // The signature stands for six arguments, which the at(0) to at(5) below rely on.
    if (message.signature() != QLatin1String("iisssu"))
        return;
    const Item item{args.at(0).toInt(), args.at(1).toInt(), args.at(2).toString(), browser->type,
                    args.at(4).toString()};
    // This computer's own announcements are left out here, so their later ItemRemove finds no
    // match in m_items and changes nothing.
    if (member == QLatin1String("ItemNew") && !(args.at(5).toUInt() & kOurOwn))
        itemNew(item);
    else if (member == QLatin1String("ItemRemove"))
        itemRemove(item);
}

void AvahiAirPlayDiscovery::itemNew(const Item& item)
{
    if (std::find(m_items.begin(), m_items.end(), item) != m_items.end())
        return;
    // The limit counts announcements, not speakers: one speaker with both types on two interfaces
    // takes four of the 128 places.
    if (m_items.size() >= size_t(kMaxServices)) {
        qCWarning(log::music) << "AirPlay browsing: more than" << kMaxServices
                              << "announcements, the rest ignored";
        return;
    }
    const bool raop = item.type == kRaopType;
    const QString name = speakerName(item.name, raop);
    if (name.isEmpty())
        return;
    // Worked out before the item is stored, as it would otherwise match itself. With both types on
    // two interfaces, four items give one row and two resolve calls, one for each type.
    const bool firstOfKind = std::none_of(m_items.begin(), m_items.end(), [&](const Item& known) {
        return known.type == item.type && speakerName(known.name, raop) == name;
    });
    m_items.push_back(item);
    auto speaker =
        std::find_if(m_speakers.begin(), m_speakers.end(), [&](const Speaker& s) { return s.name == name; });
    if (speaker == m_speakers.end())
        speaker = m_speakers.insert(m_speakers.end(), Speaker{name, std::nullopt, false, false, false});
    (raop ? speaker->hasRaop : speaker->hasAirPlay) = true;
    publish();
    // Each kind's TXT record is read once per speaker; the AirPlay one names the model best.
    if (firstOfKind)
        resolve(item);
}

void AvahiAirPlayDiscovery::itemRemove(const Item& item)
{
    const auto found = std::find(m_items.begin(), m_items.end(), item);
    if (found == m_items.end())
        return;
    m_items.erase(found);
    const bool raop = item.type == kRaopType;
    const QString name = speakerName(item.name, raop);
    const auto speaker =
        std::find_if(m_speakers.begin(), m_speakers.end(), [&](const Speaker& s) { return s.name == name; });
    if (speaker == m_speakers.end())
        return;
    // Both flags are rebuilt from the items that are left, because the same speaker may still be
    // announced elsewhere. If it was on two interfaces and one goes, the row stays; it is erased
    // when neither kind remains.
    speaker->hasAirPlay = speaker->hasRaop = false;
    for (const Item& known : m_items) {
        const bool knownRaop = known.type == kRaopType;
        if (speakerName(known.name, knownRaop) == name)
            (knownRaop ? speaker->hasRaop : speaker->hasAirPlay) = true;
    }
    if (!speaker->hasAirPlay && !speaker->hasRaop)
        m_speakers.erase(speaker);
    publish();
}

// Asks the daemon that owns the browser of this type. If a listener called stop() during the
// publish() just before, m_browsers is empty and no call is made.
void AvahiAirPlayDiscovery::resolve(const Item& item)
{
    const auto browser = std::find_if(m_browsers.begin(), m_browsers.end(),
                                      [&](const Browser& b) { return b.type == item.type; });
    if (browser == m_browsers.end())
        return;
    QDBusMessage message = QDBusMessage::createMethodCall(browser->owner, QStringLiteral("/"), kServer,
                                                          QStringLiteral("ResolveService"));
    message << item.interface << item.protocol << item.name << item.type << item.domain << kUnspecified
            << uint(0);
    const bool raop = item.type == kRaopType;
    // The answer looks the speaker up again by name, since rows can be inserted or erased while
    // the call is pending, and an iterator kept from now would not survive that.
    const QString name = speakerName(item.name, raop);
    call(message, kResolveTimeoutMs, [this, raop, name](const QDBusMessage& reply, bool current) {
        const QVariantList args = reply.arguments();
        // A speaker that does not answer keeps its row without a model.
        if (!current || reply.type() != QDBusMessage::ReplyMessage || args.size() < 10 ||
            args.at(9).userType() != qMetaTypeId<QDBusArgument>())
            return;
        const QDBusArgument argument = args.at(9).value<QDBusArgument>();
        if (argument.currentSignature() != QLatin1String("aay"))
            return;
        const auto txt = qdbus_cast<QList<QByteArray>>(argument);
        const auto model = txtValue(txt, raop ? QByteArrayLiteral("am") : QByteArrayLiteral("model"));
        const auto speaker = std::find_if(m_speakers.begin(), m_speakers.end(),
                                          [&](const Speaker& s) { return s.name == name; });
        // Makes the result independent of which answer comes first: an AirPlay model replaces a
        // RAOP one, while a RAOP model arriving second is dropped. An answer without a model
        // leaves the row as it was.
        if (!model || speaker == m_speakers.end() || (raop && speaker->modelFromAirPlay))
            return;
        speaker->model = model;
        speaker->modelFromAirPlay = !raop;
        publish();
    });
}

void AvahiAirPlayDiscovery::readHostName()
{
    const QDBusMessage message =
        QDBusMessage::createMethodCall(kService, QStringLiteral("/"), kServer, QStringLiteral("GetHostName"));
    call(message, kCallTimeoutMs, [this](const QDBusMessage& reply, bool current) {
        const QVariantList args = reply.arguments();
        if (!current || reply.type() != QDBusMessage::ReplyMessage || args.isEmpty() ||
            args.first().userType() != QMetaType::QString)
            return;
        const QString name = plainLine(args.first().toString(), kMaxNameLength);
        if (!name.isEmpty())
            Q_EMIT localHostName(name);
    });
}

// Sends the complete list each time, so a listener replaces what it had. Speakers known only
// through AirPlay are included, with the last field false.
void AvahiAirPlayDiscovery::publish()
{
    std::vector<AirPlayService> services;
    services.reserve(m_speakers.size());
    for (const Speaker& speaker : m_speakers)
        services.push_back(AirPlayService{speaker.name, speaker.model, speaker.hasRaop});
    Q_EMIT results(services);
}

} // namespace lumrik
