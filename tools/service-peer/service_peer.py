#!/usr/bin/env python3
"""A stand-in for the service server, for tests: HTTPS on loopback.

It makes its own CA and a server certificate for "localhost" (or the host
name given with --cert-host, to test a certificate of another host) with
openssl in the work folder, listens on a free port of 127.0.0.1 and prints one line
"READY <port> <CA file>" when it takes requests. It runs until its standard
input closes.

Each POST to the upload or the login-check path is checked: the multipart
fields text1 (login ID) and text2 (password) and, for the upload, text3 (PC
identifier) and the file part (name, content type, bytes) must be the
expected ones (with --files, the file part must match the file of that name
in the given folder); a request that fails a check gets HTTP 400 and the reason in
the body. A request that passes gets HTTP 200 and the next of the scripted
answers (--answers, comma-separated texts; "0" once they are used up).
"""
import argparse
import email.parser
import email.policy
import http.server
import os
import ssl
import subprocess
import sys
import threading

UPLOAD_PATH = "/orvik/user/DLLPrinterDataAction.do?method=rdiSet"
LOGIN_PATH = "/orvik/user/DLLUserChkAction.do?method=dataChk"


def make_certificates(folder, host):
    def run(*args):
        subprocess.run(["openssl", *args], check=True, cwd=folder,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    ec = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]
    run("req", "-x509", *ec, "-keyout", "ca.key", "-out", "ca.pem", "-days", "2",
        "-subj", "/CN=wykdesk test CA",
        "-addext", "basicConstraints=critical,CA:TRUE",
        "-addext", "keyUsage=critical,keyCertSign,cRLSign")
    run("req", "-new", *ec, "-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=" + host)
    names = "DNS:localhost,IP:127.0.0.1" if host == "localhost" else "DNS:" + host
    with open(os.path.join(folder, "server.ext"), "w") as f:
        f.write("subjectAltName=" + names + "\n"
                "basicConstraints=CA:FALSE\n"
                "keyUsage=digitalSignature\n"
                "extendedKeyUsage=serverAuth\n")
    run("x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
        "-CAcreateserial", "-out", "server.pem", "-days", "2", "-extfile", "server.ext")
    return (os.path.join(folder, "ca.pem"), os.path.join(folder, "server.pem"),
            os.path.join(folder, "server.key"))


class Script:
    def __init__(self, options):
        self.options = options
        self.answers = [a for a in options.answers.split(",")] if options.answers else []
        self.lock = threading.Lock()
        with open(options.file, "rb") if options.file else open(os.devnull, "rb") as f:
            self.file_bytes = f.read()

    def next_answer(self):
        with self.lock:
            return self.answers.pop(0) if self.answers else "0"

    def check(self, path, fields, files):
        o = self.options
        if path not in (UPLOAD_PATH, LOGIN_PATH):
            return "unknown path " + path
        expected = {"text1": o.login, "text2": o.password}
        if path == UPLOAD_PATH:
            expected["text3"] = o.pcid
        for name, value in expected.items():
            if fields.get(name) != value:
                return "field %s is %r" % (name, fields.get(name))
        if path == UPLOAD_PATH:
            if "file" not in files:
                return "no file"
            name, content_type, data = files["file"]
            if content_type != "application/octet-stream":
                return "content type is %r" % content_type
            if o.files:
                path = os.path.join(o.files, os.path.basename(name))
                if os.path.basename(name) != name or not os.path.isfile(path):
                    return "no such file %r" % name
                with open(path, "rb") as f:
                    expected_bytes = f.read()
            else:
                if name != os.path.basename(o.file):
                    return "file name is %r" % name
                expected_bytes = self.file_bytes
            if data != expected_bytes:
                return "file bytes differ (%d bytes)" % len(data)
        elif files:
            return "login check with a file"
        return None


def parse_form(content_type, body):
    message = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(
        b"Content-Type: " + content_type.encode("latin-1") + b"\r\n\r\n" + body)
    fields, files = {}, {}
    if not message.is_multipart():
        return fields, files
    for part in message.iter_parts():
        name = part.get_param("name", header="content-disposition")
        data = part.get_payload(decode=True) or b""
        filename = part.get_filename()
        if filename is not None:
            files[name] = (filename, part.get_content_type(), data)
        else:
            fields[name] = data.decode("utf-8", "replace")
    return fields, files


def handler_for(script):
    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, fmt, *args):
            sys.stderr.write("service-peer: " + (fmt % args) + "\n")

        def answer(self, status, text):
            body = text.encode("utf-8")
            self.send_response(status)
            self.send_header("Content-Type", "text/plain")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def do_POST(self):
            length = int(self.headers.get("Content-Length", "0"))
            body = self.rfile.read(length)
            fields, files = parse_form(self.headers.get("Content-Type", ""), body)
            problem = script.check(self.path, fields, files)
            if problem:
                self.answer(400, problem)
            else:
                self.answer(200, script.next_answer())

    return Handler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dir", required=True)
    parser.add_argument("--login", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--pcid", default="")
    parser.add_argument("--file", default="")
    parser.add_argument("--files", default="")
    parser.add_argument("--answers", default="")
    parser.add_argument("--cert-host", default="localhost")
    options = parser.parse_args()

    ca, cert, key = make_certificates(options.dir, options.cert_host)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler_for(Script(options)))
    server.daemon_threads = True
    server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print("READY %d %s" % (server.server_address[1], ca), flush=True)
    sys.stdin.read()
    server.shutdown()


if __name__ == "__main__":
    main()
