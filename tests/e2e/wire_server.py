#!/usr/bin/python3
"""Serves the wire samples of tests/fixtures/wire on 127.0.0.1 as the Coinbase, Kraken, DEX Screener and
Yahoo Finance APIs and the currency-api rates file would (the Yahoo chart of AAPL; spark answers are empty,
as for symbols Yahoo does not know). Writes the chosen port to the file named by the first argument; every
request path is appended to the file named by the second. With a third argument "--synthetic-coins",
Kraken also lists and prices ETH and SOL in US dollars: these two pairs are SYNTHETIC (made up here from the
shape of the real BTC entries, not recorded), so that a journey has several coins to show and to add.
With WIRE_LOGOS set to a folder, the relay's logo requests /px/logo/v2/<kind>/<id> are answered with the
file <kind>-<id>.png of that folder (images the journey makes), 404 when there is none. With WIRE_HANG set,
every request is recorded and then never answered (the connection stays open), so that the program has
work in flight for as long as the journey wants. With WIRE_COINBASE_PRICE naming a file, Coinbase quotes
BTC-USD at the price text that file holds when it is asked: a MADE-UP answer (the recorded sample with its
price replaced), so that a journey can serve a price no market quotes."""
import http.server
import json
import os
import pathlib
import sys
import threading
import urllib.parse

WIRE = pathlib.Path(__file__).resolve().parent.parent / "fixtures" / "wire"
ROUTES = {
    "/api/v3/brokerage/market/products": "coinbase-products.json",
    "/0/public/Ticker": "kraken-ticker.json",
    "/0/public/AssetPairs": "kraken-assetpairs.json",
    "/0/public/OHLC": "kraken-ohlc.json",
    "/v8/finance/chart/AAPL": "yahoo-chart-aapl-split-events.json",
    "/v1/finance/search": "yahoo-search.json",
    "/v1/currencies/usd.json": "currency-api-usd.json",
}
PREFIXES = {"/tokens/v1/": "dexscreener-tokens-v1.json"}
# Another stock answered with a sample of one, its symbol changed: path -> (sample, symbol, new symbol).
RENAMED = {"/v8/finance/chart/AAPU": ("yahoo-chart-aapl-split-events.json", b'"AAPL"', b'"AAPU"')}
SUFFIXES = {"/candles": "coinbase-candles.json"}


SYNTHETIC = len(sys.argv) > 3 and sys.argv[3] == "--synthetic-coins"
# Synthetic pairs: (pair key, base, altname, last price, opening price).
SYNTHETIC_PAIRS = [("XETHZUSD", "XETH", "ETHUSD", "1850.25", "1800.00"),
                   ("SOLUSD", "SOL", "SOLUSD", "24.510", "25.000")]


def synthetic(name, body):
    """The wire sample with the synthetic ETH and SOL pairs added."""
    data = json.loads(body)
    result = data["result"]
    if name == "kraken-assetpairs.json":
        model = result["XXBTZUSD"]
        for key, base, alt, _, _ in SYNTHETIC_PAIRS:
            result[key] = dict(model, altname=alt, wsname=base.lstrip("X") + "/USD", base=base)
    else:
        model = result["XXBTZUSD"]
        for key, _, _, last, opening in SYNTHETIC_PAIRS:
            result[key] = dict(model, a=[last, "1", "1.000"], b=[last, "1", "1.000"], c=[last, "0.1"],
                               l=[last, last], h=[last, last], o=opening)
    return json.dumps(data).encode("utf-8")


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        path = urllib.parse.urlsplit(self.path).path
        with open(sys.argv[2], "a", encoding="utf-8") as seen:
            seen.write(path + "\n")
        if os.environ.get("WIRE_HANG"):
            threading.Event().wait()
        if path == "/v8/finance/spark":
            self.answer(200, b"{}")
            return
        logos = os.environ.get("WIRE_LOGOS")
        if logos and path.startswith("/px/logo/v2/"):
            kind, _, name = path[len("/px/logo/v2/"):].partition("/")
            logo = pathlib.Path(logos) / f"{kind}-{name}.png"
            if "/" not in name and kind.isalpha() and logo.is_file():
                self.answer(200, logo.read_bytes(), "image/png")
            else:
                self.answer(404, b"")
            return
        if path in RENAMED:
            sample, old, new = RENAMED[path]
            self.answer(200, (WIRE / sample).read_bytes().replace(old, new))
            return
        name = (ROUTES.get(path) or next((f for p, f in PREFIXES.items() if path.startswith(p)), None)
                or next((f for s, f in SUFFIXES.items() if path.endswith(s)), None))
        status, body = (200, (WIRE / name).read_bytes()) if name else (404, b'{"error":"NOT_FOUND"}')
        if SYNTHETIC and name in ("kraken-assetpairs.json", "kraken-ticker.json"):
            body = synthetic(name, body)
        price_file = os.environ.get("WIRE_COINBASE_PRICE")
        if price_file and name == "coinbase-products.json":
            price = pathlib.Path(price_file).read_text(encoding="utf-8").strip()
            body = body.replace(b'"price":"68925.98"', b'"price":' + json.dumps(price).encode("utf-8"), 1)
        self.answer(status, body)

    def answer(self, status, body, content_type="application/json"):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
pathlib.Path(sys.argv[1]).write_text(str(server.server_address[1]), encoding="utf-8")
server.serve_forever()
