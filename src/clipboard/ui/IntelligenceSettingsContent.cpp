/*
 * Builds the page in the constructor and then keeps it current along two paths. Observers call
 * applyState() and fillTargets() when the settings or services they read change. Questions about
 * installed languages go to the thread pool through offTheGuiThread(), and their answers return to
 * the GUI thread, where they update members and call the same two methods. Showing the page,
 * returning to the application and choosing another target each start a new check, while the list
 * of target languages is fetched until one non-empty answer has arrived.
 */
#include "clipboard/ui/IntelligenceSettingsContent.h"

#include "clipboard/ClipboardAction.h"
#include "clipboard/ClipboardSuggestions.h"
#include "clipboard/ClipboardTranslator.h"
#include "clipboard/LumrikIntelligence.h"
#include "platform/Log.h"
#include "settings/SettingsManager.h"
#include "settings/ui/DimmedUnless.h"
#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsMenuPicker.h"
#include "settings/ui/SettingsPlaceLog.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsSwitch.h"
#include "settings/ui/SettingsToggleRow.h"

#include <QCollator>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QThreadPool>
#include <QVBoxLayout>

#include <algorithm>

namespace lumrik {

namespace {

constexpr QColor kPurple{191, 90, 242};
constexpr QColor kBlue{10, 132, 255};
constexpr QColor kGreen{48, 209, 88};
constexpr QColor kOrange{255, 159, 10};
constexpr QColor kIndigo{94, 92, 230};
constexpr QColor kGray{142, 142, 147};
constexpr int kInset = 56;

// Runs work on the thread pool and hands its result to apply on the GUI thread, if the page is still there.
template <class Work, class Apply>
void offTheGuiThread(const std::shared_ptr<IntelligenceSettingsContent*>& page, Work work, Apply apply)
{
    // The task holds only a weak reference, so a running job does not keep the page's handle alive
    // after the page has let go of it.
    const std::weak_ptr<IntelligenceSettingsContent*> weak = page;
    QThreadPool::globalInstance()->start([weak, work = std::move(work), apply = std::move(apply)] {
        // Runs on a pool thread, so work must not touch widgets or the page; callers capture
        // copies of what it needs.
        auto result = work();
        // The application object lives on the GUI thread, so the queued call brings the result
        // there.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [weak, apply, result = std::move(result)] {
                // The check and apply run in one go on the GUI thread, where widgets are also
                // destroyed, so the page cannot vanish between them.
                const auto alive = weak.lock();
                if (alive && *alive)
                    apply(**alive, result);
            },
            Qt::QueuedConnection);
    });
}

} // namespace

IntelligenceSettingsContent::IntelligenceSettingsContent(SettingsManager& settings,
                                                         LumrikIntelligence& intelligence,
                                                         ClipboardSuggestions& suggestions,
                                                         TranslationCheck checkTranslations,
                                                         LanguageList listLanguages, QWidget* parent)
    : QWidget(parent), m_settings(settings), m_intelligence(intelligence), m_suggestions(suggestions),
      m_checkTranslations(std::move(checkTranslations)), m_listLanguages(std::move(listLanguages))
{
    setObjectName(QStringLiteral("IntelligenceSettingsContent"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(22);

    // Read once: the status row's texts and the summaries' subtitle are fixed from this value,
    // while applyState() sets the enabled state of the summaries again later.
    const IntelligenceStatus status = intelligence.status();
    auto* statusGroup = new SettingsGroup(std::nullopt, std::nullopt, this);
    auto* statusText = new QLabel(intelligenceStatusTitle(status));
    statusText->setTextFormat(Qt::PlainText);
    statusText->setObjectName(QStringLiteral("intelligenceStatus"));
    m_status = new SettingsRow(QStringLiteral("sparkles"), kPurple,
                               QCoreApplication::translate("IntelligenceSettings", "On-device model"),
                               intelligenceStatusDetail(status), statusText);
    statusGroup->addRow(m_status);
    statusGroup->addRow(new SettingsDivider(kInset));
    auto* master = new SettingsToggleRow(
        QStringLiteral("wand.and.sparkles"), kIndigo,
        QCoreApplication::translate("IntelligenceSettings", "Intelligence"),
        QCoreApplication::translate("IntelligenceSettings",
                                    "Suggestions for what you copy, in the clipboard and the notch"),
        [&settings] { return settings.intelligenceEnabled(); },
        [&settings](bool on) { settings.intelligenceEnabled.set(on); });
    // The object names of the switch rows also end up in the line eventFilter() logs, which is how
    // one switch is told from another there.
    master->setObjectName(QStringLiteral("intelligenceEnabled"));
    statusGroup->addRow(master);
    layout->addWidget(statusGroup);

    auto* clipboard = new SettingsGroup(QCoreApplication::translate("IntelligenceSettings", "Clipboard"),
                                        std::nullopt, this);
    // Suggestions sit on items of the clipboard history: while it is off, the first row offers it.
    auto* turnOn = SettingsButtonStyle::make(QCoreApplication::translate("IntelligenceSettings", "Turn On"),
                                             SettingsButtonStyle::Kind::Secondary);
    turnOn->setObjectName(QStringLiteral("intelligenceTurnOnHistory"));
    connect(turnOn, &QPushButton::clicked, this, [&settings] { settings.clipboardEnabled.set(true); });
    logPlaceForJourneys(turnOn, QStringLiteral("intelligenceTurnOnHistory"));
    // The row and its divider are made in any case and kept as members, because applyState() shows
    // and hides them as a pair; hiding only the row would leave a stray line at the top of the
    // group.
    m_historyOff =
        new SettingsRow(QStringLiteral("doc.on.clipboard"), kGray,
                        QCoreApplication::translate("IntelligenceSettings", "Clipboard history is off"),
                        QCoreApplication::translate("IntelligenceSettings",
                                                    "Suggestions appear on items in your clipboard history"),
                        turnOn);
    m_historyOff->setObjectName(QStringLiteral("intelligenceHistoryOff"));
    clipboard->addRow(m_historyOff);
    m_historyOffDivider = new SettingsDivider(kInset);
    clipboard->addRow(m_historyOffDivider);
    auto* suggestionsRow = new SettingsToggleRow(
        QStringLiteral("doc.on.clipboard"), kBlue,
        QCoreApplication::translate("IntelligenceSettings", "Clipboard suggestions"),
        QCoreApplication::translate("IntelligenceSettings",
                                    "Add to Calendar for dates, Tidy for JSON and tracked links"),
        [&settings] { return settings.intelligenceClipboardSuggestions(); },
        [&settings](bool on) { settings.intelligenceClipboardSuggestions.set(on); });
    suggestionsRow->setObjectName(QStringLiteral("intelligenceClipboardSuggestions"));
    clipboard->addRow(suggestionsRow);
    clipboard->addRow(new SettingsDivider(kInset));
    m_inNotch = new SettingsToggleRow(
        QStringLiteral("bell.badge"), kOrange,
        QCoreApplication::translate("IntelligenceSettings", "Suggest in the notch"),
        QCoreApplication::translate("IntelligenceSettings", "A short banner for the most useful copy"),
        [&settings] { return settings.intelligenceSuggestInNotch(); },
        [&settings](bool on) { settings.intelligenceSuggestInNotch.set(on); });
    m_inNotch->setObjectName(QStringLiteral("intelligenceSuggestInNotch"));
    clipboard->addRow(m_inNotch);
    clipboard->addRow(new SettingsDivider(kInset));
    auto* images = new SettingsToggleRow(
        QStringLiteral("text.viewfinder"), kGreen,
        QCoreApplication::translate("IntelligenceSettings", "Copy Text from images"),
        QCoreApplication::translate("IntelligenceSettings", "Reads the text in a copied picture"),
        [&settings] { return settings.intelligenceTextFromImages(); },
        [&settings](bool on) { settings.intelligenceTextFromImages.set(on); });
    images->setObjectName(QStringLiteral("intelligenceTextFromImages"));
    clipboard->addRow(images);
    clipboard->addRow(new SettingsDivider(kInset));
    m_summaries = new SettingsToggleRow(
        QStringLiteral("text.quote"), kGray, QCoreApplication::translate("IntelligenceSettings", "Summaries"),
        status == IntelligenceStatus::Available
            ? std::optional<QString>(
                  QCoreApplication::translate("IntelligenceSettings", "Summarize long copied text"))
            : QCoreApplication::translate("IntelligenceSettings", "Needs an on-device model"),
        [&settings] { return settings.intelligenceSummaries(); },
        [&settings](bool on) { settings.intelligenceSummaries.set(on); });
    m_summaries->setObjectName(QStringLiteral("intelligenceSummaries"));
    // Whether this row can be used comes from setEnabled() in applyState(), not from a setting, so
    // it gets no DimmedUnless condition of its own.
    dimWhileDisabled(m_summaries);
    clipboard->addRow(m_summaries);
    layout->addWidget(clipboard);

    auto* translation = new SettingsGroup(
        QCoreApplication::translate("IntelligenceSettings", "Translation"),
        QCoreApplication::translate(
            "IntelligenceSettings",
            "Translation pairs come from Apertium packages (apertium-eng-spa and the like)."),
        this);
    auto* translate = new SettingsToggleRow(
        QStringLiteral("character.bubble"), kBlue,
        QCoreApplication::translate("IntelligenceSettings", "Translate"),
        QCoreApplication::translate("IntelligenceSettings", "Offer to translate foreign text"),
        [&settings] { return settings.intelligenceTranslate(); },
        [&settings](bool on) { settings.intelligenceTranslate.set(on); });
    translate->setObjectName(QStringLiteral("intelligenceTranslate"));
    translation->addRow(translate);
    translation->addRow(new SettingsDivider(kInset));
    auto* target = new SettingsMenuPicker(
        QCoreApplication::translate("IntelligenceSettings", "Translate into"),
        [&settings] { return QVariant(settings.intelligenceTranslateTarget()); },
        [this, &settings](const QVariant& value) {
            settings.intelligenceTranslateTarget.set(value.toString());
            // Comes after the setting is stored, because the check takes its target language at
            // the moment it is started.
            refreshTranslationState();
        });
    target->setObjectName(QStringLiteral("intelligenceTranslateTarget"));
    m_target = target;
    m_targetRow = new SettingsRow(QStringLiteral("globe"), kIndigo,
                                  QCoreApplication::translate("IntelligenceSettings", "Translate into"),
                                  std::nullopt, target);
    translation->addRow(m_targetRow);
    translation->addRow(new SettingsDivider(kInset));
    // Made without texts: applyState() fills in title and subtitle and decides whether the row is
    // visible.
    m_notice = new SettingsRow(QStringLiteral("exclamationmark.triangle"), kOrange, QString(), std::nullopt,
                               nullptr);
    m_notice->setObjectName(QStringLiteral("translationNotice"));
    translation->addRow(m_notice);
    layout->addWidget(translation);

    auto* running = new SettingsGroup(
        QCoreApplication::translate("IntelligenceSettings", "When to run"),
        QCoreApplication::translate("IntelligenceSettings",
                                    "Model work pauses while the screen is locked and in power saver mode."),
        this);
    auto* policy = new SettingsMenuPicker(
        QCoreApplication::translate("IntelligenceSettings", "Run model work"),
        [&settings] {
            // The policy's numeric value is used as the index into the table, so the table must
            // list the policies in the order of their values, starting at 0. The second part of
            // the entry is the string that identifies the option in the menu.
            return QVariant(QString::fromLatin1(
                EnumStrings<IntelligenceRunPolicy>::table()[static_cast<size_t>(
                                                                settings.intelligenceRunPolicy())]
                    .second));
        },
        [&settings](const QVariant& value) {
            // Any string other than "whenCharging" selects Always, so a further policy needs a
            // case here as well as an entry in the table.
            settings.intelligenceRunPolicy.set(value.toString() == QStringLiteral("whenCharging")
                                                   ? IntelligenceRunPolicy::WhenCharging
                                                   : IntelligenceRunPolicy::Always);
        });
    policy->setObjectName(QStringLiteral("intelligenceRunPolicy"));
    // Options carry the same raw strings the getter above returns; otherwise the menu could not
    // find the current one.
    for (const auto& [value, raw] : EnumStrings<IntelligenceRunPolicy>::table())
        policy->addOption(intelligenceRunPolicyTitle(value), QString::fromLatin1(raw));
    running->addRow(new SettingsRow(QStringLiteral("bolt.fill"), kGreen,
                                    QCoreApplication::translate("IntelligenceSettings", "Run model work"),
                                    std::nullopt, policy));
    layout->addWidget(running);
    layout->addStretch(1);

    // The status group is left out on purpose of use: it holds the master switch, which must stay
    // usable to turn everything back on.
    m_featureGroups = {clipboard, translation, running};
    for (QWidget* group : std::as_const(m_featureGroups))
        DimmedUnless::apply(group, [&settings] { return settings.intelligenceEnabled(); });
    // The target matters only while translation is on; the banner only for what makes suggestions.
    DimmedUnless::apply(m_targetRow, [&settings] { return settings.intelligenceTranslate(); });
    // Either source is enough: with clipboard suggestions off and translation on, the banner row
    // still applies.
    DimmedUnless::apply(m_inNotch, [&settings] {
        return settings.intelligenceClipboardSuggestions() || settings.intelligenceTranslate();
    });
    // A stored target the service does not list is still offered, so the menu always shows it.
    m_targetObserver.follow([this] {
        (void)m_settings.intelligenceTranslateTarget();
        // Has an observer of its own, so that the menu is not emptied and refilled each time
        // something else that applyState() reads changes.
        fillTargets();
    });
    // Follows the settings and service values read inside applyState(). The result of a language
    // check is a plain assignment to m_hasInstalledLanguage, which is why
    // refreshTranslationState() calls applyState() itself.
    m_observer.follow([this] { applyState(); });
    // Back from installing a language pair, the notice goes once the pair is there.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        // While the page is hidden nothing is checked; showEvent() catches up when it appears.
        if (state == Qt::ApplicationActive && isVisible())
            refreshTranslationState();
    });
    // Has to run after all groups are in place, as it finds only rows that exist by now. The
    // filter is put on the toggle inside each row, and eventFilter() relies on watching nothing
    // but widgets.
    for (SettingsToggleRow* row : findChildren<SettingsToggleRow*>())
        row->toggle()->installEventFilter(this);
}

// A language known to be missing comes first, even when others are installed, because it can be
// named. The general sentence is used only if no such language is recorded and the last check
// found none installed. An empty result means there is nothing to report.
std::optional<QString> IntelligenceSettingsContent::translationNotice() const
{
    if (const auto missing = m_suggestions.missingTranslationLanguage())
        return QCoreApplication::translate("IntelligenceSettings", "%1 isn’t downloaded")
            .arg(ClipboardActions::languageName(*missing));
    if (!m_hasInstalledLanguage)
        return QCoreApplication::translate("IntelligenceSettings", "No translation languages yet");
    return std::nullopt;
}

// Turns language codes into menu entries: empty codes and repeats are dropped, then the rest is
// sorted by display name, not by code. The codes "es", "", "de", "es" leave "es" and "de"; with
// the names Spanish and German, "de" ends up first.
QList<IntelligenceSettingsContent::TargetLanguage>
IntelligenceSettingsContent::targetLanguages(const QStringList& codes)
{
    QList<TargetLanguage> languages;
    for (const QString& code : codes) {
        if (code.isEmpty() ||
            std::any_of(languages.cbegin(), languages.cend(), [&](const auto& l) { return l.id == code; }))
            continue;
        languages.push_back({code, ClipboardActions::languageName(code)});
    }
    // Compares names by the locale's rules and without regard to case, so accented names are not
    // pushed behind the plain alphabet as a comparison by code point would do.
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The stable sort keeps entries whose names compare equal in the order in which their codes
    // came.
    std::stable_sort(languages.begin(), languages.end(),
                     [&](const TargetLanguage& a, const TargetLanguage& b) {
                         return collator.compare(a.name, b.name) < 0;
                     });
    return languages;
}

// Reads the choices back from the menu itself, so it reflects what fillTargets() last put there.
// Entries without data are skipped; the system language stays in, because an empty string is still
// a valid QVariant.
QList<std::pair<QString, QString>> IntelligenceSettingsContent::targetChoices() const
{
    QList<std::pair<QString, QString>> choices;
    for (int i = 0; i < m_target->count(); ++i)
        if (m_target->itemData(i).isValid())
            choices.push_back({m_target->itemText(i), m_target->itemData(i).toString()});
    return choices;
}

// Rebuilds the menu from nothing: the system language with an empty string as its value, then the
// listed languages, then the stored one if the list lacks it. It runs before the list has arrived
// too, so m_targetLanguages may be empty.
void IntelligenceSettingsContent::fillTargets()
{
    const QString stored = m_settings.intelligenceTranslateTarget();
    m_target->clear();
    m_target->addOption(QCoreApplication::translate("IntelligenceSettings", "System language (%1)")
                            .arg(ClipboardActions::languageName(LumrikIntelligence::systemLanguage())),
                        QString());
    const bool listed = std::any_of(m_targetLanguages.cbegin(), m_targetLanguages.cend(),
                                    [&](const TargetLanguage& language) { return language.id == stored; });
    // The divider is added only if an entry will follow it. With no list yet and "pt" stored, the
    // menu holds the system entry, a divider and "pt"; with nothing stored, the system entry
    // stands alone.
    if (!m_targetLanguages.isEmpty() || (!stored.isEmpty() && !listed))
        m_target->addDivider();
    for (const TargetLanguage& language : std::as_const(m_targetLanguages))
        m_target->addOption(language.name, language.id);
    if (!stored.isEmpty() && !listed)
        m_target->addOption(ClipboardActions::languageName(stored), stored);
}

// Asks for the languages when the page is shown, until an answer brings some. An empty answer
// leaves m_targetLanguages empty, so the next showing asks again. Without a list function the menu
// keeps the entries fillTargets() can make by itself.
void IntelligenceSettingsContent::loadTargetLanguages()
{
    if (!m_targetLanguages.isEmpty() || m_loadingTargets || !m_listLanguages)
        return;
    // Set before the job starts and cleared on the GUI thread when the answer arrives, so showing
    // the page again meanwhile does not start a second job.
    m_loadingTargets = true;
    offTheGuiThread(m_self, m_listLanguages, [](IntelligenceSettingsContent& self, const QStringList& codes) {
        self.m_loadingTargets = false;
        self.m_targetLanguages = targetLanguages(codes);
        self.fillTargets();
    });
}

// Brings the rows that depend on outside state up to date: summaries, the offer to turn the
// history on and the translation notice. It only reads settings and services and writes to
// widgets, so it can be repeated at any time.
void IntelligenceSettingsContent::applyState()
{
    (void)m_settings.intelligenceTranslateTarget();
    m_summaries->setEnabled(m_intelligence.isModelAvailable());
    const bool historyOff = !m_settings.clipboardEnabled();
    m_historyOff->setVisible(historyOff);
    m_historyOffDivider->setVisible(historyOff);
    // Nothing to say of missing languages while nothing is translated.
    const auto notice = m_settings.intelligenceTranslate() ? translationNotice() : std::nullopt;
    m_notice->setVisible(notice.has_value());
    if (notice) {
        // The notice alone does not tell which of its two cases applies, so the language is read
        // again. It is empty when the notice says that no languages are installed.
        const auto missing = m_suggestions.missingTranslationLanguage();
        // A package can be named only for a known pair of missing language and target. Without the
        // language, or if packageFor() gives nothing for the pair, the subtitle falls back to the
        // general advice.
        const auto package =
            missing ? ClipboardTranslator::packageFor(*missing, m_intelligence.translationTargetLanguage())
                    : std::nullopt;
        m_notice->setTitle(*notice);
        m_notice->setSubtitle(package ? std::optional(QCoreApplication::translate("IntelligenceSettings",
                                                                                  "Install the package %1")
                                                          .arg(*package))
                                      : std::optional(QCoreApplication::translate(
                                            "IntelligenceSettings", "Install an Apertium language pair")));
    }
}

// Checks on the thread pool what is installed and applies the answer on the GUI thread. The
// missing language and the target are read here and passed as copies, because the job must not
// reach into the page or its services.
void IntelligenceSettingsContent::refreshTranslationState()
{
    const auto missing = m_suggestions.missingTranslationLanguage();
    const QString target = m_intelligence.translationTargetLanguage();
    offTheGuiThread(
        m_self, [missing, target, check = m_checkTranslations] { return check(missing, target); },
        [missing](IntelligenceSettingsContent& self, const TranslationState& state) {
            // The recorded language is cleared only if it is still the one that was checked. If
            // the check began for "es" and "de" has been recorded since, the answer about "es"
            // leaves "de" in place.
            if (missing && !state.missingStillMissing &&
                self.m_suggestions.missingTranslationLanguage() == missing)
                self.m_suggestions.setMissingTranslationLanguage(std::nullopt);
            self.m_hasInstalledLanguage = state.hasInstalledLanguage;
            // Needed even if nothing was cleared, since m_hasInstalledLanguage alone can make the
            // notice appear or go.
            self.applyState();
        });
}

// Both questions wait until the page is first shown, so building it starts no background work. The
// language check is repeated at each showing, as packages may have been installed or removed
// meanwhile.
void IntelligenceSettingsContent::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    loadTargetLanguages();
    refreshTranslationState();
}

bool IntelligenceSettingsContent::eventFilter(QObject* watched, QEvent* event)
{
    // Paint events tell when a switch may have moved, and the work is skipped entirely unless
    // debug logging is on.
    if (event->type() == QEvent::Paint && log::settings().isDebugEnabled()) {
        // Where each switch is drawn on the screen (journeys click them).
        auto* toggle = static_cast<QWidget*>(watched);
        QWidget* row = toggle;
        // The name belongs to the enclosing row, not to the toggle, so the parents are climbed
        // until a SettingsToggleRow is found; without one nothing is logged.
        while (row && !qobject_cast<SettingsToggleRow*>(row))
            row = row->parentWidget();
        const QPoint centre = toggle->mapToGlobal(toggle->rect().center());
        // Repaints are frequent, so a line is written only when the centre differs from the one
        // last logged for this switch.
        if (row && m_loggedSwitches.value(watched) != centre) {
            m_loggedSwitches.insert(watched, centre);
            qCDebug(log::settings).noquote() << QStringLiteral("Intelligence switch %1 at %2 %3")
                                                    .arg(row->objectName())
                                                    .arg(centre.x())
                                                    .arg(centre.y());
        }
    }
    // The event is only observed: passing it on to the base class lets the switch paint itself as
    // usual.
    return QWidget::eventFilter(watched, event);
}

} // namespace lumrik
