#include "platform/linux/ConfigLineShortcut.h"

#include "platform/Log.h"
#include "platform/linux/DesktopKeyNames.h"
#include "platform/linux/SwayTopPanels.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <utility>

namespace lumrik {

namespace {

constexpr quint32 kSubscribe = 2;
constexpr quint32 kGetConfig = 9;
constexpr quint32 kWorkspaceEvent = 0x80000000u;

// One name for each modifier sway knows by two ("Mod4" and "Super", "Mod1" and "Alt"...); empty for a word
// that names none.
QString modifierName(const QString& word)
{
    const QString name = word.toLower();
    if (name == QLatin1String("super"))
        return QStringLiteral("mod4");
    if (name == QLatin1String("alt"))
        return QStringLiteral("mod1");
    if (name == QLatin1String("control"))
        return QStringLiteral("ctrl");
    if (name == QLatin1String("caps"))
        return QStringLiteral("lock");
    for (const char* known : {"mod1", "mod2", "mod3", "mod4", "mod5", "ctrl", "shift", "lock"}) {
        if (name == QLatin1String(known))
            return name;
    }
    return {};
}

// A key combination in one spelling: its modifiers in order, then the key ("ctrl+mod4+n"); empty when it is
// none sway reads.
QString normalKeys(const QString& keys)
{
    QStringList parts = keys.split(QLatin1Char('+'));
    const QString key = parts.takeLast().toLower();
    if (key.isEmpty())
        return {};
    QStringList modifiers;
    for (const QString& part : std::as_const(parts)) {
        const QString name = modifierName(part);
        if (name.isEmpty())
            return {};
        if (!modifiers.contains(name))
            modifiers << name;
    }
    modifiers.sort();
    modifiers << key;
    return modifiers.join(QLatin1Char('+'));
}

// The configuration's lines as sway reads them: continued lines joined, comments left out, each line of a
// block led by the block's head ("mode \"resize\" bindsym ...", "bindsym ..." inside "bindsym {").
QStringList effectiveLines(const QString& config)
{
    QStringList lines;
    QStringList heads;
    QString pending;
    for (const QString& raw : config.split(QLatin1Char('\n'))) {
        QString line = pending + raw.trimmed();
        pending.clear();
        if (line.endsWith(QLatin1Char('\\'))) {
            line.chop(1);
            pending = line + QLatin1Char(' ');
            continue;
        }
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line == QLatin1String("}")) {
            if (!heads.isEmpty())
                heads.removeLast();
            continue;
        }
        if (line.endsWith(QLatin1Char('{'))) {
            heads << line.chopped(1).trimmed();
            continue;
        }
        heads << line;
        lines << heads.join(QLatin1Char(' '));
        heads.removeLast();
    }
    return lines;
}

// The first word of text and what follows it, at blanks.
std::pair<QString, QString> firstWord(const QString& text)
{
    const QString trimmed = text.trimmed();
    const auto blank = std::find_if(trimmed.begin(), trimmed.end(), [](QChar c) { return c.isSpace(); });
    const qsizetype at = blank - trimmed.begin();
    return {trimmed.left(at), trimmed.mid(at).trimmed()};
}

// Whether a binding's command runs command, or this program with option.
bool runs(const QString& bound, const QString& command, const QString& option)
{
    auto [verb, rest] = firstWord(bound);
    if (verb != QLatin1String("exec") && verb != QLatin1String("exec_always"))
        return false;
    if (rest.startsWith(QLatin1String("--no-startup-id")))
        rest = firstWord(rest).second;
    // What follows the first command is another.
    if (const qsizetype end = rest.indexOf(QLatin1Char(';')); end >= 0)
        rest.truncate(end);
    rest = rest.simplified();
    if (rest == command.simplified())
        return true;
    const QStringList words = rest.split(QLatin1Char(' '));
    QString program = words.constFirst();
    if (program.size() > 1 &&
        (program.startsWith(QLatin1Char('\'')) || program.startsWith(QLatin1Char('"'))) &&
        program.endsWith(program.front()))
        program = program.mid(1, program.size() - 2);
    return QFileInfo(program).fileName() == QLatin1String("lumrik") && words.size() == 2 &&
           words.at(1) == option;
}

} // namespace

ConfigLineShortcut::ConfigLineShortcut(Way way, Action action, QString command, QString swaySocket,
                                       QObject* parent)
    : DesktopShortcut(parent), m_way(way), m_action(std::move(action)), m_command(std::move(command)),
      m_socketPath(way == Way::SwayLine ? std::move(swaySocket) : QString())
{
    // Without its socket, sway cannot tell whether its configuration holds the line.
    if (m_way == Way::SwayLine && m_socketPath.isEmpty())
        m_status = Status::Unavailable;
    connect(&m_sway, &QLocalSocket::connected, this, [this] {
        m_sway.write(SwayTopPanels::message(kSubscribe, R"(["workspace"])"));
        ask();
    });
    connect(&m_sway, &QLocalSocket::readyRead, this, &ConfigLineShortcut::read);
    connect(&m_sway, &QLocalSocket::errorOccurred, this, [this] {
        if (!m_keys)
            return;
        qCDebug(log::app).noquote() << QStringLiteral("sway's configuration cannot be read (%1)")
                                           .arg(log::escaped(m_sway.errorString()));
        m_sway.abort();
        m_buffer.clear();
        setStatus(Status::Unavailable);
    });
}

QString ConfigLineShortcut::lineToAdd(int keyCode, quint32 modifiers) const
{
    if (m_way != Way::SwayLine)
        return m_command;
    const std::optional<QString> keys = DesktopKeyNames::swayCombination(keyCode, modifiers);
    return keys ? QStringLiteral("bindsym %1 exec %2").arg(*keys, m_command) : QString();
}

void ConfigLineShortcut::hold(int keyCode, quint32 modifiers)
{
    if (m_socketPath.isEmpty())
        return;
    const std::optional<QString> keys = DesktopKeyNames::swayCombination(keyCode, modifiers);
    if (!keys) {
        letGo();
        return;
    }
    m_keys = keys;
    if (m_sway.state() == QLocalSocket::ConnectedState)
        ask();
    else if (m_sway.state() == QLocalSocket::UnconnectedState)
        m_sway.connectToServer(m_socketPath);
}

void ConfigLineShortcut::letGo()
{
    if (m_socketPath.isEmpty())
        return;
    m_keys.reset();
    m_sway.abort();
    m_buffer.clear();
    setStatus(Status::Off);
}

void ConfigLineShortcut::ask()
{
    if (m_keys && m_sway.state() == QLocalSocket::ConnectedState)
        m_sway.write(SwayTopPanels::message(kGetConfig));
}

void ConfigLineShortcut::read()
{
    m_buffer.append(m_sway.readAll());
    bool broken = false;
    while (auto reply = SwayTopPanels::takeMessage(m_buffer, broken)) {
        const QJsonObject payload = QJsonDocument::fromJson(reply->payload).object();
        if (reply->type == kWorkspaceEvent) {
            if (payload.value(QLatin1String("change")).toString() == QLatin1String("reload"))
                ask();
        } else if (reply->type == kGetConfig && m_keys) {
            const bool bound =
                binds(payload.value(QLatin1String("config")).toString(), *m_keys, m_command, m_action.option);
            if (bound != (m_status == Status::Held) || m_status == Status::Unavailable || !m_answered)
                qCDebug(log::app).noquote()
                    << QStringLiteral("sway's configuration %1 the %2 shortcut (%3)")
                           .arg(bound ? QStringLiteral("binds") : QStringLiteral("does not bind"),
                                m_action.id, *m_keys);
            m_answered = true;
            setStatus(bound ? Status::Held : Status::Off);
        }
    }
    if (broken) {
        m_buffer.clear();
        m_sway.abort();
        setStatus(Status::Unavailable);
    }
}

bool ConfigLineShortcut::binds(const QString& config, const QString& keys, const QString& command,
                               const QString& option)
{
    const QString wanted = normalKeys(keys);
    if (wanted.isEmpty())
        return false;
    // Variables, the longest name first where one begins another ($mod and $mod2), as sway replaces them.
    QList<std::pair<QString, QString>> variables;
    const auto replaced = [&variables](QString line) {
        for (const auto& [name, value] : std::as_const(variables))
            line.replace(name, value);
        return line;
    };
    for (const QString& line : effectiveLines(config)) {
        const auto [verb, rest] = firstWord(line);
        if (verb == QLatin1String("set")) {
            const auto [name, value] = firstWord(rest);
            if (name.size() > 1 && name.startsWith(QLatin1Char('$'))) {
                variables.removeIf([&name](const auto& known) { return known.first == name; });
                variables.append({name, replaced(value)});
                std::stable_sort(variables.begin(), variables.end(), [](const auto& a, const auto& b) {
                    return a.first.size() > b.first.size();
                });
            }
            continue;
        }
        if (verb != QLatin1String("bindsym"))
            continue;
        // Its flags (--to-code, --release...) first.
        std::pair<QString, QString> binding = firstWord(replaced(rest));
        while (binding.first.startsWith(QLatin1String("--")))
            binding = firstWord(binding.second);
        if (normalKeys(binding.first) == wanted && runs(binding.second, command, option))
            return true;
    }
    return false;
}

void ConfigLineShortcut::setStatus(Status status)
{
    if (m_status == status)
        return;
    m_status = status;
    Q_EMIT statusChanged();
}

} // namespace lumrik
