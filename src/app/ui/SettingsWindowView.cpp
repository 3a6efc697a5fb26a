#include "app/ui/SettingsWindowView.h"

#include "app/SettingsRouter.h"
#include "markets/ui/WatchlistSettingsGroup.h"
#include "notch/ui/NotificationBannerSettingsGroup.h"
#include "notch/ui/NotificationSettingsGroup.h"
#include "platform/UserDefaults.h"
#include "settings/SettingsManager.h"
#include "settings/ui/SettingsTransferGroup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace lumrik {

namespace {

constexpr int kSidebarWidth = 200;
constexpr int kGroupSpacing = 22;

// A page: its heading, then its groups stacked from the top, scrolling when taller than the window.
QWidget* makePageFrame(SettingsPage page, const SettingsWindowView::PageFactory& pages, QWidget* parent)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // Built inside the window, so that every group takes the window's colours.
    auto* inner = new QWidget(scroll);
    auto* layout = new QVBoxLayout(inner);
    layout->setContentsMargins(28, 24, 28, 24);
    layout->setSpacing(kGroupSpacing);
    auto* heading = new QLabel(SettingsWindowView::title(page), inner);
    QFont font = heading->font();
    font.setPointSizeF(font.pointSizeF() * 1.6);
    font.setBold(true);
    heading->setFont(font);
    heading->setObjectName(QStringLiteral("pageHeading"));
    layout->addWidget(heading);
    if (QWidget* body = pages(page, inner))
        layout->addWidget(body);
    layout->addStretch(1);
    scroll->setWidget(inner);
    return scroll;
}

} // namespace

SettingsWindowView::SettingsWindowView(SettingsSection section, SettingsRouter& router, PageFactory pages,
                                       QWidget* parent)
    : QWidget(parent), m_router(router)
{
    if (!pages)
        pages = &SettingsWindowView::makePage;
    // The groups of the pages draw with the desktop's colours; the sidebar stands apart on the alternate
    // base colour.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_sidebar = new QListWidget(this);
    m_sidebar->setFixedWidth(kSidebarWidth);
    m_sidebar->setFrameShape(QFrame::NoFrame);
    m_sidebar->setSpacing(4);
    QPalette sidebarColours = m_sidebar->palette();
    sidebarColours.setColor(QPalette::Base, sidebarColours.color(QPalette::AlternateBase));
    m_sidebar->setPalette(sidebarColours);
    m_stack = new QStackedWidget(this);
    for (SettingsPage page : SettingsWindowView::pages()) {
        m_sidebar->addItem(title(page));
        m_stack->addWidget(makePageFrame(page, pages, m_stack));
    }
    layout->addWidget(m_sidebar);
    layout->addWidget(m_stack, 1);
    connect(m_sidebar, &QListWidget::currentRowChanged, m_stack, &QStackedWidget::setCurrentIndex);
    select(pageOf(section));

    m_routerObserver.follow([this] {
        if (const auto pending = m_router.pendingSection()) {
            select(pageOf(*pending));
            m_router.setPendingSection(std::nullopt);
        }
    });
}

QList<SettingsPage> SettingsWindowView::pages()
{
    return {SettingsPage::General,    SettingsPage::Notifications, SettingsPage::Crypto, SettingsPage::Alerts,
            SettingsPage::LockScreen, SettingsPage::Intelligence,  SettingsPage::Extras, SettingsPage::About};
}

QString SettingsWindowView::title(SettingsPage page)
{
    switch (page) {
    case SettingsPage::General:
        return tr("General");
    case SettingsPage::Notifications:
        return tr("Notifications");
    case SettingsPage::Crypto:
        return tr("Crypto");
    case SettingsPage::Alerts:
        return tr("Price Alerts");
    case SettingsPage::LockScreen:
        return tr("Lock Screen");
    case SettingsPage::Intelligence:
        return tr("Intelligence");
    case SettingsPage::Extras:
        return tr("Extras");
    case SettingsPage::About:
        return tr("About");
    }
    return {};
}

SettingsPage SettingsWindowView::pageOf(SettingsSection section)
{
    switch (section) {
    case SettingsSection::General:
        return SettingsPage::General;
    case SettingsSection::Crypto:
        return SettingsPage::Crypto;
    case SettingsSection::Alerts:
        return SettingsPage::Alerts;
    case SettingsSection::LockScreen:
        return SettingsPage::LockScreen;
    case SettingsSection::Intelligence:
        return SettingsPage::Intelligence;
    case SettingsSection::Extras:
        return SettingsPage::Extras;
    case SettingsSection::About:
        return SettingsPage::About;
    }
    return SettingsPage::General;
}

QWidget* SettingsWindowView::makePage(SettingsPage page, QWidget* parent)
{
    auto* body = new QWidget(parent);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kGroupSpacing);
    switch (page) {
    case SettingsPage::General:
        layout->addWidget(new SettingsTransferGroup(body));
        break;
    case SettingsPage::Notifications:
        layout->addWidget(new NotificationBannerSettingsGroup(UserDefaults::standard(), nullptr, body));
        layout->addWidget(NotificationSettingsGroup::create(body));
        break;
    case SettingsPage::Crypto:
        layout->addWidget(new WatchlistSettingsGroup(SettingsManager::shared(), nullptr, {}, body));
        break;
    default:
        // The other pages' groups come with their features.
        break;
    }
    return body;
}

SettingsPage SettingsWindowView::currentPage() const
{
    return pages().value(std::max(0, m_stack->currentIndex()));
}

void SettingsWindowView::select(SettingsPage page)
{
    const int index = static_cast<int>(pages().indexOf(page));
    m_sidebar->setCurrentRow(index);
    m_stack->setCurrentIndex(index);
}

QWidget* SettingsWindowView::pageWidget(SettingsPage page) const
{
    return m_stack->widget(static_cast<int>(pages().indexOf(page)));
}

} // namespace lumrik
