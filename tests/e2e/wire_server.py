#!/usr/bin/python3
"""Serves the wire samples of tests/fixtures/wire on 127.0.0.1 as the Coinbase, Kraken, DEX Screener and
Yahoo Finance APIs and the currency-api rates file would (the Yahoo chart of AAPL; spark answers are empty,
as for symbols Yahoo does not know). Writes the chosen port to the file named by the first argument; every
request path is appended to the file named by the second."""
import http.server
import pathlib
import sys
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


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        path = urllib.parse.urlsplit(self.path).path
        with open(sys.argv[2], "a", encoding="utf-8") as seen:
            seen.write(path + "\n")
        if path == "/v8/finance/spark":
            self.answer(200, b"{}")
            return
        if path in RENAMED:
            sample, old, new = RENAMED[path]
            self.answer(200, (WIRE / sample).read_bytes().replace(old, new))
            return
        name = (ROUTES.get(path) or next((f for p, f in PREFIXES.items() if path.startswith(p)), None)
                or next((f for s, f in SUFFIXES.items() if path.endswith(s)), None))
        status, body = (200, (WIRE / name).read_bytes()) if name else (404, b'{"error":"NOT_FOUND"}')
        self.answer(status, body)

    def answer(self, status, body):
        self.send_response(status)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
pathlib.Path(sys.argv[1]).write_text(str(server.server_address[1]), encoding="utf-8")
server.serve_forever()
