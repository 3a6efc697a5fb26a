// The exchange-rate snapshot reader and the day parser must take any text without crashing; a snapshot
// that reads prices every reference code.
#include "markets/data/FXRateSet.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    (void)lumrik::parseFXDay(QString::fromUtf8(bytes));
    if (const auto set = lumrik::FXRateSet::decodeSnapshot(bytes)) {
        for (const QString& code : lumrik::FXRateSet::referenceCodes())
            if (!set->rate(code))
                std::abort();
    }
    return 0;
}
