#include "common/ui/PaintedElementAccessible.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

using namespace lumrik;

// The control with the keyboard ring reads as focused only while no field of its window holds the keyboard:
// a search field the ringed button opened takes the focus over, and a screen reader meets one at a time.
TEST(KeyboardRing, ReadsAsFocusedOnlyWhileNoFieldHoldsTheKeyboard)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* button = new QPushButton(QStringLiteral("Search currencies"), &window);
    auto* field = new QLineEdit(&window);
    layout->addWidget(button);
    layout->addWidget(field);
    window.show();
    window.activateWindow();
    setKeyboardRing(button, true);
    const auto ringFocused = [&] {
        QAccessible::State state;
        applyKeyboardRing(button, state);
        return state.focused;
    };
    EXPECT_TRUE(ringFocused());
    field->setFocus(Qt::OtherFocusReason);
    if (QApplication::focusWidget() != field)
        GTEST_SKIP() << "the platform gives no window the keyboard";
    EXPECT_FALSE(ringFocused());
    field->clearFocus();
    EXPECT_TRUE(ringFocused());
}

// An element a widget paints that a keyboard's ring reaches (it is told of the ring) reads as focusable, and
// as focused while the ring is on it, as a widget with Qt's focus does; one the ring never reaches is not.
TEST(KeyboardRing, APaintedElementTheRingReachesIsFocusable)
{
    QWidget owner;
    std::vector<bool> told;
    PaintedElementAccessible::Description reached;
    reached.name = [] { return QStringLiteral("Clear"); };
    reached.press = [] {};
    reached.keyboardFocus = [&told](bool on) { told.push_back(on); };
    PaintedElementAccessible element(&owner, reached);
    EXPECT_TRUE(element.state().focusable);
    EXPECT_FALSE(element.state().focused);
    ASSERT_TRUE(PaintedElementAccessible::setKeyboardFocus(element, true));
    EXPECT_TRUE(element.state().focused);
    PaintedElementAccessible::setKeyboardFocus(element, false);
    EXPECT_FALSE(element.state().focused);
    EXPECT_EQ(told, (std::vector<bool>{true, false}));

    PaintedElementAccessible::Description drawn;
    drawn.name = [] { return QStringLiteral("Chart"); };
    EXPECT_FALSE(PaintedElementAccessible(&owner, drawn).state().focusable);
}
