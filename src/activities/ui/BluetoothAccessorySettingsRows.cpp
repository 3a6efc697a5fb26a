/*
 * Builds three settings rows and keeps the last two in step with the first. The main switch stores
 * its value and then has the monitor apply the access; the other two only store theirs. Each store
 * ends in updateEnabled, which also runs from the observer when something it read changes. Showing
 * the rows or returning to the program calls applyAccess again, so a change made outside the
 * program is picked up.
 */
#include "activities/ui/BluetoothAccessorySettingsRows.h"

#include "activities/BluetoothAccessoryMonitor.h"
#include "platform/DesktopSettingsPanes.h"
#include "platform/UserDefaults.h"
#include "settings/ui/PermissionGatedSwitch.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsToggleRow.h"

#include <QGuiApplication>
#include <QVBoxLayout>

namespace lumrik {

namespace {

const QColor kBlue(0, 122, 255);
const QColor kGray(142, 142, 147);
const QColor kGreen(52, 199, 89);

} // namespace

BluetoothAccessorySettingsRows::BluetoothAccessorySettingsRows(BluetoothAccessoryMonitor& monitor,
                                                               UserDefaults& defaults, QWidget* parent)
    : QWidget(parent), m_monitor(monitor), m_defaults(defaults)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The returned getter holds the setting and the defaults by reference. That works because the
    // settings passed in are static members and so outlive the rows; a local setting would be left
    // dangling.
    const auto setting = [&defaults](const BluetoothAccessorySetting& s) {
        return [&defaults, &s] { return s.isOn(defaults); };
    };
    // Makes a setter that writes the value and then refreshes the dependent rows at once. It also
    // keeps the setting by reference.
    const auto store = [this, &defaults](const BluetoothAccessorySetting& s) {
        return [this, &defaults, &s](bool on) {
            defaults.set(QString::fromLatin1(s.key), on);
            updateEnabled();
        };
    };

    PermissionGatedSwitch::Content content;
    content.icon = QStringLiteral("airpods.pro");
    content.color = kBlue;
    content.title = tr("AirPods & Bluetooth");
    content.subtitle = tr("Shows headphones and speakers in the notch as they connect, with battery levels");
    content.waitingSubtitle = [] { return tr("Bluetooth is not available to Lumrik"); };
    // Linux never asks: the Bluetooth service is there (granted) or its state is not known.
    content.gate = [this, &defaults] {
        PermissionGate gate;
        // What the user wants and what the system allows stay apart: the switch can be wanted
        // while the state is unknown.
        gate.wanted = BluetoothAccessorySetting::connectBanners.isOn(defaults);
        gate.state = m_monitor.access() == BluetoothAccessState::Allowed ? PermissionState::granted
                                                                         : PermissionState::unknown;
        return gate;
    };
    // The value is stored first, so the defaults already hold it when the monitor applies the
    // access. The lambda keeps its own copy of store, which is a local of the constructor.
    content.setWanted = [this, store](bool on) {
        store(BluetoothAccessorySetting::connectBanners)(on);
        m_monitor.applyAccess();
    };
    content.prompt.icon = QStringLiteral("lock.shield");
    content.prompt.color = kBlue;
    content.prompt.askTitle = tr("Allow Bluetooth to show your devices");
    content.prompt.askMessage = tr("Lumrik only notices audio devices connecting and reads their name and "
                                   "battery. Nothing is paired or connected.");
    content.prompt.settingsTitle = content.prompt.askTitle;
    content.prompt.settingsMessage =
        tr("Bluetooth is off or missing. Turn it on in your computer's Bluetooth "
           "settings, and your devices show as they connect.");
    content.prompt.promise = tr("Nothing leaves your computer.");
    content.prompt.askButton = tr("Continue");
    // The button gets its text only where a command for the desktop's Bluetooth settings is known;
    // elsewhere the field keeps its default.
    if (!DesktopSettingsPanes::command(DesktopPane::Bluetooth).isEmpty())
        content.prompt.settingsButton = tr("Open Settings");
    content.ask = [this] { m_monitor.applyAccess(); };
    content.openSettings = [] { DesktopSettingsPanes::open(DesktopPane::Bluetooth); };
    content.journeyName = QStringLiteral("bluetoothAccessories");
    // The content is moved away here, so everything in it must be set before this line.
    m_main = new PermissionGatedSwitch(std::move(content), this);
    layout->addWidget(m_main);

    layout->addWidget(new SettingsDivider(PermissionGatedSwitch::kDividerInset, this));
    m_disconnections = new SettingsToggleRow(QStringLiteral("minus.circle"), kGray, tr("Disconnections"),
                                             tr("Shows briefly in the notch when one disconnects"),
                                             setting(BluetoothAccessorySetting::disconnectBanners),
                                             store(BluetoothAccessorySetting::disconnectBanners), this);
    layout->addWidget(m_disconnections);
    layout->addWidget(new SettingsDivider(PermissionGatedSwitch::kDividerInset, this));
    m_caseOpen = new SettingsToggleRow(
        QStringLiteral("airpods.chargingcase.fill"), kGreen, tr("Show battery when the case opens"),
        tr("Your AirPods or Beats, when you open the case right next to this computer"),
        setting(BluetoothAccessorySetting::caseOpenBattery),
        store(BluetoothAccessorySetting::caseOpenBattery), this);
    layout->addWidget(m_caseOpen);
    // Begun after both dependent rows exist, so that updateEnabled finds them.
    m_observer.follow([this] { updateEnabled(); });
    // Coming back to the program (after turning Bluetooth on, say) reads the access again.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            m_monitor.applyAccess();
    });
}

BluetoothAccessorySettingsRows::~BluetoothAccessorySettingsRows() = default;

void BluetoothAccessorySettingsRows::updateEnabled()
{
    // The access is read first: the observation follows whatever is read.
    const bool refused = m_monitor.access() == BluetoothAccessState::Denied;
    // Only a denied access counts as refused. While the state is merely not known, the rows stay
    // usable as long as the main switch is on.
    const bool enabled = !refused && BluetoothAccessorySetting::connectBanners.isOn(m_defaults);
    for (QWidget* row : {static_cast<QWidget*>(m_disconnections), static_cast<QWidget*>(m_caseOpen)}) {
        // Both pointers are null until the constructor has made the rows, and a setter of an
        // earlier row can already lead here.
        if (!row)
            continue;
        row->setEnabled(enabled);
    }
}

void BluetoothAccessorySettingsRows::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Bluetooth may have changed while the rows were hidden, so the access is applied on each
    // showing.
    m_monitor.applyAccess();
}

} // namespace lumrik
