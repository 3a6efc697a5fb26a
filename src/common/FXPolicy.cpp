#include "common/FXPolicy.h"

namespace lumrik {

const QStringList& FXPolicy::referenceCodes()
{
    static const QStringList codes = [] {
        QStringList list;
        for (const char* code : {"USD", "EUR", "GBP", "JPY", "CAD", "AUD", "CHF", "CNY", "TRY", "KRW",
                                 "BRL", "INR", "MXN", "SGD", "HKD", "CZK", "DKK", "HUF", "IDR", "ILS",
                                 "ISK", "MYR", "NOK", "NZD", "PHP", "PLN", "RON", "SEK", "THB", "ZAR"})
            list.push_back(QString::fromLatin1(code));
        return list;
    }();
    return codes;
}

} // namespace lumrik
