#include "common/ui/ListedChildrenAccessible.h"
#include "common/ui/PaintedElementAccessible.h"

#include <QAccessible>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace lumrik;

namespace {

// A page that draws a title itself, and two layers over it (the second, made later, on top): a list that
// fills the page and a sheet over its middle.
struct LayeredPage : ::testing::Test {
    QWidget page;
    QWidget* list = new QWidget(&page);
    QWidget* sheet = new QWidget(&page);
    const QRect title{100, 20, 200, 40};

    void SetUp() override
    {
        page.resize(400, 300);
        list->setGeometry(0, 80, 400, 220);
        sheet->setGeometry(50, 0, 300, 300);
        page.show();
    }
    QPoint global(QPoint local) const { return page.mapToGlobal(local); }
    static QObject* found(QAccessibleInterface* at) { return at ? at->object() : nullptr; }
};

} // namespace

// A screen reader asking what is at a point finds what is seen there: the top layer, whatever order the
// page reads its layers in; the one beneath once the top one is hidden, left out or lets clicks through.
TEST_F(LayeredPage, WhatIsAtAPointIsTheLayerSeenThere)
{
    const auto readingOrders = {
        ListedChildrenAccessible::Children([](QList<QAccessibleInterface*> own) { return own; }),
        ListedChildrenAccessible::Children([](QList<QAccessibleInterface*> own) {
            std::reverse(own.begin(), own.end());
            return own;
        }),
    };
    for (const auto& order : readingOrders) {
        ListedChildrenAccessible read(&page, order);
        const QPoint both = global({200, 200});
        EXPECT_EQ(found(read.childAt(both.x(), both.y())), sheet);
        const QPoint listOnly = global({20, 200});
        EXPECT_EQ(found(read.childAt(listOnly.x(), listOnly.y())), list);

        sheet->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        EXPECT_EQ(found(read.childAt(both.x(), both.y())), list) << "a layer that lets clicks through";
        sheet->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        setLeftOutOfAccessibility(sheet, true);
        EXPECT_EQ(found(read.childAt(both.x(), both.y())), list) << "a layer left out";
        setLeftOutOfAccessibility(sheet, false);
        sheet->hide();
        EXPECT_EQ(found(read.childAt(both.x(), both.y())), list) << "a hidden layer";
        sheet->show();
        list->raise();
        EXPECT_EQ(found(read.childAt(both.x(), both.y())), list) << "raised over the sheet";
        sheet->raise();
    }
}

// What the page draws itself lies under its child widgets: the sheet over the title is found there, the title
// once the sheet has gone or lets clicks through.
TEST_F(LayeredPage, AChildWidgetStandsOverWhatThePageDraws)
{
    PaintedElementsOwner::Element heading;
    heading.role = QAccessible::Heading;
    heading.name = [] { return QStringLiteral("Stocks"); };
    heading.rect = [this] { return title; };
    PaintedElementsOwner read(&page, QAccessible::Pane, std::vector<PaintedElementsOwner::Element>{heading});
    const QPoint onTitle = global(title.center());
    EXPECT_EQ(found(read.childAt(onTitle.x(), onTitle.y())), sheet);

    sheet->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    QAccessibleInterface* at = read.childAt(onTitle.x(), onTitle.y());
    ASSERT_TRUE(at);
    EXPECT_EQ(at->text(QAccessible::Name), QStringLiteral("Stocks"));
    sheet->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    sheet->hide();
    at = read.childAt(onTitle.x(), onTitle.y());
    ASSERT_TRUE(at);
    EXPECT_EQ(at->text(QAccessible::Name), QStringLiteral("Stocks"));
}

// A window, a dialog or a plain widget announced as stacked layers keeps its role and answers what is at a
// point with the layer seen there: the card over a backdrop that fills it and lets the pointer through, the
// backdrop where nothing else is.
TEST(AnnouncedLayers, WhatIsAtAPointIsTheLayerSeenThere)
{
    const struct {
        const char* what;
        std::function<void(QWidget*)> announce;
        QAccessible::Role role;
    } announced[] = {
        {"a window", [](QWidget* widget) { announceAsWindow(widget); }, QAccessible::Window},
        {"a plain widget", [](QWidget* widget) { announceAsLayers(widget); }, QAccessible::Client},
        {"a dialog", [](QWidget* widget) { announceAsLayers(widget, QAccessible::Dialog); },
         QAccessible::Dialog},
    };
    for (const auto& each : announced) {
        QWidget window;
        window.resize(400, 300);
        auto* backdrop = new QWidget(&window);
        backdrop->setGeometry(window.rect());
        backdrop->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* card = new QWidget(&window);
        card->setGeometry(100, 100, 200, 100);
        backdrop->lower();
        // A name given first makes the plain interface, which the announcement replaces.
        window.setAccessibleName(QStringLiteral("Layers"));
        (void)QAccessible::queryAccessibleInterface(&window);
        each.announce(&window);
        window.show();
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&window);
        ASSERT_NE(read, nullptr) << each.what;
        EXPECT_EQ(read->role(), each.role) << each.what;
        const QPoint onCard = window.mapToGlobal(QPoint(200, 150));
        const QPoint aside = window.mapToGlobal(QPoint(20, 20));
        EXPECT_EQ(LayeredPage::found(read->childAt(onCard.x(), onCard.y())), card) << each.what;
        EXPECT_EQ(LayeredPage::found(read->childAt(aside.x(), aside.y())), backdrop) << each.what;
    }
}
