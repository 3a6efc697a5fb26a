#include "lockscreen/ui/LockScreenSettingsContent.h"

#include "lockscreen/FaceCameraWatch.h"
#include "lockscreen/FaceEnrollmentScan.h"
#include "lockscreen/FaceUnlockSettingsTexts.h"
#include "lockscreen/FaceUnlockVault.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "settings/SettingsManager.h"
#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsColors.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsMenuPicker.h"
#include "settings/ui/SettingsPlaceLog.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsToggleRow.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumrik {

namespace {

constexpr int kDividerInset = 56;
constexpr int kBlockSpacing = 22;

// The camera a stored choice stands for: the same id, else the same model, else the stored device itself.
std::optional<FaceCameraDevice> resolvedCamera(const FaceCameraPreference& preference,
                                               const std::vector<FaceCameraDevice>& cameras)
{
    if (!preference.device)
        return std::nullopt;
    for (const auto& camera : cameras)
        if (camera.id == preference.device->id)
            return camera;
    if (!preference.device->model.isEmpty())
        for (const auto& camera : cameras)
            if (camera.model == preference.device->model)
                return camera;
    return FaceCameraDevice{preference.device->id, preference.device->model, preference.device->name,
                            FaceCameraKind::external};
}

} // namespace

LockScreenSettingsContent::LockScreenSettingsContent(Services services, QWidget* parent)
    : QWidget(parent), m_services(std::move(services))
{
    setObjectName(QStringLiteral("lockScreenSettings"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kBlockSpacing);

    // The lock screen of this desktop belongs to its locker: nothing of Lumrik shows above it.
    auto* lockScreen = new SettingsGroup(
        std::nullopt, tr("Your desktop’s lock screen shows nothing of other programs, so these stay off."),
        this);
    auto* notch =
        new SettingsRow(QStringLiteral("lock.fill"), SettingsColors::indigo, tr("Show on lock screen"),
                        tr("Not available: nothing can be drawn above this desktop’s lock screen"), nullptr);
    notch->setEnabled(false);
    lockScreen->addRow(notch);
    lockScreen->addRow(new SettingsDivider(kDividerInset));
    auto* music = new SettingsRow(QStringLiteral("play.fill"), SettingsColors::pink,
                                  tr("Music controls on lock screen"),
                                  tr("Your desktop’s lock screen shows the player’s own controls"), nullptr);
    music->setEnabled(false);
    lockScreen->addRow(music);
    layout->addWidget(lockScreen);

    m_faceGroup = new SettingsGroup(tr("Face Unlock"),
                                    FaceUnlockSettingsTexts::explanation(m_services.doubleTapWorks), this);
    layout->addWidget(m_faceGroup);
    layout->addStretch(1);
    rebuildFaceGroup();

    if (m_services.cameraWatch)
        connect(m_services.cameraWatch, &FaceCameraWatch::changed, this, &LockScreenSettingsContent::refresh);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive && isVisible())
            refresh();
    });
    refresh();
}

void LockScreenSettingsContent::refresh()
{
    if (!m_services.read)
        return;
    const quint64 read = ++m_reads;
    QPointer<LockScreenSettingsContent> self(this);
    m_services.read(this, [self, read](const Snapshot& snapshot) {
        // Only the newest read is shown.
        if (self && read == self->m_reads)
            self->apply(snapshot);
    });
}

void LockScreenSettingsContent::apply(const Snapshot& snapshot)
{
    // The group is built for a build with face unlock at first; it changes only when that is not so.
    const bool groupChanges = (m_switchRow != nullptr) != snapshot.setup.isAvailableInThisBuild;
    qCDebug(log::settings).noquote() << QStringLiteral("Lock Screen page read face unlock's set-up (%1)")
                                            .arg(snapshot.setup.keyringAsked
                                                     ? QStringLiteral("the keyring asked")
                                                     : QStringLiteral("no keyring asked"));
    m_snapshot = snapshot;
    m_hasSnapshot = true;
    if (groupChanges)
        rebuildFaceGroup();
    if (!m_switchRow)
        return;
    // The face buttons.
    for (QPushButton* b : faceButtons()) {
        b->setProperty("lumrikGone", true);
        b->hide();
        b->deleteLater();
    }
    auto* buttons = m_faceButtons->layout();
    const bool cameraAllowed = snapshot.setup.cameraAllowed();
    const auto& status = snapshot.setup.cameraStatus;
    const bool faceSaved = snapshot.setup.hasFace || snapshot.setup.faceOutdated;
    const bool canRun = snapshot.setup.modelProblem.isEmpty();
    if (faceSaved) {
        auto* remove = SettingsButtonStyle::make(tr("Delete"), SettingsButtonStyle::Kind::Destructive);
        remove->setObjectName(QStringLiteral("faceDelete"));
        connect(remove, &QPushButton::clicked, this, [this] {
            if (m_services.deleteFace)
                m_services.deleteFace(this, [this] { refresh(); });
        });
        logPlaceForJourneys(remove, QStringLiteral("faceDelete"));
        buttons->addWidget(remove);
    }
    QPushButton* setUp = nullptr;
    if (status && status->kind == FaceUnlockCameraStatus::Kind::needsEnrollment) {
        setUp = SettingsButtonStyle::make(tr("Set Up for This Camera…"), SettingsButtonStyle::Kind::Primary);
        setUp->setEnabled(cameraAllowed && canRun);
    } else {
        setUp = SettingsButtonStyle::make(faceSaved ? tr("Set Up Again") : tr("Set Up…"),
                                          snapshot.setup.hasFace ? SettingsButtonStyle::Kind::Secondary
                                                                 : SettingsButtonStyle::Kind::Primary);
        setUp->setEnabled(cameraAllowed && canRun &&
                          !(status && status->kind == FaceUnlockCameraStatus::Kind::unavailable));
    }
    setUp->setObjectName(QStringLiteral("faceSetUp"));
    connect(setUp, &QPushButton::clicked, this, [this] { openSheet(FaceEnrollmentSheet::Step::scan); });
    logPlaceForJourneys(setUp, QStringLiteral("faceSetUp"));
    buttons->addWidget(setUp);
    rebuildCameraPicker();
    m_applied.set(m_applied.peek() + 1);
}

void LockScreenSettingsContent::showTexts()
{
    if (!m_switchRow || !m_hasSnapshot)
        return;
    const FaceUnlockSettingsTexts::Settings texts{m_services.settings->faceUnlockEnabled.get(),
                                                  m_services.settings->faceUnlockStartsOnReturn.get(),
                                                  m_services.doubleTapWorks};
    m_switchRow->setSubtitle(FaceUnlockSettingsTexts::statusLine(m_snapshot.setup, texts));
    m_switchRow->setEnabled(needsPermission().has_value());
    m_faceRow->setSubtitle(
        FaceUnlockSettingsTexts::faceSubtitle(m_snapshot.setup, m_snapshot.enrolledCameras));
    m_cameraRow->setSubtitle(FaceUnlockSettingsTexts::cameraSubtitle(m_snapshot.setup, texts));
}

std::optional<bool> LockScreenSettingsContent::needsPermission() const
{
    if (!m_hasSnapshot)
        return std::nullopt;
    const FaceUnlockSetup& setup = m_snapshot.setup;
    // The keyring was not asked for the face (face unlock was off and no keyring ran): whether one is saved
    // is told by the allow step, which asks it.
    if (!setup.keyringAsked && setup.isAvailableInThisBuild && setup.modelProblem.isEmpty())
        return true;
    return setup.needsPermission();
}

void LockScreenSettingsContent::rebuildFaceGroup()
{
    while (m_faceGroup->rowCount() > 0)
        delete m_faceGroup->row(0);
    m_switchRow = nullptr;
    m_faceRow = nullptr;
    m_cameraRow = nullptr;
    m_picker = nullptr;
    if (m_hasSnapshot && !m_snapshot.setup.isAvailableInThisBuild) {
        m_faceGroup->setFooter(std::nullopt);
        m_faceGroup->addRow(new SettingsRow(QStringLiteral("faceid"), SettingsColors::teal, tr("Face Unlock"),
                                            QString(), nullptr));
        return;
    }
    m_faceGroup->setFooter(FaceUnlockSettingsTexts::explanation(m_services.doubleTapWorks));
    auto* settings = m_services.settings;
    m_switchRow = new SettingsToggleRow(
        QStringLiteral("faceid"), SettingsColors::teal, tr("Face Unlock"), QString(),
        [this, settings] {
            (void)m_applied.get();
            return settings->faceUnlockEnabled.get() && needsPermission().has_value();
        },
        [this, settings](bool on) {
            if (!on) {
                settings->faceUnlockEnabled.set(false);
                return;
            }
            const auto missing = needsPermission();
            if (!missing)
                return;
            if (*missing)
                openSheet(FaceEnrollmentSheet::Step::allow);
            else
                settings->faceUnlockEnabled.set(true);
        });
    m_switchRow->setObjectName(QStringLiteral("faceUnlockSwitch"));
    logPlaceForJourneys(m_switchRow->toggle(), QStringLiteral("faceUnlockEnabled"));
    m_faceGroup->addRow(m_switchRow);
    m_faceGroup->addRow(new SettingsDivider(kDividerInset));
    auto* onReturn = new SettingsToggleRow(
        QStringLiteral("faceid"), SettingsColors::teal, tr("Start automatically when you return"),
        tr("Moving the pointer, pressing a key or waking the display starts a quick scan"),
        [settings] { return settings->faceUnlockStartsOnReturn.get(); },
        [settings](bool on) { settings->faceUnlockStartsOnReturn.set(on); });
    m_faceGroup->addRow(onReturn);
    m_faceGroup->addRow(new SettingsDivider(kDividerInset));
    m_faceButtons = settingsControlStack({});
    m_faceRow = new SettingsRow(QStringLiteral("faceid"), SettingsColors::teal, tr("Your face"), QString(),
                                m_faceButtons);
    m_faceRow->setObjectName(QStringLiteral("faceRow"));
    m_faceGroup->addRow(m_faceRow);
    m_faceGroup->addRow(new SettingsDivider(kDividerInset));
    m_cameraRow = new SettingsRow(QStringLiteral("video.fill"), SettingsColors::green, tr("Camera"),
                                  QString(), settingsControlStack({}));
    m_cameraRow->setObjectName(QStringLiteral("cameraRow"));
    m_faceGroup->addRow(m_cameraRow);
    // The lines follow the settings they read and each new snapshot.
    m_observer.follow([this] {
        (void)m_applied.get();
        showTexts();
    });
}

void LockScreenSettingsContent::rebuildCameraPicker()
{
    auto* stack = m_cameraRow->control();
    if (m_picker) {
        m_picker->deleteLater();
        m_picker = nullptr;
    }
    if (!m_snapshot.setup.cameraAllowed())
        return;
    auto* settings = m_services.settings;
    const auto cameras = m_snapshot.cameras;
    m_picker = new SettingsMenuPicker(
        tr("Camera"),
        [settings, cameras] {
            const auto resolved = resolvedCamera(settings->faceUnlockCamera.get(), cameras);
            return resolved ? QVariant(resolved->id) : QVariant(QString());
        },
        [settings, cameras](const QVariant& value) {
            const QString id = value.toString();
            if (id.isEmpty()) {
                settings->faceUnlockCamera.set(FaceCameraPreference::automatic());
                return;
            }
            for (const auto& camera : cameras)
                if (camera.id == id) {
                    settings->faceUnlockCamera.set(
                        FaceCameraPreference::forDevice(camera.id, camera.model, camera.name));
                    return;
                }
            // The entry of a camera that is not connected changes nothing.
        });
    m_picker->addOption(m_snapshot.automaticCameraName
                            ? tr("Automatic (%1)").arg(*m_snapshot.automaticCameraName)
                            : tr("Automatic"),
                        QString());
    if (!cameras.empty())
        m_picker->addDivider();
    for (const auto& camera : cameras)
        m_picker->addOption(camera.name, camera.id);
    const auto stored = settings->faceUnlockCamera.get();
    const auto resolved = resolvedCamera(stored, cameras);
    const bool missing =
        resolved && std::none_of(cameras.begin(), cameras.end(),
                                 [&](const FaceCameraDevice& c) { return c.id == resolved->id; });
    if (missing)
        m_picker->addOption(tr("%1 (not connected)").arg(stored.device->name), stored.device->id);
    m_picker->setObjectName(QStringLiteral("faceCameraPicker"));
    stack->layout()->addWidget(m_picker);
}

QList<QPushButton*> LockScreenSettingsContent::faceButtons() const
{
    QList<QPushButton*> list;
    if (!m_faceButtons)
        return list;
    for (QPushButton* b : m_faceButtons->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (!b->property("lumrikGone").toBool())
            list.append(b);
    return list;
}

QStringList LockScreenSettingsContent::cameraEntries() const
{
    QStringList entries;
    if (!m_picker)
        return entries;
    for (int i = 0; i < m_picker->count(); ++i)
        if (!m_picker->itemText(i).isEmpty())
            entries << m_picker->itemText(i);
    return entries;
}

FaceEnrollmentSheet* LockScreenSettingsContent::openSheet(FaceEnrollmentSheet::Step step)
{
    if (m_sheet)
        return m_sheet;
    m_sheet = new FaceEnrollmentSheet(step, m_services.sheet, window());
    m_sheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_sheet, &QDialog::finished, this, [this] { refresh(); });
    m_sheet->open();
    return m_sheet;
}

} // namespace lumrik
