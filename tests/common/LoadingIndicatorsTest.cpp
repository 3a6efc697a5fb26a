/*
 * Checks that marking a widget changes how assistive technology reads it, and that an unmarked
 * sibling on the same page is unaffected.
 */
#include "common/ui/LoadingIndicators.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>

using namespace lumrik;

// A marked indicator is read as a busy animation under its name; the widgets around it as before.
TEST(LoadingIndicators, AreReadAsBusyAnimations)
{
    QWidget page;
    auto* spinner = new QWidget(&page);
    spinner->setAccessibleName(QStringLiteral("Loading chart"));
    // The name is set before the marking and has to survive it, as the Name check below shows.
    LoadingIndicators::mark(*spinner);
    auto* other = new QWidget(&page);
    other->setAccessibleName(QStringLiteral("Chart"));
    page.show();

    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(spinner);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->role(), QAccessible::Animation);
    EXPECT_TRUE(read->state().busy);
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("Loading chart"));
    QAccessibleInterface* plain = QAccessible::queryAccessibleInterface(other);
    ASSERT_TRUE(plain);
    EXPECT_NE(plain->role(), QAccessible::Animation);
    EXPECT_FALSE(plain->state().busy);
    // Both children are on the page, but only the marked one may be listed.
    EXPECT_EQ(LoadingIndicators::shownIn(page), QList<QWidget*>{spinner});
}
