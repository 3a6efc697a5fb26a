#include "notch/ui/NotchKeyboardFocus.h"

#include "common/ui/KeyboardRingElement.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

// A search over a list of results in a scroll area that shows three of them at a time, as a notch page
// lays one over itself, with a button of the page beside it.
struct SearchOverList {
    SearchOverList()
    {
        auto* layout = new QVBoxLayout(&page);
        layout->addWidget(field);
        layout->addWidget(list);
        layout->addWidget(beside);
        auto* content = new QWidget;
        auto* rows = new QVBoxLayout(content);
        rows->setSpacing(0);
        rows->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < 8; ++i) {
            auto* row = new QPushButton(QStringLiteral("Result %1").arg(i), content);
            row->setFixedHeight(30);
            rows->addWidget(row);
            results.append(row);
        }
        list->setWidget(content);
        list->setWidgetResizable(true);
        list->setFixedHeight(90);
        list->setFrameShape(QFrame::NoFrame);
        list->setFocusPolicy(Qt::NoFocus);
        page.resize(300, 200);
        page.show();
        page.activateWindow();
        (void)QTest::qWaitForWindowActive(&page);
    }
    bool key(Qt::Key key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        return ring.handleKey(event);
    }
    QWidget* ringed() const { return ring.focused() ? ring.focused()->widget.data() : nullptr; }
    bool inView(const QWidget* row) const
    {
        return list->viewport()->rect().contains(QRect(row->mapTo(list->viewport(), QPoint()), row->size()));
    }

    QWidget page;
    QLineEdit* field = new QLineEdit(&page);
    QScrollArea* list = new QScrollArea(&page);
    QPushButton* beside = new QPushButton(QStringLiteral("Beside"), &page);
    QList<QPushButton*> results;
    NotchKeyboardFocus ring{[this] { return QList<QWidget*>{&page}; }};
};

} // namespace

// A control scrolled out of a scroll area is a Tab stop as the ones in view are, in its place, and the ring
// scrolls it whole into view; the list scrolls no further than that.
TEST(NotchKeyboardFocusTest, TabReachesWhatAScrollAreaHidesAndScrollsItIntoView)
{
    SearchOverList search;
    ASSERT_FALSE(search.inView(search.results.last()));
    search.key(Qt::Key_Tab);
    ASSERT_EQ(search.ringed(), search.field);
    for (QPushButton* row : search.results) {
        search.key(Qt::Key_Tab);
        EXPECT_EQ(search.ringed(), row) << row->text().toStdString();
        EXPECT_TRUE(search.inView(row)) << row->text().toStdString();
    }
    EXPECT_EQ(search.list->verticalScrollBar()->value(), search.list->verticalScrollBar()->maximum());
    search.key(Qt::Key_Tab);
    EXPECT_EQ(search.ringed(), search.beside);
    search.key(Qt::Key_Backtab);
    EXPECT_EQ(search.ringed(), search.results.last());
    // Backwards too, the list coming back to its top with the first row.
    for (int i = 6; i >= 0; --i) {
        search.key(Qt::Key_Backtab);
        EXPECT_TRUE(search.inView(search.results.at(i))) << i;
    }
    EXPECT_EQ(search.list->verticalScrollBar()->value(), 0);
    // Without being marked a list, the arrows are the focused control's own.
    EXPECT_FALSE(search.key(Qt::Key_Down));
}

// Along a list: Down in the field that leads it goes to its first control, Up and Down along it (at its end
// the ring stays, and the key is taken, so the list does not scroll away from it), Up on the first control
// back into the field, which has the keyboard again.
TEST(NotchKeyboardFocusTest, TheArrowsGoAlongAListAndFromTheFieldThatLeadsIt)
{
    SearchOverList search;
    setKeyboardRingList(search.list, search.field);
    search.key(Qt::Key_Tab);
    ASSERT_EQ(search.ringed(), search.field);
    if (QApplication::focusWidget() != search.field)
        GTEST_SKIP() << "the platform gives no window the keyboard";
    EXPECT_FALSE(search.key(Qt::Key_Up)) << "Up in the field is the field's own";
    EXPECT_TRUE(search.key(Qt::Key_Down));
    EXPECT_EQ(search.ringed(), search.results.first());
    for (int i = 1; i < search.results.size(); ++i) {
        EXPECT_TRUE(search.key(Qt::Key_Down));
        EXPECT_EQ(search.ringed(), search.results.at(i));
        EXPECT_TRUE(search.inView(search.results.at(i)));
    }
    EXPECT_TRUE(search.key(Qt::Key_Down)) << "the end takes the key";
    EXPECT_EQ(search.ringed(), search.results.last());
    for (int i = static_cast<int>(search.results.size()) - 2; i >= 0; --i) {
        EXPECT_TRUE(search.key(Qt::Key_Up));
        EXPECT_EQ(search.ringed(), search.results.at(i));
    }
    EXPECT_TRUE(search.key(Qt::Key_Up));
    EXPECT_EQ(search.ringed(), search.field);
    EXPECT_EQ(QApplication::focusWidget(), search.field);
    EXPECT_FALSE(search.key(Qt::Key_Left)) << "sideways the field's own";
}
