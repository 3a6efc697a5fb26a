#!/usr/bin/python3
"""Makes the shipped exchange-rate snapshot (resources/FX/rates-snapshot.json) from a per-dollar rates file:
the currency-api form {"date", "usd": {code: rate}} or the ExchangeRate-API form {"time_last_update_unix",
"rates": {code: rate}}. Keeps the rate numbers of the ISO 4217 codes that ICU knows, less metals, drawing
rights, units of account and test codes, and fails unless every reference code is priced.

    scripts/fx_snapshot.py INPUT SOURCE-LABEL > resources/FX/rates-snapshot.json
"""
import ctypes
import ctypes.util
import datetime
import json
import math
import sys

REFERENCE = ("EUR GBP JPY CAD AUD CHF CNY TRY KRW BRL INR MXN SGD HKD CZK DKK HUF IDR ILS ISK MYR NOK NZD "
             "PHP PLN RON SEK THB ZAR").split()
NON_CURRENCY = set("XAU XAG XPT XPD XDR XSU XUA XTS XXX XBA XBB XBC XBD".split())


def icu_iso_codes():
    """Every ISO currency code of ICU (ucurr_openISOCurrencies with UCURR_ALL)."""
    name = ctypes.util.find_library("icuuc")
    if not name:
        sys.exit("ICU (libicuuc) is missing")
    icu = ctypes.CDLL(name)
    version = next(v for v in range(80, 50, -1) if hasattr(icu, f"ucurr_openISOCurrencies_{v}"))
    open_codes = getattr(icu, f"ucurr_openISOCurrencies_{version}")
    next_code = getattr(icu, f"uenum_next_{version}")
    close = getattr(icu, f"uenum_close_{version}")
    open_codes.restype = ctypes.c_void_p
    open_codes.argtypes = [ctypes.c_uint32, ctypes.POINTER(ctypes.c_int)]
    next_code.restype = ctypes.c_char_p
    next_code.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int32), ctypes.POINTER(ctypes.c_int)]
    close.argtypes = [ctypes.c_void_p]
    status = ctypes.c_int(0)
    codes = set()
    enumeration = open_codes(0x7FFFFFFF, ctypes.byref(status))
    if status.value > 0:
        sys.exit("ICU lists no currencies")
    length = ctypes.c_int32(0)
    while True:
        code = next_code(enumeration, ctypes.byref(length), ctypes.byref(status))
        if not code:
            break
        codes.add(code.decode("ascii"))
    close(enumeration)
    return codes


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding="utf-8") as source:
        document = json.load(source)
    if "usd" in document:
        day, table = document["date"], document["usd"]
    elif "rates" in document:
        stamp = int(document["time_last_update_unix"])
        day = datetime.datetime.fromtimestamp(stamp, datetime.timezone.utc).strftime("%Y-%m-%d")
        table = document["rates"]
    else:
        sys.exit("neither a currency-api nor an ExchangeRate-API file")
    iso = icu_iso_codes() - NON_CURRENCY
    rates = {}
    for code, value in table.items():
        code = code.upper()
        if code in iso and code != "USD" and isinstance(value, (int, float)) and math.isfinite(value) and value > 0:
            rates.setdefault(code, value)
    missing = [code for code in REFERENCE if code not in rates]
    if missing:
        sys.exit("no rate for " + ", ".join(missing))
    snapshot = {"asOf": day, "source": sys.argv[2], "unitsPerUSD": dict(sorted(rates.items()))}
    json.dump(snapshot, sys.stdout, indent=1)
    sys.stdout.write("\n")


main()
