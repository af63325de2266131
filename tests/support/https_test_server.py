#!/usr/bin/env python3
"""An HTTPS server on 127.0.0.1 for tests, started and stopped by the test itself.

It makes a certificate authority of its own and a server certificate signed by it (with
openssl) in --folder, prints the port it listens on, and serves the files under
--folder/www: a file answers 200 with its contents; beside it, NAME.redirect answers 302 to
the address it holds and NAME.stall takes the request and never answers; anything else is
404. It ends when its standard input closes, so it cannot outlive the test that started it.
"""

import argparse
import http.server
import os
import ssl
import subprocess
import sys
import threading


def make_certificates(folder, subject_alt_name):
    def run(*arguments):
        subprocess.run(["openssl", *arguments], cwd=folder, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)

    curve = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]
    run("req", "-x509", "-new", *curve, "-keyout", "ca.key", "-out", "ca.pem", "-days", "2",
        "-subj", "/CN=Quillory test authority",
        "-addext", "basicConstraints=critical,CA:TRUE",
        "-addext", "keyUsage=critical,keyCertSign,cRLSign")
    run("req", "-new", *curve, "-keyout", "server.key", "-out", "server.csr",
        "-subj", "/CN=Quillory test server")
    with open(os.path.join(folder, "server.ext"), "w", encoding="ascii") as extensions:
        extensions.write("subjectAltName=" + subject_alt_name + "\n"
                         "basicConstraints=CA:FALSE\n"
                         "keyUsage=critical,digitalSignature\n"
                         "extendedKeyUsage=serverAuth\n")
    run("x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-set_serial", "2",
        "-days", "2", "-extfile", "server.ext", "-out", "server.pem")


def handler_for(root):
    never = threading.Event()

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            path = self.path.split("?", 1)[0]
            file = os.path.realpath(os.path.join(root, path.lstrip("/")))
            if os.path.commonpath([file, root]) != root:
                self.answer(404, b"not found")
            elif os.path.isfile(file + ".stall"):
                never.wait()
            elif os.path.isfile(file + ".redirect"):
                with open(file + ".redirect", encoding="utf-8") as target:
                    self.send_response(302)
                    self.send_header("Location", target.read().strip())
                    self.send_header("Content-Length", "0")
                    self.end_headers()
            elif os.path.isfile(file):
                with open(file, "rb") as body:
                    self.answer(200, body.read())
            else:
                self.answer(404, b"not found")

        def answer(self, status, body):
            self.send_response(status)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, format, *args):
            pass

    return Handler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--folder", required=True)
    parser.add_argument("--san", default="IP:127.0.0.1")
    arguments = parser.parse_args()
    folder = os.path.realpath(arguments.folder)
    root = os.path.join(folder, "www")
    os.makedirs(root, exist_ok=True)
    make_certificates(folder, arguments.san)

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler_for(root))
    server.daemon_threads = True
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(os.path.join(folder, "server.pem"), os.path.join(folder, "server.key"))
    server.socket = context.wrap_socket(server.socket, server_side=True)

    def end_with_input():
        sys.stdin.read()
        os._exit(0)

    threading.Thread(target=end_with_input, daemon=True).start()
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
