/*
 * Lets the user set the height and width of the closed notch with two sliders, with an optional
 * header row that returns to the suggested size. Values, ranges and suggestions are computed by
 * NotchSizeRules from freshly read screen metrics, and changes go straight into the
 * closedNotchSize setting. An observer then updates the subtitles and the button, also after a
 * screen change, which is signalled through a counter.
 */
#include "settings/ui/pages/ClosedNotchSizeSettingsRows.h"

#include "notch/NotchSizeRules.h"
#include "platform/ScreenParameterWatcher.h"
#include "settings/NotchScreen.h"
#include "settings/SettingsManager.h"
#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsSliderRow.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumrik {

namespace {

// Rounded and cast to an integer, so the text shows whole pixels without a fraction.
QString suggestedText(double points)
{
    return QCoreApplication::translate("NotchSizeSettings", "Suggested: %1 px")
        .arg(static_cast<qlonglong>(roundHalfAway(points)));
}

} // namespace

ClosedNotchSizeSettingsRows::ClosedNotchSizeSettingsRows(SettingsManager& settings, bool showsHeader,
                                                         QWidget* parent)
    : QWidget(parent), m_settings(settings)
{
    // The metrics of the notch screen in the notch style, with the current size (observed reads).
    auto metrics = [this] {
        (void)m_screenChanges.get();
        // Computed anew at each call, so callers work with the present screen and size. The
        // counter's value is unused above; reading it ties the running observation to screen
        // changes.
        return NotchScreenMetrics::forScreen(notchScreen(std::nullopt), NotchDisplayStyle::Notch, m_settings);
    };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (showsHeader) {
        // Made only with the header, which is why the observer below tests the pointer.
        m_suggested =
            SettingsButtonStyle::make(QCoreApplication::translate("NotchSizeSettings", "Use Suggested Size"),
                                      SettingsButtonStyle::Kind::Secondary);
        layout->addWidget(new SettingsRow(
            QStringLiteral("rectangle.arrowtriangle.2.inward"), QColor(64, 200, 224),
            QCoreApplication::translate("NotchSizeSettings", "Closed notch size"),
            QCoreApplication::translate("NotchSizeSettings", "Fit the closed notch to the top panel"),
            m_suggested, this));
        layout->addWidget(new SettingsDivider(56, this));
        // Stores the default size; the observer then finds isDefault() true and turns the button
        // off.
        connect(m_suggested, &QPushButton::clicked, this, [this] { m_settings.closedNotchSize.set({}); });
    }
    auto* sliders = new QHBoxLayout;
    sliders->setSpacing(24);
    // A slider over one side of the size: what it shows, what a position stores, its range.
    auto slider = [this, metrics](const QString& title, double (*value)(const NotchScreenMetrics&),
                                  ClosedNotchSize (*with)(const NotchScreenMetrics&, double),
                                  NotchSizeRules::Range (*range)(const NotchScreenMetrics&)) {
        // The row's callbacks run after this constructor has returned, so they hold metrics and
        // the function pointers by copy. Capturing those locals by reference would leave them
        // dangling.
        return new SettingsSliderRow(title, std::nullopt,
                                     {[metrics, value] { return value(metrics()); },
                                      [this, metrics, with](double position) {
                                          // Each position is combined with metrics read at that
                                          // moment, so it builds on the size now in force, not the
                                          // one at construction.
                                          m_settings.closedNotchSize.set(with(metrics(), position));
                                      },
                                      [metrics, range] {
                                          const auto bounds = range(metrics());
                                          return SettingsSliderRow::Range{bounds.lower, bounds.upper};
                                      }},
                                     &NotchSizeRules::pointsText, std::nullopt, this);
    };
    m_height =
        slider(QCoreApplication::translate("NotchSizeSettings", "Height"), &NotchSizeRules::heightValue,
               &NotchSizeRules::withHeight, &NotchSizeRules::heightRange);
    m_width = slider(QCoreApplication::translate("NotchSizeSettings", "Width"), &NotchSizeRules::widthValue,
                     &NotchSizeRules::withWidth, &NotchSizeRules::widthRange);
    // Equal stretch gives both sliders the same share of the width.
    sliders->addWidget(m_height, 1);
    sliders->addWidget(m_width, 1);
    layout->addLayout(sliders);

    // Set up after the sliders exist, because it writes to both.
    m_observer.follow([this, metrics] {
        const QSizeF suggested = NotchSizeRules::suggestedSize(metrics());
        m_height->setSubtitle(suggestedText(suggested.height()));
        m_width->setSubtitle(suggestedText(suggested.width()));
        if (m_suggested)
            m_suggested->setEnabled(!m_settings.closedNotchSize().isDefault());
    });
    auto* watcher = new ScreenParameterWatcher(this);
    // The number only has to differ from the last, as in 0 to 1, to count as a change. peek()
    // reads it without registering an observation.
    connect(watcher, &ScreenParameterWatcher::changed, this,
            [this] { m_screenChanges.set(m_screenChanges.peek() + 1); });
}

} // namespace lumrik
