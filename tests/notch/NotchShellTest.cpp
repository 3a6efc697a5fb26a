#include "notch/ui/NotchShell.h"

#include "support/TestSupport.h"

#include <QWidget>

#include <memory>

#include <gtest/gtest.h>

using namespace lumrik;

// The shell draws its top line and the file-drop chooser over the content in a layer that lets the pointer
// through: a screen reader asking what is at a control of the page finds the control, a page set later too.
TEST(NotchShellTest, AScreenReaderFindsThePageUnderTheDrawnOverlay)
{
    NotchShell shell;
    shell.resize(400, 200);
    shell.show();
    std::unique_ptr<QWidget> replaced;
    for (int made = 0; made < 2; ++made) {
        auto* page = new QWidget;
        auto* control = new QWidget(page);
        control->setGeometry(100, 60, 80, 40);
        replaced.reset(shell.content());
        shell.setContent(page); // the page before is the caller's again
        shell.setContentRect(QRect(10, 10, 380, 180));
        const QPoint onControl = control->mapTo(&shell, control->rect().center());
        ASSERT_EQ(shell.childAt(onControl), control) << "a click lands on the control";
        EXPECT_TRUE(test::readsAt(shell, control, onControl)) << "page " << made;
    }
}
