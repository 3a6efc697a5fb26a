/*
 * Maps each feedback kind to a fixed word for the JSON and to a translated label for the user.
 */
#include "support/FeedbackKind.h"

#include <QCoreApplication>

namespace lumrik {

QString feedbackKindRawValue(FeedbackKind kind)
{
    switch (kind) {
    case FeedbackKind::bug:
        return QStringLiteral("bug");
    case FeedbackKind::idea:
        return QStringLiteral("idea");
    case FeedbackKind::other:
        return QStringLiteral("other");
    }
    // Reached only by a value outside the enumerators. With no default case, compilers can warn
    // when a new kind is not handled.
    return {};
}

QString feedbackKindLabel(FeedbackKind kind)
{
    switch (kind) {
    case FeedbackKind::bug:
        return QCoreApplication::translate("FeedbackKind", "Bug", "Feedback type");
    case FeedbackKind::idea:
        return QCoreApplication::translate("FeedbackKind", "Idea", "Feedback type");
    case FeedbackKind::other:
        return QCoreApplication::translate("FeedbackKind", "Other", "Feedback type");
    }
    return {};
}

} // namespace lumrik
