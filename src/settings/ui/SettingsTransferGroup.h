#pragma once

#include "settings/SettingsTransfer.h"
#include "settings/ui/SettingsGroup.h"

#include <QJsonObject>

#include <functional>
#include <memory>
#include <optional>

class QPushButton;

namespace lumrik {

class SettingsRow;

// The file panels and alerts of the transfer group; the program's own shows Qt's dialogs, tests answer
// them in code.
class SettingsTransferDialogs {
public:
    virtual ~SettingsTransferDialogs() = default;
    // Where the file dialogs start: the documents folder when it exists, else the home folder.
    static QString startFolder();
    // The file to save to, or nothing when the user cancels.
    virtual std::optional<QString> saveFileName(QWidget* window, const QString& suggestedName);
    // The file to import, or nothing when the user cancels.
    virtual std::optional<QString> openFileName(QWidget* window);
    // Whether the user chose to replace the settings.
    virtual bool confirmReplace(QWidget* window, const QString& message, const QString& informativeText);
    virtual void showFailure(QWidget* window, const QString& title, const QString& message);
};

// The General page's "Settings file" group: exports every transferable setting to a JSON file and
// replaces the settings with those of such a file, after asking. The row of the last success says so.
class SettingsTransferGroup : public SettingsGroup {
    Q_OBJECT
public:
    enum class Outcome { Exported, Imported };
    using TargetsProvider = std::function<SettingsTransferTargets()>;

    explicit SettingsTransferGroup(QWidget* parent = nullptr);
    SettingsTransferGroup(TargetsProvider targets, std::unique_ptr<SettingsTransferDialogs> dialogs,
                          QWidget* parent = nullptr);
    ~SettingsTransferGroup() override;

    std::optional<Outcome> outcome() const { return m_outcome; }
    void exportSettings();
    void importSettings();

    QPushButton* exportButton() const { return m_exportButton; }
    QPushButton* importButton() const { return m_importButton; }
    SettingsRow* exportRow() const { return m_exportRow; }
    SettingsRow* importRow() const { return m_importRow; }

    // The confirmation's informative text: one to three paragraphs.
    static QString replaceSummary(const QJsonObject& settings);
    // The text that explains a refused import.
    static QString failureMessage(const SettingsTransferError& error);

private:
    void setOutcome(Outcome outcome);

    TargetsProvider m_targets;
    std::unique_ptr<SettingsTransferDialogs> m_dialogs;
    std::optional<Outcome> m_outcome;
    SettingsRow* m_exportRow = nullptr;
    SettingsRow* m_importRow = nullptr;
    QPushButton* m_exportButton = nullptr;
    QPushButton* m_importButton = nullptr;
};

} // namespace lumrik
