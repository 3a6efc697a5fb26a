/*
 * Builds the About page once, from top to bottom, in the constructor: identity, tours, sharing,
 * notices and support. The helpers above it make the icon, the header block and the buttons. Parts
 * that belong to other features come from SettingsPageParts::make(), which may return null, and
 * button clicks go out through SettingsPageParts::run(), so the page itself holds no tour or
 * sharing logic. Pointers to optional widgets stay null when their widget isn't built.
 */
#include "settings/ui/pages/AboutSettingsContent.h"

#include "common/BrandAssets.h"
#include "settings/LumrikVersion.h"
#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsLinkRows.h"
#include "settings/ui/SettingsPageParts.h"
#include "settings/ui/SettingsPlaceLog.h"
#include "settings/ui/SettingsStyle.h"

#include <QCoreApplication>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumrik {

namespace {

constexpr QColor kBlue{10, 132, 255};
constexpr QColor kYellow{255, 214, 10};
constexpr QColor kTeal{64, 200, 224};
constexpr QColor kPink{255, 55, 95};

QLabel* appIcon(int size, QWidget* parent)
{
    // The fixed size holds the icon's place even when no image is found, so the header keeps its
    // layout.
    auto* icon = new QLabel(parent);
    icon->setFixedSize(size, size);
    if (const auto image = BrandAssets::appIconFile()) {
        const qreal ratio = parent->devicePixelRatioF();
        // Scaled in device pixels to stay sharp: size 64 at a ratio of 2 gives an image of up to
        // 128 by 128 pixels.
        QPixmap pixmap = QPixmap::fromImage(
            image->scaled(QSize(size, size) * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        // Without the ratio, that 128-pixel image would count as 128 points wide and not fit the
        // 64-point label.
        pixmap.setDevicePixelRatio(ratio);
        icon->setPixmap(pixmap);
    }
    auto* shadow = new QGraphicsDropShadowEffect(icon);
    shadow->setColor(QColor(0, 0, 0, 71));
    shadow->setBlurRadius(12);
    shadow->setOffset(0, 3);
    // The label takes ownership of the effect.
    icon->setGraphicsEffect(shadow);
    return icon;
}

// Returns the finished block and hands the version label back through the reference, so that the
// caller can keep it. The block owns the label, and the pointer is good only as long as the block
// lives.
QWidget* header(QLabel*& version, QWidget* parent)
{
    auto* block = new QWidget(parent);
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(24, 26, 24, 22);
    // No automatic spacing: each gap below is set by hand, because they differ.
    layout->setSpacing(0);
    layout->addWidget(appIcon(64, block), 0, Qt::AlignHCenter);
    layout->addSpacing(14);
    auto* name = new QLabel(QCoreApplication::translate("AboutSettings", "Lumrik"), block);
    SettingsStyle::styleText(name, 20, QFont::Bold, 1.0);
    layout->addWidget(name, 0, Qt::AlignHCenter);
    layout->addSpacing(3);
    version = new QLabel(LumrikVersion::current().displayText(), block);
    SettingsStyle::styleText(version, 12, QFont::Medium, 0.6);
    version->setTextInteractionFlags(Qt::TextSelectableByMouse);
    version->setObjectName(QStringLiteral("aboutVersion"));
    layout->addWidget(version, 0, Qt::AlignHCenter);
    layout->addSpacing(4);
    // The contact line is optional. Without it the 4 and 12 points around it join into one gap of
    // 16.
    if (QWidget* contact = SettingsPageParts::make(SettingsPageParts::Part::AboutContactLine, block))
        layout->addWidget(contact);
    layout->addSpacing(12);
    auto* description = new QLabel(
        QCoreApplication::translate(
            "AboutSettings", "Puts the top of your screen to work: crypto and stock prices, a converter, "
                             "your music, your clipboard, a calendar and a Files Tray."),
        block);
    // Styled before it is measured, since the font decides where the lines break and so the height
    // asked for below.
    SettingsStyle::styleText(description, 12.5, QFont::Normal, 0.62, true);
    description->setAlignment(Qt::AlignHCenter);
    // Must match the width given to heightForWidth(), or the minimum height would belong to
    // another line layout.
    description->setFixedWidth(380);
    // Never cut: the label asks for the height of all its lines at that width.
    description->setMinimumHeight(description->heightForWidth(380));
    layout->addWidget(description, 0, Qt::AlignHCenter);
    return block;
}

// The button is made without a parent here; the callers place it in a SettingsRow.
QPushButton* secondary(const QString& text)
{
    return SettingsButtonStyle::make(text, SettingsButtonStyle::Kind::Secondary);
}

} // namespace

AboutSettingsContent::AboutSettingsContent(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(22);

    auto* identity = new SettingsGroup(std::nullopt, std::nullopt, this);
    // This call also fills m_version, through the reference parameter.
    identity->addRow(header(m_version, identity));
    // Read once and tested twice, so the website row and the legal links appear or stay away
    // together.
    const QUrl site = VendorSite::siteURL();
    if (!site.isEmpty()) {
        // The divider is added only along with the row it sets apart, so the group doesn't end in
        // a stray line.
        identity->addRow(new SettingsDivider(0));
        // Stays null without a site, so users of websiteRow() must check it.
        m_website = new SettingsLinkRow(QStringLiteral("globe"), kBlue,
                                        QCoreApplication::translate("AboutSettings", "Website"),
                                        VendorSite::siteHostText(site), site);
        identity->addRow(m_website);
    }
    layout->addWidget(identity);

    auto* tours =
        new SettingsGroup(QCoreApplication::translate("AboutSettings", "Tours"), std::nullopt, this);
    m_welcome = secondary(QCoreApplication::translate("AboutSettings", "Show"));
    // The lambda captures nothing; the page serves as context, so the connection ends with it.
    connect(m_welcome, &QPushButton::clicked, this,
            [] { SettingsPageParts::run(SettingsPageParts::Action::ShowWelcome); });
    tours->addRow(new SettingsRow(
        QStringLiteral("sparkles"), kYellow, QCoreApplication::translate("AboutSettings", "Welcome tour"),
        QCoreApplication::translate("AboutSettings", "Replay the introduction and permission steps."),
        m_welcome));
    tours->addRow(new SettingsDivider(56));
    m_tour = secondary(QCoreApplication::translate("AboutSettings", "Replay tour"));
    connect(m_tour, &QPushButton::clicked, this,
            [] { SettingsPageParts::run(SettingsPageParts::Action::ReplayNotchTour); });
    logPlaceForJourneys(m_tour, QStringLiteral("about.tour"));
    tours->addRow(new SettingsRow(
        QStringLiteral("hand.point.up.left.fill"), kTeal,
        QCoreApplication::translate("AboutSettings", "Notch tour"),
        QCoreApplication::translate("AboutSettings", "Replay the guided tour of the notch."), m_tour));
    layout->addWidget(tours);

    auto* share = new SettingsGroup(std::nullopt, std::nullopt, this);
    m_share = secondary(QCoreApplication::translate("AboutSettings", "Share…"));
    connect(m_share, &QPushButton::clicked, this,
            [] { SettingsPageParts::run(SettingsPageParts::Action::ShareNotch); });
    share->addRow(new SettingsRow(
        QStringLiteral("square.and.arrow.up"), kPink,
        QCoreApplication::translate("AboutSettings", "Share your notch"),
        QCoreApplication::translate(
            "AboutSettings",
            "A picture of your notch to post, showing sample prices and none of your own data."),
        m_share));
    layout->addWidget(share);
    // The maker's notices in force (nothing is drawn while there are none).
    if (QWidget* notices = SettingsPageParts::make(SettingsPageParts::Part::AboutNotices, this))
        layout->addWidget(notices);

    // A container of its own keeps the support group and the legal links 8 points apart, while the
    // page's sections are 22 apart.
    auto* support = new QWidget(this);
    auto* supportLayout = new QVBoxLayout(support);
    supportLayout->setContentsMargins(0, 0, 0, 0);
    supportLayout->setSpacing(8);
    if (QWidget* group = SettingsPageParts::make(SettingsPageParts::Part::AboutSupport, support))
        supportLayout->addWidget(group);
    if (!site.isEmpty()) {
        // Like the website row, null without a site: legalLinks() must be checked before use.
        m_legal = new QWidget(support);
        auto* legal = new QHBoxLayout(m_legal);
        legal->setContentsMargins(6, 0, 6, 0);
        legal->setSpacing(6);
        // One font for both links, in the same size as the dot between them.
        const QFont font = SettingsStyle::font(12);
        auto* terms = new SettingsFooterLink(QCoreApplication::translate("AboutSettings", "Terms of Service"),
                                             VendorSite::termsURL(), m_legal);
        terms->setFont(font);
        legal->addWidget(terms);
        auto* dot = new QLabel(QStringLiteral("·"), m_legal);
        SettingsStyle::styleText(dot, 12, QFont::Normal, 0.3);
        legal->addWidget(dot);
        auto* privacy = new SettingsFooterLink(QCoreApplication::translate("AboutSettings", "Privacy Policy"),
                                               VendorSite::privacyPolicyURL(), m_legal);
        privacy->setFont(font);
        legal->addWidget(privacy);
        // Takes up the spare width, which keeps the links together at the left.
        legal->addStretch(1);
        supportLayout->addWidget(m_legal);
    }
    layout->addWidget(support);
}

} // namespace lumrik
