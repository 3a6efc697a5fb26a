#pragma once

#include "markets/alerts/PriceAlert.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace lumrik {

// Which store an alert belongs in: coins ("priceAlerts") or stocks ("stockAlerts").
enum class PriceAlertKind { crypto, stocks };

// The rules of a new alert being typed in: reading the typed price, seeding it, judging it, building it.
namespace PriceAlertDraft {

// A typed target price: grouping marks, currency signs, letters and inner spaces are dropped; of "." and ","
// the last one is the decimal mark, and a mark that occurs more than once groups digits. Nothing for a
// text holding a minus, no digits, or a value that is not finite and above 0.
std::optional<double> parseTargetPrice(const QString& text);

// price moved by percent and rounded to three significant digits, in the locale's plain decimal form
// (no grouping, at most 8 significant digits).
QString seededPriceText(double price, double percent, const QLocale& locale = QLocale());

// The target lies strictly on the chosen side of the current price.
bool isTargetValid(const QString& text, PriceAlert::Direction direction, double currentPrice);

// "Enter a price", "Must be above/below the current price", or nothing (an empty field or a valid target).
std::optional<QString> validationMessage(const QString& text, PriceAlert::Direction direction,
                                         double currentPrice);

// A fresh armed alert; the currency is upper-cased and the cool-down normalised (one hour when once).
PriceAlert makeAlert(const QString& coinId, const QString& symbol, double target, const QString& currency,
                     PriceAlert::Direction direction, const RepeatChoice& repeat, double now);

// The percent chips of a direction: +2, +5, +10, +25 above, their negatives below.
std::vector<int> percentSteps(PriceAlert::Direction direction);
// "+5%" or "−10%" (with the minus sign U+2212).
QString percentText(int percent);

} // namespace PriceAlertDraft

} // namespace lumrik
