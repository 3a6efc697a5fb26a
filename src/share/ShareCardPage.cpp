/*
 * Translates a share card's page into its stored name, notch mode and placeholder height, and a
 * name back into a page.
 */
#include "share/ShareCardPage.h"

namespace lumrik::ShareCardPages {

QString rawValue(ShareCardPage page)
{
    switch (page) {
    case ShareCardPage::Crypto:
        return QStringLiteral("crypto");
    case ShareCardPage::Music:
        return QStringLiteral("music");
    case ShareCardPage::Calendar:
        return QStringLiteral("calendar");
    }
    return {};
}

std::optional<ShareCardPage> fromRawValue(const QString& raw)
{
    // The reverse lookup compares with rawValue(), so a new page needs an entry in the array as
    // well as in the switches. The match is case-sensitive: "Crypto" finds nothing.
    for (ShareCardPage page : all) {
        if (rawValue(page) == raw)
            return page;
    }
    return std::nullopt;
}

NotchMode notchMode(ShareCardPage page)
{
    switch (page) {
    case ShareCardPage::Crypto:
        return NotchMode::Crypto;
    case ShareCardPage::Music:
        return NotchMode::Music;
    case ShareCardPage::Calendar:
        return NotchMode::Calendar;
    }
    // Reached only by a value outside the enumerators.
    return NotchMode::Crypto;
}

double placeholderHeight(ShareCardPage page)
{
    switch (page) {
    case ShareCardPage::Crypto:
        return 240;
    case ShareCardPage::Music:
        return 200;
    case ShareCardPage::Calendar:
        return 256;
    }
    return 240;
}

} // namespace lumrik::ShareCardPages
