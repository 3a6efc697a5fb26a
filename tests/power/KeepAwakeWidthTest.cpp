/*
 * Checks that the label's room can be fixed once for a whole session: the minute counts worth
 * measuring, the texts they turn into, the widths that result, and the controller's active state.
 */
#include "power/KeepAwakeController.h"
#include "power/KeepAwakeSession.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace lumrik;

TEST(KeepAwakeWidthTest, CandidatesCoverTheTextsASessionCanShow)
{
    EXPECT_EQ(keepAwakeWidthCandidates(15), (QList<qint64>{15, 9}));
    // The longest text need not belong to the full length: 120 minutes read "2h", while 119 on the
    // way down read "1h 59m". So the ends of each run of similar texts are candidates too.
    EXPECT_EQ(keepAwakeWidthCandidates(120), (QList<qint64>{120, 9, 59, 60, 69, 119}));
    EXPECT_EQ(keepAwakeWidthCandidates(630),
              (QList<qint64>{630, 9, 59, 60, 69, 119, 540, 549, 599, 600, 609}));
    // Zero counts as one minute, so the list is not empty.
    EXPECT_EQ(keepAwakeWidthCandidates(0), (QList<qint64>{1}));
    EXPECT_EQ(keepAwakeMinutesText(69), QStringLiteral("1h 9m"));
    EXPECT_EQ(keepAwakeMinutesText(120), QStringLiteral("2h"));
    EXPECT_EQ(keepAwakeMinutesText(9), QStringLiteral("9m"));
}

TEST(KeepAwakeWidthTest, WidthsHoldForTheWholeSession)
{
    // Open-ended, or no session yet: the infinity sign.
    EXPECT_EQ(keepAwakeLabelWidth(std::nullopt, false), (ClosedPillSides{22, 22}));
    const QDateTime start = QDateTime::fromSecsSinceEpoch(1'700'000'000);
    EXPECT_EQ(keepAwakeLabelWidth(KeepAwakeSession{start, std::nullopt}, true), (ClosedPillSides{22, 30}));
    // A two-hour session is as wide as its widest text, "1h 59m".
    const ClosedPillSides twoHours = keepAwakeLabelWidth(KeepAwakeSession{start, start.addSecs(7200)}, false);
    // 900 seconds are 15 minutes, which need minutes alone and so less room than hours with
    // minutes.
    const ClosedPillSides fifteen = keepAwakeLabelWidth(KeepAwakeSession{start, start.addSecs(900)}, false);
    EXPECT_EQ(twoHours.leading, 22);
    EXPECT_GT(twoHours.trailing, fifteen.trailing);
}

TEST(KeepAwakeWidthTest, ActiveWhileASessionExists)
{
    KeepAwakeController controller;
    EXPECT_FALSE(controller.isActive());
    controller.setSession(KeepAwakeSession{QDateTime::currentDateTimeUtc(), std::nullopt});
    EXPECT_TRUE(controller.isActive());
    controller.stop(KeepAwakeStopReason::TurnedOff);
    EXPECT_FALSE(controller.isActive());
    EXPECT_FALSE(controller.session());
}
