/*
 * Builds the permissions page of the onboarding and keeps each row's control in step with
 * OnboardingPermissions. Showing the page refreshes the permissions and, the first time, starts an
 * observer whose changes are gathered into one queued update. That update calls build() when the
 * content is missing or no longer fits, then updateControls(), which passes each row to
 * fillControl(). Buttons only report a click to the permissions object; the new look comes back
 * through the observer. build() has to run first, since fillControl() finds its widgets in the map
 * that build() fills, and both end in orderTabs().
 */
#include "onboarding/ui/PrivacyPage.h"

#include "common/FrameTween.h"
#include "onboarding/ui/OnboardingButton.h"
#include "onboarding/ui/OnboardingKeyboard.h"
#include "onboarding/ui/OnboardingPageParts.h"
#include "onboarding/ui/OnboardingStyle.h"
#include "settings/SettingsManager.h"
#include "settings/ui/SettingsSwitch.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <vector>

namespace lumrik {

namespace {

struct RowText {
    QString symbol;
    QColor color;
    QString title;
    QString text;
};

// Every value but bluetooth gets the download texts, so a further permission needs a branch of its
// own here. rowTitle() reads the same entry, which keeps the spoken names equal to the visible
// titles.
RowText rowText(OnboardingPermission permission)
{
    if (permission == OnboardingPermission::bluetooth)
        return {
            QStringLiteral("headphones"), QColor(10, 132, 255), PrivacyPage::tr("Headphones & Bluetooth"),
            PrivacyPage::tr("To show your headphones and speakers, with their battery, when they connect.")};
    return {
        QStringLiteral("arrow.down.circle.fill"), QColor(100, 210, 255), PrivacyPage::tr("Download banners"),
        PrivacyPage::tr("To say when a download finishes. Only new files’ name, size and preview are read.")};
}

} // namespace

QString PrivacyPage::heading(bool withRows)
{
    return withRows ? tr("A few permissions") : tr("Private by design");
}

QString PrivacyPage::rowTitle(OnboardingPermission permission)
{
    return rowText(permission).title;
}

namespace {

// Makes the symbol and text that take the place of a row's buttons. The box belongs to the parent,
// and fillControl() hides and deletes it when the row changes again.
QWidget* stateLabel(const QString& symbol, const QString& text, const QColor& color, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    layout->addWidget(new SymbolDisc(symbol, color, 15, 13, 0, box), 0, Qt::AlignVCenter);
    layout->addWidget(OnboardingStyle::label(text, 13, QFont::DemiBold, color, box,
                                             Qt::AlignLeft | Qt::AlignVCenter, false));
    // One line as high as its text, centred in the row beside the text column.
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    box->setAccessibleName(text);
    return box;
}

// A row's control: its buttons, or the answer that replaced them. To assistive technologies a text, named
// after the row and, once answered, the answer; it keeps the keyboard where a button it held had it.
class PermissionControl final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        OnboardingKeyboard::paintFocusRing(painter, *this, QRectF(rect()).adjusted(1, 1, -1, -1), 8);
    }
};

QAccessibleInterface* permissionControlAccessible(const QString&, QObject* object)
{
    // PermissionControl has no Q_OBJECT, so Qt passes the class name of QWidget here, and only the
    // cast can tell it apart. Null for any other object lets Qt ask the next factory.
    if (auto* control = dynamic_cast<PermissionControl*>(object))
        return new QAccessibleWidget(control, QAccessible::StaticText);
    return nullptr;
}

// A small spinner that turns only while shown.
class Spinner : public QWidget {
public:
    Spinner(OnboardingEnvironment& environment, QWidget* parent)
        : QWidget(parent), m_tween(environment.clock, environment.scheduler)
    {
        setFixedSize(16, 16);
        // fillControl() also reads this name back as the row's answer while it waits.
        setAccessibleName(PrivacyPage::tr("Waiting for an answer"));
    }

protected:
    void showEvent(QShowEvent*) override { spin(); }
    void hideEvent(QHideEvent*) override { m_tween.stop(); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(onboardingWhite(0.7), 2, Qt::SolidLine, Qt::RoundCap));
        // QPainter counts in sixteenths of a degree, counterclockwise from three o'clock; the
        // minus sign makes the arc turn clockwise. At 90 degrees the start is -1440 and the span
        // 4320, three quarters of the circle.
        painter.drawArc(QRectF(2, 2, 12, 12), qRound(-m_angle * 16), 270 * 16);
    }

private:
    // Runs one turn at even speed (s = 0.25 gives 90 degrees) and starts the next from its own end
    // callback. The visibility check there ends the chain once the spinner is out of sight.
    void spin()
    {
        m_tween.start(
            1.0, [](double s) { return s; },
            [this](double s) {
                m_angle = 360 * s;
                update();
            },
            [this] {
                if (isVisible())
                    spin();
            });
    }
    FrameTween m_tween;
    double m_angle = 0;
};

} // namespace

// Makes only the empty frame; the content waits for the first showEvent(). The permissions,
// settings and environment are kept as references and must outlive the page.
PrivacyPage::PrivacyPage(OnboardingPermissions& permissions, SettingsManager& settings,
                         OnboardingEnvironment& environment, QWidget* parent)
    : QWidget(parent), m_permissions(permissions), m_settings(settings), m_environment(environment)
{
    // Before anything asks for a row control's accessible interface.
    static const bool accessible = [] {
        // Factories are installed for the whole process, so the static lets this run once however
        // many pages are made.
        QAccessible::installFactory(&permissionControlAccessible);
        return true;
    }();
    Q_UNUSED(accessible);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 12, 0, 0);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        // An answer may have been given elsewhere while the program was in the background. A
        // hidden page can skip this, as showEvent() refreshes anyway.
        if (state == Qt::ApplicationActive && isVisible())
            m_permissions.refresh();
    });
}

// A definite answer wins over both flags. Without one, the flags decide: not requested gives
// allow, requested and pending gives waiting, requested with nothing pending gives notFound. So
// notAsked with requested true and pending false shows "Not found", while granted shows "Allowed"
// whatever the flags say.
PrivacyPage::Control PrivacyPage::controlFor(PermissionState state, bool requested, bool pending)
{
    switch (state) {
    case PermissionState::granted:
        return Control::allowed;
    case PermissionState::denied:
        return Control::notAllowed;
    case PermissionState::notAsked:
    case PermissionState::unknown:
        break;
    }
    if (!requested)
        return Control::allow;
    return pending ? Control::waiting : Control::notFound;
}

void PrivacyPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_settings.shareUsageCountsOffered.set(true);
    m_permissions.refresh();
    // m_built says only that the observer was started, so that later shows do not start it again;
    // whether there is content is told by m_content.
    if (!m_built) {
        m_built = true;
        // Follows the rows and their states; the page changes on the next turn of the event loop, never
        // under the click that changed them (a row's button may be replaced).
        m_observer.follow([this] {
            // The values are dropped on purpose: reading them here is what makes the observer
            // follow them. The real work runs later, outside this closure.
            for (OnboardingPermission permission : m_permissions.rows()) {
                (void)m_permissions.readState(permission);
                (void)m_permissions.saidNotNow(permission);
            }
            (void)m_permissions.requested();
            // Several changes in one turn of the event loop share a single update. The flag is
            // cleared before the update works, so a change made during it can queue another.
            if (!m_updateQueued) {
                m_updateQueued = true;
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        m_updateQueued = false;
                        const bool hasRows = !m_permissions.rows().isEmpty();
                        // The page with rows and the page without differ in header and body, so
                        // going from one to the other needs a new build; otherwise refilling the
                        // controls is enough.
                        if (!m_content || hasRows != m_builtWithRows)
                            build();
                        updateControls();
                    },
                    Qt::QueuedConnection);
            }
        });
    }
}

void PrivacyPage::updateControls()
{
    // keys() gives a separate list, so the loop does not walk the map itself while fillControl()
    // emits controlsChanged() by way of orderTabs().
    for (OnboardingPermission permission : m_rows.keys())
        fillControl(permission);
}

void PrivacyPage::build()
{
    // deleteLater() leaves the old content alive for a while, so it is hidden at once to keep it
    // from showing beside the new one. The maps are emptied because their pointers lead into it.
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
    }
    m_rows.clear();
    m_controls.clear();
    m_builtWithRows = !m_permissions.rows().isEmpty();
    m_content = new QWidget(this);
    // Has to come before the next line, whose local variable hides the member function layout().
    layout()->addWidget(m_content);
    auto* layout = new QVBoxLayout(m_content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(m_builtWithRows ? 18 : 24);

    if (!m_builtWithRows) {
        layout->addWidget(OnboardingPageParts::pageHeader(
            heading(false), tr("Prices, music and your notch work without any permission."), m_content));
        auto* rules = new QVBoxLayout;
        rules->setSpacing(12);
        rules->addWidget(new PermissionRow(QStringLiteral("hand.raised.fill"), onboardingAccentLight(),
                                           tr("Asked only when needed"),
                                           tr("Turn on Face Unlock, the window switcher or a price alert and "
                                              "Lumrik first says why it needs a "
                                              "permission."),
                                           true, m_content));
        rules->addWidget(new PermissionRow(
            QStringLiteral("lock.shield"), onboardingAccentLight(), tr("Stays on this computer"),
            tr("Your files, music, calendar and camera stay on this computer. Prices "
               "are public market data, fetched with no account."),
            true, m_content));
        layout->addLayout(rules);
    } else {
        layout->addWidget(OnboardingPageParts::pageHeader(
            heading(true),
            tr("Prices, music and your notch need none. These features are on, and need your OK to work."),
            m_content));
        auto* promise =
            OnboardingStyle::label(tr("Your files, music, calendar and camera stay on this computer"), 12,
                                   QFont::Medium, onboardingWhite(0.72), m_content);
        layout->addWidget(promise);
        auto* card = new OnboardingCard(22, m_content);
        auto* rows = new QVBoxLayout(card);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(0);
        bool first = true;
        for (OnboardingPermission permission : m_permissions.rows()) {
            if (!first) {
                auto* divider = new QWidget(card);
                divider->setFixedHeight(1);
                divider->setAutoFillBackground(true);
                QPalette palette = divider->palette();
                palette.setColor(QPalette::Window, onboardingWhite(0.08));
                divider->setPalette(palette);
                auto* line = new QHBoxLayout;
                line->setContentsMargins(66, 0, 0, 0);
                line->addWidget(divider);
                rows->addLayout(line);
            }
            first = false;
            const RowText text = rowText(permission);
            auto* row = new PermissionRow(text.symbol, text.color, text.title, text.text, false, card);
            // Stays empty here; the queued update fills it through updateControls() right after
            // build().
            auto* control = new PermissionControl(row);
            // Not a Tab stop of its own: it holds the keyboard only where an answer took a button away.
            control->setFocusPolicy(Qt::ClickFocus);
            control->setAccessibleName(text.title);
            control->setMinimumWidth(96);
            auto* controlLayout = new QHBoxLayout(control);
            controlLayout->setContentsMargins(0, 0, 0, 0);
            controlLayout->setSpacing(6);
            // Pushes the controls to the right and stays at index 0 for good: fillControl() clears
            // the layout from index 1 on.
            controlLayout->addStretch(1);
            row->controlLayout()->addWidget(control);
            m_rows.insert(permission, row);
            m_controls.insert(permission, control);
            rows->addWidget(row);
        }
        layout->addWidget(card);
        // Said of the rows above, right under them: the usage-counts switch below is a setting of its own.
        layout->addWidget(OnboardingStyle::label(
            tr("Skip a permission here and it stays off until you turn it on in Settings › Privacy, which "
               "shows every permission."),
            12, QFont::Normal, onboardingWhite(0.6), m_content));
    }

    // The consent to share anonymous usage counts.
    auto* sharing = new PermissionRow(
        QStringLiteral("chart.xyaxis.line"), onboardingAccentLight(), tr("Share anonymous usage counts"),
        tr("A few counts, such as which of these pages were seen, help improve Lumrik. "
           "Nothing you read, play or type is in them."),
        true, m_content);
    auto* toggle = new SettingsSwitch(sharing);
    toggle->setCheckable(true);
    toggle->setFocusPolicy(Qt::TabFocus);
    toggle->setAccessibleName(tr("Share anonymous usage counts"));
    connect(toggle, &QAbstractButton::toggled, this,
            [this](bool on) { m_settings.shareUsageCounts.set(on); });
    // The switch shows the setting as it is now, also when the settings window changes it.
    m_sharingObserver.follow([this, toggle] {
        // A click writes the setting, which comes back here with the switch already equal, so
        // nothing more happens. A change from elsewhere moves the switch, whose toggled signal
        // writes the same value once more.
        const bool on = m_settings.shareUsageCounts.get();
        if (toggle->isChecked() != on)
            toggle->setChecked(on);
    });
    sharing->controlLayout()->addWidget(toggle);
    m_sharing = toggle;
    layout->addWidget(sharing);

    if (!m_builtWithRows)
        layout->addWidget(
            OnboardingStyle::label(tr("Settings › Privacy shows every permission, and where to change it."),
                                   12, QFont::Normal, onboardingWhite(0.6), m_content));
    layout->addStretch(1);
    // A child made while its parent is already visible stays hidden until it is shown.
    m_content->show();
    // With rows, the controls hold no buttons yet, so this pass finds only the switch; each
    // fillControl() sets the order again.
    orderTabs();
}

// Collects the widgets that take Tab from top to bottom and links each to the one before. Two rows
// with "Not now" and "Allow" give five stops with the switch, hence four links. The links are made
// front to back because each call places the second widget after the first.
void PrivacyPage::orderTabs()
{
    std::vector<QWidget*> stops;
    for (OnboardingPermission permission : m_permissions.rows()) {
        QWidget* control = m_controls.value(permission);
        if (!control)
            continue;
        for (int i = 0; i < control->layout()->count(); ++i) {
            QWidget* widget = control->layout()->itemAt(i)->widget();
            if (widget && (widget->focusPolicy() & Qt::TabFocus))
                stops.push_back(widget);
        }
    }
    if (m_sharing)
        stops.push_back(m_sharing);
    for (std::size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
    Q_EMIT controlsChanged();
}

// Redraws one row's control if what it should show has changed, carrying the keyboard focus across
// the exchange. A permission without a control is passed over.
void PrivacyPage::fillControl(OnboardingPermission permission)
{
    QWidget* control = m_controls.value(permission);
    if (!control)
        return;
    const PermissionState state = m_permissions.readState(permission);
    const bool requested = m_permissions.requested().count(permission) > 0;
    const Control kind = controlFor(state, requested, m_permissions.isAnswerPending(permission));
    const bool saidNotNow = m_permissions.saidNotNow(permission);
    const bool pendingPrompt = m_permissions.hasPendingPrompt();
    // Everything the control's look depends on goes into the key. A fresh row has "4/0/0", as
    // allow is the fifth enumerator; while a prompt is pending it becomes "4/0/1", which rebuilds
    // the row with Allow disabled.
    const QString key =
        QStringLiteral("%1/%2/%3").arg(static_cast<int>(kind)).arg(saidNotNow).arg(pendingPrompt);
    // An unchanged row keeps its widgets, so a spinner is not restarted and a focused button
    // stays. Before the first fill the property is unset and reads as empty, which equals no key.
    if (control->property("lumrikControl").toString() == key)
        return;
    control->setProperty("lumrikControl", key);
    // A keyboard on a button about to go stays in the row (not on whatever Tab would reach next).
    const QWidget* focused = QApplication::focusWidget();
    const bool hadKeyboard = focused && (focused == control || control->isAncestorOf(focused));
    if (hadKeyboard && focused != control)
        control->setFocus(Qt::OtherFocusReason);
    auto* layout = static_cast<QHBoxLayout*>(control->layout());
    // Taking an item moves the rest down, so index 1 is the next one each time. The taken item is
    // ours to delete, but its widget goes by deleteLater(), as a button's click handler may still
    // be running.
    while (layout->count() > 1) {
        QLayoutItem* item = layout->takeAt(1);
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    auto& env = m_environment;
    // Stays empty only where both buttons are offered; the spoken name and the focus handling
    // below depend on that.
    QString answer;
    switch (kind) {
    case Control::allowed:
        answer = tr("Allowed");
        layout->addWidget(
            stateLabel(QStringLiteral("checkmark.circle"), answer, QColor(48, 209, 88), control));
        break;
    case Control::notAllowed:
        answer = tr("Not allowed");
        layout->addWidget(
            stateLabel(QStringLiteral("exclamationmark.circle"), answer, onboardingWhite(0.55), control));
        break;
    case Control::notFound:
        answer = tr("Not found");
        layout->addWidget(
            stateLabel(QStringLiteral("questionmark.circle"), answer, onboardingWhite(0.55), control));
        break;
    case Control::waiting: {
        auto* spinner = new Spinner(env, control);
        answer = spinner->accessibleName();
        layout->addWidget(spinner);
        break;
    }
    case Control::allow: {
        // The rows' buttons share their texts: a screen reader names each after its permission too.
        const auto readWithPermission = [permission](QWidget* button, const QString& text) {
            button->setAccessibleName(
                tr("%1, %2", "a permission's button as a screen reader reads it: its text, the permission")
                    .arg(text, rowTitle(permission)));
        };
        // After "Not now" a text replaces that button, but Allow stays, so the choice can still be
        // changed.
        if (saidNotNow) {
            answer = tr("Off for now");
            layout->addWidget(OnboardingStyle::label(answer, 12, QFont::Medium, onboardingWhite(0.5), control,
                                                     Qt::AlignRight | Qt::AlignVCenter, false));
        } else {
            auto* notNow = new OnboardingButton(
                OnboardingButton::Kind::secondary, tr("Not now"),
                [this, permission] { m_permissions.sayNotNow(permission); }, env.clock, env.scheduler,
                control);
            readWithPermission(notNow, tr("Not now"));
            layout->addWidget(notNow);
        }
        auto* allow = new OnboardingButton(
            OnboardingButton::Kind::allow, tr("Allow"),
            [this, permission] { m_permissions.request(permission); }, env.clock, env.scheduler, control);
        readWithPermission(allow, tr("Allow"));
        // One prompt at a time: while any is pending, Allow is disabled in the rows that offer it.
        // The flag is part of the key, so a later fill enables it again.
        allow->setEnabled(!pendingPrompt);
        layout->addWidget(allow);
        break;
    }
    }
    // What the row's control says now: a screen reader with the keyboard on it hears the answer come.
    control->setAccessibleName(answer.isEmpty()
                                   ? rowTitle(permission)
                                   : tr("%1: %2", "a permission's row as a screen reader reads its "
                                                  "answer: the permission, the answer")
                                         .arg(rowTitle(permission), answer));
    // The stretch has no widget, and a disabled Allow cannot take the focus, so both are skipped.
    // With "Off for now" the answer is not empty and the focus stays on the control.
    if (hadKeyboard && answer.isEmpty()) {
        // Buttons came again: the keyboard goes onto the first; an answer keeps it, and is heard.
        for (int i = 0; i < layout->count(); ++i) {
            QWidget* widget = layout->itemAt(i)->widget();
            if (widget && (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled()) {
                widget->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
    // Last, because new buttons join the end of the Tab chain when they are created and would
    // otherwise come after the sharing switch.
    orderTabs();
}

} // namespace lumrik
