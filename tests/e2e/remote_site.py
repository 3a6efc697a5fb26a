#!/usr/bin/python3
"""A stand-in for the maker's site on 127.0.0.1 over HTTPS: serves the files of a folder (the signed documents
a journey made) with the certificate and key it is given, 404 for anything else. Writes the chosen port to
the file named by the first argument and appends every request path to the file named by the second. A POST
(at most 1 MiB) is answered 204, its body kept as REQUESTS_FILE.posts/N (N counting from 1) before the line
"POST PATH N" is appended.
Usage: remote_site.py PORT_FILE REQUESTS_FILE FOLDER CERTIFICATE KEY"""
import http.server
import pathlib
import ssl
import sys
import threading

port_file, requests_file, folder, certificate, key = sys.argv[1:6]
root = pathlib.Path(folder).resolve()
lock = threading.Lock()


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        with open(requests_file, "a", encoding="utf-8") as out:
            out.write(self.path + "\n")
        path = (root / self.path.lstrip("/").split("?")[0]).resolve()
        if root not in path.parents or not path.is_file():
            self.send_response(404)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        body = path.read_bytes()
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("ETag", '"%d"' % hash(body))
        self.end_headers()
        self.wfile.write(body)

    def do_POST(self):
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(min(length, 1 << 20))
        with lock:
            posts = pathlib.Path(requests_file + ".posts")
            posts.mkdir(exist_ok=True)
            index = len(list(posts.iterdir())) + 1
            (posts / str(index)).write_bytes(body)
            with open(requests_file, "a", encoding="utf-8") as out:
                out.write("POST %s %d\n" % (self.path, index))
        self.send_response(204)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(certificate, key)
server.socket = context.wrap_socket(server.socket, server_side=True)
pathlib.Path(port_file + ".tmp").write_text(str(server.server_address[1]))
pathlib.Path(port_file + ".tmp").rename(port_file)
server.serve_forever()
