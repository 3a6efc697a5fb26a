#pragma once

#include "platform/Observation.h"

#include <QVariant>
#include <QWidget>

#include <functional>

class QButtonGroup;
class QHBoxLayout;
class QPushButton;

namespace lumrik {

// A segmented control over a bound value: one segment per option; the segment whose value equals what
// selection reads (observed) is lit, and a click hands that segment's value to select. The title is read
// by accessibility only.
class SettingsSegmentedPicker : public QWidget {
    Q_OBJECT
public:
    SettingsSegmentedPicker(const QString& title, std::function<QVariant()> selection,
                            std::function<void(const QVariant&)> select, QWidget* parent = nullptr);

    // Replaces the segments.
    void setOptions(const QList<std::pair<QString, QVariant>>& options);
    QStringList segmentTexts() const;
    QVariant selectedValue() const { return m_current; }
    QPushButton* segment(const QVariant& value) const;

private:
    void showSelection();
    void keepTabPlace();

    std::function<QVariant()> m_selection;
    std::function<void(const QVariant&)> m_select;
    QList<std::pair<QPushButton*, QVariant>> m_segments;
    QHBoxLayout* m_layout = nullptr;
    QVariant m_current;
    Observer m_observer;
};

} // namespace lumrik
