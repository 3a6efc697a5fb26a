#pragma once

#include "clipboard/DateScanner.h"
#include "clipboard/TextDetector.h"

#include <QStringList>

namespace lumrik {

// The detector of copied text built from our own rules: DateScanner for dates, LinkScanner for links (a bare
// e-mail address becomes a mailto link), and simple rules for street addresses, phone numbers and flight
// numbers. Where two readings overlap, the earlier (then the longer) one stands.
class RuleTextDetector : public TextDetector {
public:
    explicit RuleTextDetector(const QStringList& languages);
    std::vector<DetectedText> scan(const QString& text, const QDateTime& now,
                                   const QTimeZone& zone) const override;

private:
    DateScanner m_dates;
};

} // namespace lumrik
