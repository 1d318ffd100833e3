"""A stand-in for the online save service, the static-content host and the update
server, on loopback, for the client's tests.

It is built only on the standard library's HTTP server and on the email package's MIME
parser, so that a mistake in the game's own HTTP client or multipart writer cannot be
mirrored here. The tests talk to it through files in its state directory:

  port            written once the server listens: the port number
  replies.json    read on every request: a list of canned replies, each
                  {"path": "/Browse.json", "status": 200, "body": "...",
                   "body_hex": "...", "chunked": false, "no_body": false,
                   "delay": 0.0}
                  matched on the request's path without its query; the last match
                  wins, and a path without one gets 404 "Not Found"
  requests.jsonl  one line a request, appended as it arrives: method, target, path,
                  headers (in order), and for a multipart body its parts with their
                  names, file names and bytes in hexadecimal
"""

import argparse
import email.parser
import email.policy
import http.server
import json
import os
import threading
import time
import urllib.parse


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    state = "."
    log_lock = threading.Lock()

    def log_message(self, *args):
        pass

    def do_GET(self):
        self.answer(b"")

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        self.answer(self.rfile.read(length))

    def answer(self, body):
        path = urllib.parse.urlsplit(self.path).path
        self.record(path, body)
        reply = self.canned(path)
        time.sleep(reply.get("delay", 0.0))
        data = bytes.fromhex(reply["body_hex"]) if "body_hex" in reply else reply.get("body", "").encode()
        self.send_response(reply.get("status", 200))
        self.send_header("Content-Type", "text/plain")
        if reply.get("chunked"):
            self.send_header("Transfer-Encoding", "chunked")
        elif not reply.get("no_body"):
            self.send_header("Content-Length", str(len(data)))
        self.send_header("Connection", "close")
        self.end_headers()
        if reply.get("chunked"):
            for start in range(0, len(data), 7):
                piece = data[start:start + 7]
                self.wfile.write(b"%x\r\n%s\r\n" % (len(piece), piece))
            self.wfile.write(b"0\r\n\r\n")
        elif not reply.get("no_body"):
            self.wfile.write(data)
        self.wfile.flush()
        self.close_connection = True

    def canned(self, path):
        try:
            with open(os.path.join(self.state, "replies.json")) as file:
                replies = json.load(file)
        except (OSError, ValueError):
            replies = []
        found = {"status": 404, "body": "Not Found"}
        for reply in replies:
            if reply["path"] == path:
                found = reply
        return found

    def record(self, path, body):
        entry = {
            "method": self.command,
            "target": self.path,
            "path": path,
            "headers": [[name, value] for name, value in self.headers.items()],
        }
        content_type = self.headers.get("Content-Type", "")
        if content_type.startswith("multipart/form-data"):
            entry["parts"] = multipart_parts(content_type, body)
        with self.log_lock:
            with open(os.path.join(self.state, "requests.jsonl"), "a") as file:
                file.write(json.dumps(entry) + "\n")


def multipart_parts(content_type, body):
    message = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(
        b"Content-Type: " + content_type.encode() + b"\r\n\r\n" + body)
    parts = []
    if not message.is_multipart():
        return parts
    for part in message.iter_parts():
        parts.append({
            "name": part.get_param("name", header="content-disposition"),
            "filename": part.get_filename(),
            "data_hex": part.get_payload(decode=True).hex(),
        })
    return parts


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument("--state", required=True)
    options = arguments.parse_args()
    Handler.state = options.state
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    port_file = os.path.join(options.state, "port")
    with open(port_file + ".new", "w") as file:
        file.write(str(server.server_address[1]))
    os.rename(port_file + ".new", port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
