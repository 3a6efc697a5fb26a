#pragma once

#include <QList>
#include <QString>

namespace lumrik {

// What a feedback message is about.
enum class FeedbackKind { bug, idea, other };

inline const QList<FeedbackKind>& allFeedbackKinds()
{
    static const QList<FeedbackKind> kinds{FeedbackKind::bug, FeedbackKind::idea, FeedbackKind::other};
    return kinds;
}
// "bug", "idea", "other": the wire form.
QString feedbackKindRawValue(FeedbackKind kind);
// "Bug", "Idea", "Other" in the user's language.
QString feedbackKindLabel(FeedbackKind kind);

} // namespace lumrik
