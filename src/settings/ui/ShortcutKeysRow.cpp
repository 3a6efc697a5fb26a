/*
 * Builds a settings row that records a shortcut and can reset it to a fallback. The recorder and
 * the Reset button both write through binding.set, and the observer reads the binding back to
 * refresh the subtitle and the button, so neither control updates the other directly.
 */
#include "settings/ui/ShortcutKeysRow.h"

#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsColors.h"
#include "settings/ui/ShortcutRecorder.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>

namespace lumrik {

namespace {

// Runs while the arguments of the base constructor are evaluated, before the row's members exist,
// so it returns one widget and leaves the constructor to find the parts inside it.
QWidget* keysControl(const ShortcutKeysRow::Binding& binding)
{
    auto* recorder =
        new ShortcutRecorder(binding.get, binding.set, binding.fallback,
                             ShortcutSpec::kControl | ShortcutSpec::kOption | ShortcutSpec::kCommand,
                             QCoreApplication::translate("ShortcutKeysRow", "Type shortcut…"));
    auto* reset = SettingsButtonStyle::make(QCoreApplication::translate("ShortcutKeysRow", "Reset"),
                                            SettingsButtonStyle::Kind::Secondary);
    // The constructor finds the button by this name; the two strings must stay equal, or m_reset
    // is null.
    reset->setObjectName(QStringLiteral("shortcutReset"));
    auto* keys = new QWidget;
    auto* layout = new QHBoxLayout(keys);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(recorder, 0, Qt::AlignVCenter);
    layout->addWidget(reset, 0, Qt::AlignVCenter);
    return keys;
}

} // namespace

ShortcutKeysRow::ShortcutKeysRow(const QString& title, Binding binding, QWidget* parent)
    : SettingsRow(QString(), SettingsColors::blue, title, binding.subtitle(), keysControl(binding), parent),
      m_recorder(findChild<ShortcutRecorder*>()),
      m_reset(findChild<QPushButton*>(QStringLiteral("shortcutReset")))
{
    // The lambda keeps its own copies, because binding is a constructor parameter and is gone by
    // the time of a click.
    connect(m_reset, &QPushButton::clicked, this,
            [set = binding.set, fallback = binding.fallback] { set(fallback); });
    m_observer.follow([this, binding] {
        setSubtitle(binding.subtitle());
        // Reset is offered only while the shortcut differs from the fallback.
        m_reset->setEnabled(binding.get() != binding.fallback);
    });
}

} // namespace lumrik
