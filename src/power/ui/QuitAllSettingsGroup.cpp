/*
 * Builds the Quit All & Sleep card: an on/off row that stays and a block of rows that fill makes
 * anew when the setting, the kept-open list or the running apps change. A timer reads the running
 * apps while the card is shown. An app added to or removed from the list moves in or out on a
 * spring; the state of such a move lives in m_arriving and m_leaving, not in the widgets, so a
 * refill in mid-move can make the rows again. That state must be set before the list is written,
 * because writing it brings the refill.
 */
#include "power/ui/QuitAllSettingsGroup.h"

#include "common/Spring.h"
#include "common/ui/NotchSymbol.h"
#include "platform/DesktopAccessibility.h"
#include "platform/DesktopEntries.h"
#include "power/QuitAllService.h"
#include "settings/SettingsManager.h"
#include "settings/ShortcutConflict.h"
#include "settings/ui/DesktopShortcutRows.h"
#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsColors.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsMenuPicker.h"
#include "settings/ui/SettingsPlaceLog.h"
#include "settings/ui/SettingsRebuiltBlock.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsStyle.h"
#include "settings/ui/SettingsToggleRow.h"
#include "settings/ui/ShortcutKeysRow.h"

#include <QCollator>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QIcon>
#include <QLayoutItem>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace lumrik {

namespace {

// The spring the kept-open list changes on.
constexpr Spring kListSpring{0.25, 0.85, 0};

// These prefixes plus the app's id name the rows, which is how removeFromKeepOpen and the opacity
// getters find them after a refill.
const QString kKeptRowPrefix = QStringLiteral("quitAllKept:");
const QString kLeavingRowPrefix = QStringLiteral("quitAllLeaving:");

// A removed app's row as it was, fading out as it closes up; it takes no clicks.
class LeavingRow final : public QWidget {
public:
    LeavingRow(const QPixmap& picture, const QString& id) : m_picture(picture)
    {
        setObjectName(kLeavingRowPrefix + id);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setProgress(0);
    }

    double opacity() const { return m_opacity; }
    // Turns progress into what is left: at 0.25, 0.75 is left, so a 44 px row becomes 33 px high
    // at opacity 0.75. Progress past 1 is held at nothing left.
    void setProgress(double progress)
    {
        const double left = std::clamp(1 - progress, 0.0, 1.0);
        m_opacity = left;
        // The picture's height is in device pixels: 88 at a ratio of 2 is 44 px in the layout.
        const double full = m_picture.height() / m_picture.devicePixelRatio();
        setFixedHeight(static_cast<int>(std::lround(full * left)));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setOpacity(m_opacity);
        painter.drawPixmap(0, 0, m_picture);
    }

private:
    QPixmap m_picture;
    double m_opacity = 1;
};

// An added app's row with its divider, opening from nothing to their height as the rows below make room.
// Its rows stand at their own heights from its top; what it has not opened to yet is cut off.
class ArrivingRows final : public QWidget {
public:
    // Takes over the rows in order, top to bottom, without a layout: a layout would squeeze them
    // while the height is small, whereas resizeEvent gives them their own heights.
    explicit ArrivingRows(std::initializer_list<QWidget*> rows) : m_rows(rows)
    {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        for (QWidget* row : m_rows)
            row->setParent(this);
    }

    // Only stores the share and reports a new size hint; the layout around it then resizes it and
    // so moves the rows below.
    void setProgress(double progress)
    {
        m_progress = std::clamp(progress, 0.0, 1.0);
        updateGeometry();
    }
    // The height is the opened share of the full one: 45 px at 0.4 gives 18. With a fixed vertical
    // policy and the same minimum, the layout takes just that.
    QSize sizeHint() const override
    {
        return {fullSize().width(), static_cast<int>(std::lround(fullSize().height() * m_progress))};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // Stacks the rows from the top at full height; the widget's own lower edge clips what does not
    // fit yet.
    void resizeEvent(QResizeEvent*) override
    {
        int y = 0;
        for (QWidget* row : m_rows) {
            const int height = heightOf(row, width());
            row->setGeometry(0, y, width(), height);
            y += height;
        }
    }

private:
    // The height a layout gives row at width: its hint within its bounds.
    static int heightOf(QWidget* row, int width)
    {
        const QWidgetItem item(row);
        return item.hasHeightForWidth() ? item.heightForWidth(width) : item.sizeHint().height();
    }
    // The widest row gives the width and the sum of the heights the height, measured at the
    // present width since a wrapping text is higher when narrow.
    QSize fullSize() const
    {
        QSize size(0, 0);
        for (QWidget* row : m_rows)
            size = QSize(std::max(size.width(), QWidgetItem(row).sizeHint().width()),
                         size.height() + heightOf(row, width()));
        return size;
    }

    std::vector<QWidget*> m_rows;
    double m_progress = 0;
};

} // namespace

QuitAllSettingsGroup::QuitAllSettingsGroup(SettingsManager& settings, QuitAllService& service,
                                           ShortcutConflictInputs::Reader switcherShortcut,
                                           DesktopShortcut* desktop, QWidget* parent)
    : QWidget(parent), m_settings(settings), m_service(service),
      m_switcherShortcut(std::move(switcherShortcut)), m_desktop(desktop)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_group = new SettingsGroup(
        tr("Quit All & Sleep"),
        tr("Apps are asked to quit as with their close button: one asking to save keeps the computer awake "
           "until you answer, and nothing is ever force-quit. Close the banner to stay awake. The file "
           "manager "
           "and Lumrik always stay open."),
        this);
    layout->addWidget(m_group);
    auto* enabled = new SettingsToggleRow(
        QStringLiteral("moon.zzz.fill"), SettingsColors::indigo, tr("Quit All & Sleep"),
        tr("Quit every open app with one shortcut, then put the computer to sleep"),
        [this] { return m_settings.quitAllEnabled(); },
        [this](bool on) { m_settings.quitAllEnabled.set(on); });
    logPlaceForJourneys(enabled->toggle(), QStringLiteral("quitAllEnabled"));
    m_group->addRow(enabled);
    // The second function names the settings whose change makes the rows again. The action after
    // quitting is left out: its row is updated in place by m_afterObserver.
    m_rows = new SettingsRebuiltBlock([this](QVBoxLayout* rows) { fill(rows); },
                                      [this] {
                                          (void)m_settings.quitAllEnabled();
                                          (void)m_settings.quitAllKeepOpen();
                                      },
                                      m_group);
    m_group->addRow(m_rows);
    m_refresh.setInterval(kRefreshMs);
    connect(&m_refresh, &QTimer::timeout, this, &QuitAllSettingsGroup::refreshRunningApps);
}

// Takes the action as a number; one that matches no case gets the text of Nothing.
QString QuitAllSettingsGroup::afterActionSubtitle(int action)
{
    switch (static_cast<QuitAllAfterAction>(action)) {
    case QuitAllAfterAction::Sleep:
        return tr("Once every app has quit, the computer sleeps");
    case QuitAllAfterAction::Lock:
        return tr("The display sleeps and the screen locks, while downloads and music keep going");
    case QuitAllAfterAction::Nothing:
        break;
    }
    return tr("Just quit the apps");
}

// Makes the rows below the on/off row: shortcut, action after quitting, Add app and the kept apps,
// with rows still moving woven in at their places. It also starts an arrival, at the moment an app
// just added first gets a row.
void QuitAllSettingsGroup::fill(QVBoxLayout* rows)
{
    // What has finished moving goes; what is still on its way is made again where it stands.
    m_leaving.remove_if([](const Leaving& leaving) { return !leaving.motion.isRunning(); });
    // Off, there are no rows to move, so moves in progress and a pending arrival are dropped;
    // otherwise they could show up when it is turned on again.
    if (!m_settings.quitAllEnabled()) {
        m_leaving.clear();
        m_arrivingMotion.stop();
        m_arriving.reset();
        m_justAdded.reset();
        return;
    }
    ShortcutKeysRow::Binding binding;
    binding.get = [&settings = m_settings] { return settings.quitAllShortcut(); };
    binding.set = [&settings = m_settings](const ShortcutSpec& spec) { settings.quitAllShortcut.set(spec); };
    binding.fallback = SettingsManager::defaultQuitAllShortcut();
    binding.subtitle = [this] { return shortcutConflict(); };
    addShortcutKeysRows(rows, tr("Shortcut"), std::move(binding),
                        tr("Press it again during the countdown to skip it"), m_desktop,
                        {{},
                         [&settings = m_settings] { return settings.quitAllDesktopShortcutAdded(); },
                         [&settings = m_settings](bool on) { settings.quitAllDesktopShortcutAdded.set(on); },
                         QStringLiteral("lumrik --quit-all")},
                        kDividerInset);

    auto* after = new SettingsMenuPicker(
        tr("After quitting"), [this] { return QVariant(rawValue(m_settings.quitAllAfterAction())); },
        [this](const QVariant& value) {
            if (const auto action = enumFromRaw<QuitAllAfterAction>(value.toString()))
                m_settings.quitAllAfterAction.set(*action);
        });
    for (QuitAllAfterAction action :
         {QuitAllAfterAction::Sleep, QuitAllAfterAction::Lock, QuitAllAfterAction::Nothing})
        after->addOption(QuitAllService::afterActionLabel(action), rawValue(action));
    auto* afterRow =
        new SettingsRow(QString(), SettingsColors::blue, tr("After quitting"), std::nullopt, after);
    // The observer belongs to the group and can outlive this row, which goes at the next refill;
    // the QPointer is then null and nothing is written.
    m_afterObserver.follow([this, row = QPointer<SettingsRow>(afterRow)] {
        const QString subtitle = afterActionSubtitle(static_cast<int>(m_settings.quitAllAfterAction()));
        if (row)
            row->setSubtitle(subtitle);
    });
    rows->addWidget(new SettingsDivider(kDividerInset));
    rows->addWidget(afterRow);

    const QStringList kept = m_settings.quitAllKeepOpen();
    const QList<AppChoice> addable = addableApps();
    auto* add = new QToolButton;
    add->setObjectName(QStringLiteral("quitAllAddApp"));
    add->setText(tr("Add app"));
    add->setPopupMode(QToolButton::InstantPopup);
    // The settings' own capsule; its menu opens from it without an arrow drawn over the text.
    SettingsButtonStyle::apply(add, SettingsButtonStyle::Kind::Secondary);
    add->setStyleSheet(add->styleSheet() +
                       QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
    add->setEnabled(!addable.isEmpty());
    add->setToolTip(addable.isEmpty() ? tr("No other app is running") : tr("Add a running app"));
    auto* menu = new QMenu(add);
    connect(menu, &QMenu::aboutToShow, menu, [menu, add] {
        // A window of its own: it is handed the settings window's menu colours as it opens.
        const SettingsMenuPicker::MenuColors colors = SettingsMenuPicker::menuColors(add->palette());
        menu->setStyleSheet(QStringLiteral("QMenu { background: %1; border: 1px solid %2; padding: 4px 0px; }"
                                           "QMenu::item { color: %3; padding: 5px 18px; }"
                                           "QMenu::item:selected { background: %4; color: %5; }")
                                .arg(SettingsStyle::css(colors.background), SettingsStyle::css(colors.border),
                                     SettingsStyle::css(colors.text), SettingsStyle::css(colors.hover),
                                     SettingsStyle::css(colors.hoverText)));
    });
    for (const AppChoice& choice : addable)
        menu->addAction(choice.name, add, [this, id = choice.id] { addToKeepOpen(id); });
    add->setMenu(menu);
    rows->addWidget(new SettingsDivider(kDividerInset));
    rows->addWidget(new SettingsRow(
        QStringLiteral("pin.fill"), SettingsColors::orange, tr("Keep open"),
        kept.isEmpty() ? std::optional(tr("Apps listed here are left running")) : std::nullopt, add));
    // An app taken off the list while still opening has no row to open any more.
    if (m_arriving && !kept.contains(m_arriving->id)) {
        m_arrivingMotion.stop();
        m_arriving.reset();
    }
    // The rows on their way out before kept row i (all that are left once i is past the end).
    auto leaving = m_leaving.begin();
    // The iterator runs on from call to call, which works because m_leaving is sorted by index.
    // With three kept rows, one leaving with index 3 is placed by the last call, after the loop.
    const auto addLeavingBefore = [&](qsizetype i) {
        for (; leaving != m_leaving.end() && leaving->index <= i; ++leaving) {
            auto* row = new LeavingRow(leaving->picture, leaving->id);
            // The stored progress lets the new row go on from where the old one stood.
            row->setProgress(leaving->progress);
            rows->addWidget(row);
            row->show();
            leaving->row = row;
        }
    };
    for (qsizetype i = 0; i < kept.size(); ++i) {
        addLeavingBefore(i);
        const QString& id = kept[i];
        const QString name = displayName(id);
        auto* remove = new QToolButton;
        QPixmap minus(32, 32);
        minus.fill(Qt::transparent);
        {
            QPainter painter(&minus);
            painter.setRenderHint(QPainter::Antialiasing);
            NotchSymbol::paint(painter, QRectF(0, 0, 32, 32), QStringLiteral("minus.circle.fill"),
                               QColor(255, 255, 255, 102), 28);
        }
        remove->setIcon(QIcon(minus));
        remove->setIconSize(QSize(16, 16));
        remove->setAutoRaise(true);
        remove->setToolTip(tr("Quit %1 too").arg(name));
        remove->setAccessibleName(tr("Remove %1").arg(name));
        connect(remove, &QToolButton::clicked, remove, [this, id] { removeFromKeepOpen(id); });
        auto* divider = new SettingsDivider(kDividerInset);
        auto* row = new SettingsRow(QString(), SettingsColors::blue, name, std::nullopt, remove);
        row->setObjectName(kKeptRowPrefix + id);
        // Starts only for the row just added and only when it can be seen moving; else the row
        // stands there at once.
        if (m_justAdded == id && isVisible() && !DesktopAccessibility::current().reduceMotion) {
            // The app just added fades in as the rows below make room for it, on the list's spring.
            m_arriving = Arriving{id, 0, {}, {}};
            // The motion works through m_arriving and not through this call's widgets, which a
            // refill may replace before it ends.
            m_arrivingMotion.of(*this).start(
                kListSpring.settleTime(), [](double t) { return kListSpring.progress(t); },
                [this](double progress) {
                    if (!m_arriving)
                        return;
                    m_arriving->progress = progress;
                    if (m_arriving->rows)
                        static_cast<ArrivingRows*>(m_arriving->rows.data())->setProgress(progress);
                    if (auto* effect = m_arriving->row ? qobject_cast<QGraphicsOpacityEffect*>(
                                                             m_arriving->row->graphicsEffect())
                                                       : nullptr)
                        effect->setOpacity(std::clamp(progress, 0.0, 1.0));
                },
                [this] {
                    // At rest it draws without the effect.
                    if (m_arriving && m_arriving->row)
                        m_arriving->row->setGraphicsEffect(nullptr);
                    m_arriving.reset();
                });
        }
        // Holds for the call that starts the move and for refills during it. Divider and row open
        // together as one block, and the effect fades the row.
        if (m_arriving && m_arriving->id == id) {
            auto* arriving = new ArrivingRows({divider, row});
            arriving->setProgress(m_arriving->progress);
            auto* effect = new QGraphicsOpacityEffect(row);
            effect->setOpacity(std::clamp(m_arriving->progress, 0.0, 1.0));
            row->setGraphicsEffect(effect);
            rows->addWidget(arriving);
            m_arriving->rows = arriving;
            m_arriving->row = row;
        } else {
            rows->addWidget(divider);
            rows->addWidget(row);
        }
    }
    addLeavingBefore(kept.size());
    // Used up, so that later refills do not start the arrival again.
    m_justAdded.reset();
}

std::optional<QString> QuitAllSettingsGroup::shortcutConflict() const
{
    return lumrik::shortcutConflict(
        ShortcutOwner::QuitAll, m_settings.quitAllShortcut(),
        ShortcutConflictInputs::read(m_settings, m_switcherShortcut, m_service.shortcutRegistrationFailed()));
}

// Reads the open apps, one entry for an app id, sorted by name, and refills the rows only if the
// list has changed. Apps already kept open are not filtered here: addableApps leaves them out, and
// displayName looks for their names in the same list.
void QuitAllSettingsGroup::refreshRunningApps()
{
    QList<AppChoice> apps;
    for (const QuitAllService::App& app : m_service.appsToQuit({})) {
        if (std::none_of(apps.begin(), apps.end(), [&](const AppChoice& c) { return c.id == app.id; }))
            apps.push_back({app.id, app.name.isEmpty() ? app.id : app.name});
    }
    QCollator collator;
    collator.setNumericMode(true);
    std::sort(apps.begin(), apps.end(),
              [&](const AppChoice& a, const AppChoice& b) { return collator.compare(a.name, b.name) < 0; });
    // Without this each tick would replace the rows, and with them the Add app button and its
    // menu, perhaps while open.
    if (apps == m_runningApps)
        return;
    m_runningApps = apps;
    m_rows->refill();
}

QList<QuitAllSettingsGroup::AppChoice> QuitAllSettingsGroup::addableApps() const
{
    const QStringList kept = m_settings.quitAllKeepOpen();
    QList<AppChoice> addable;
    for (const AppChoice& choice : m_runningApps)
        if (!kept.contains(choice.id))
            addable.push_back(choice);
    return addable;
}

void QuitAllSettingsGroup::addToKeepOpen(const QString& id)
{
    QStringList kept = m_settings.quitAllKeepOpen();
    // Already listed: a second entry would give two rows with one object name.
    if (kept.contains(id))
        return;
    kept.push_back(id);
    // Marked before the write, as the refill it brings looks for the mark.
    m_justAdded = id;
    m_settings.quitAllKeepOpen.set(kept);
}

// Takes the app off the list and, when motion can be seen, first leaves a picture of its row in
// m_leaving for fill to close up. An id not on the list changes nothing.
void QuitAllSettingsGroup::removeFromKeepOpen(const QString& id)
{
    QStringList kept = m_settings.quitAllKeepOpen();
    const qsizetype index = kept.indexOf(id);
    if (index < 0)
        return;
    // The rows on their way out below it now stand before the kept row above theirs.
    auto below = std::find_if(m_leaving.begin(), m_leaving.end(),
                              [index](const Leaving& leaving) { return leaving.index > index; });
    // With A, B, C kept and a row leaving before C at index 2, removing B (1) makes C the kept row
    // 1, so that index becomes 1.
    for (auto it = below; it != m_leaving.end(); ++it)
        --it->index;
    // On screen the row goes on the list's spring, as a picture of it with the divider above it: the rows
    // are made again without it.
    const auto* row = findChild<SettingsRow*>(kKeptRowPrefix + id);
    if (row && row->isVisible() && isVisible() && !DesktopAccessibility::current().reduceMotion) {
        // A row that has just come stands with its divider in the block it came in.
        const QWidget* standing = row->parentWidget() == m_rows ? row : row->parentWidget();
        QRect area = standing->geometry();
        const int at = m_rows->layout()->indexOf(standing);
        // A plain row has its divider as the item before it in the layout; an arriving block
        // already contains its own.
        if (QLayoutItem* above = standing == row && at > 0 ? m_rows->layout()->itemAt(at - 1) : nullptr;
            above && qobject_cast<SettingsDivider*>(above->widget()))
            area = area.united(above->widget()->geometry());
        // Drawn without a background of its own: it fades over the group's card.
        const qreal ratio = devicePixelRatioF();
        // In device pixels: a 500 × 44 px area at a ratio of 2 makes a 1000 × 88 picture, which
        // LeavingRow divides back.
        QPixmap picture(area.size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        m_rows->render(&picture, QPoint(), QRegion(area), QWidget::DrawChildren);
        // Below those that were above it.
        Leaving& leaving = *m_leaving.emplace(below);
        // The new entry went in before below, which keeps the list sorted: no later entry has a
        // smaller index, even after the step down.
        leaving.id = id;
        leaving.index = index;
        leaving.picture = picture;
        // The functions hold a reference to the list element, which must stay where it is in
        // memory while the motion runs; fill removes it only when the motion has ended or Quit All
        // is off.
        leaving.motion.of(*this).start(
            kListSpring.settleTime(), [](double t) { return kListSpring.progress(t); },
            [&leaving](double progress) {
                leaving.progress = progress;
                if (leaving.row)
                    static_cast<LeavingRow*>(leaving.row.data())->setProgress(progress);
            },
            [&leaving] {
                // The element itself stays until a later fill, since the motion calling this
                // belongs to it.
                if (leaving.row) {
                    leaving.row->hide();
                    leaving.row->deleteLater();
                }
            });
    }
    kept.removeAll(id);
    // Written last: the refill makes the rows without this app and finds the leaving picture
    // ready.
    m_settings.quitAllKeepOpen.set(kept);
}

// No row gives none; a row at rest has no effect and counts as fully opaque.
std::optional<double> QuitAllSettingsGroup::keptRowOpacity(const QString& id) const
{
    const auto* row = findChild<SettingsRow*>(kKeptRowPrefix + id);
    if (!row)
        return std::nullopt;
    const auto* effect = qobject_cast<QGraphicsOpacityEffect*>(row->graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

std::optional<double> QuitAllSettingsGroup::leavingRowOpacity(const QString& id) const
{
    // Only a LeavingRow carries that name.
    const auto* row = static_cast<const LeavingRow*>(findChild<QWidget*>(kLeavingRowPrefix + id));
    // A finished row is hidden before it is deleted and no longer counts.
    if (!row || !row->isVisibleTo(this))
        return std::nullopt;
    return row->opacity();
}

// Tries the running app's name, then the desktop entry's, then shows the bare id, so an app that
// is not running still has a label.
QString QuitAllSettingsGroup::displayName(const QString& id) const
{
    for (const AppChoice& choice : m_runningApps)
        if (choice.id == id)
            return choice.name;
    return DesktopEntries::displayName(id).value_or(id);
}

void QuitAllSettingsGroup::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refreshRunningApps();
    m_refresh.start();
}

void QuitAllSettingsGroup::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_refresh.stop();
}

} // namespace lumrik
