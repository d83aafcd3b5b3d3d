#!/usr/bin/env python3
"""A scripted HTTP peer on 127.0.0.1 for the client tests: one behaviour per mode.

    python3 对端.py MODE [ARG]

Prints the port it listens on, then serves one connection after another until it is killed.
Each connection's request (head and Content-Length body) is read before the answer, so a
close never meets unread data (which would turn it into a reset), except in reset-unread.
"""
import select
import socket
import struct
import sys
import time

HEAD_END = b"\r\n\r\n"


def read_request(conn):
    data = b""
    while HEAD_END not in data:
        piece = conn.recv(65536)
        if not piece:
            return data
        data += piece
    head, _, body = data.partition(HEAD_END)
    length = 0
    for line in head.split(b"\r\n")[1:]:
        name, _, value = line.partition(b":")
        if name.strip().lower() == b"content-length":
            length = int(value.strip())
    while len(body) < length:
        piece = conn.recv(65536)
        if not piece:
            break
        body += piece
    return head + HEAD_END + body


def wait_for_close(conn):
    while conn.recv(65536):
        pass


def echo(conn, request, arg):
    conn.sendall(b"HTTP/1.0 200 OK\r\nContent-Length: %d\r\n\r\n" % len(request) + request)


def keep_alive(conn, request, arg):
    conn.sendall(b"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok")
    wait_for_close(conn)


def chunked(conn, request, arg):
    conn.sendall(b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n")


def interim(conn, request, arg):
    conn.sendall(b"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok")


def lf_only(conn, request, arg):
    conn.sendall(b"HTTP/1.1 200 OK\nA: 1\n\nbody")


def no_head_end(conn, request, arg):
    conn.sendall(b"HTTP/1.1 200 OK\r\nA: 1\r\n")


def close_silently(conn, request, arg):
    pass


def drip(conn, request, arg):
    """Ten pieces, ARG milliseconds apart."""
    pieces = [b"HTTP/1.1 200 OK\r\n", b"A: 1\r\n", b"\r\n"] + [b"%d" % i for i in range(7)]
    for piece in pieces:
        time.sleep(int(arg) / 1000)
        conn.sendall(piece)


def reset(conn, request, arg):
    conn.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))


def reset_unread(conn, request, arg):
    """Resets the connection once the request starts to come, having read nothing of it. Its
    receive buffer is small, so a large request is still being sent then."""
    select.select([conn], [], [], 30)
    reset(conn, request, arg)


def blank_line_in_body(conn, request, arg):
    conn.sendall(b"HTTP/1.1 200 OK\r\nA: 1\r\nA:2\r\nContent-Length: 1\r\n\r\nx\r\n\r\ny")


def large(conn, request, arg):
    """A body of ARG bytes: the digits 0-9 over and over."""
    size = int(arg)
    conn.sendall(b"HTTP/1.0 200 OK\r\n\r\n")
    block = b"0123456789" * 6554
    sent = 0
    while sent < size:
        piece = block[: min(len(block), size - sent)]
        conn.sendall(piece)
        sent += len(piece)


def endless_head(conn, request, arg):
    """A status line, then header lines without end, until the client goes."""
    conn.sendall(b"HTTP/1.1 200 OK\r\n")
    line = b"X-Pad: " + b"h" * 1000 + b"\r\n"
    while True:
        conn.sendall(line * 64)


def endless_body(conn, request, arg):
    """A whole head, then a body without end, until the client goes."""
    conn.sendall(b"HTTP/1.1 200 OK\r\n\r\n")
    block = b"b" * 65536
    while True:
        conn.sendall(block)


MODES = {
    "echo": echo,
    "keep-alive": keep_alive,
    "chunked": chunked,
    "interim": interim,
    "lf-only": lf_only,
    "no-head-end": no_head_end,
    "close": close_silently,
    "drip": drip,
    "reset": reset,
    "reset-unread": reset_unread,
    "blank-line-in-body": blank_line_in_body,
    "large": large,
    "endless-head": endless_head,
    "endless-body": endless_body,
}


def main():
    mode = MODES[sys.argv[1]]
    arg = sys.argv[2] if len(sys.argv) > 2 else ""
    server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    if mode is reset_unread:
        server.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 65536)
    server.bind(("127.0.0.1", 0))
    server.listen(16)
    print(server.getsockname()[1], flush=True)
    while True:
        conn, _ = server.accept()
        conn.settimeout(30)
        try:
            request = b"" if mode is reset_unread else read_request(conn)
            mode(conn, request, arg)
        except OSError:
            pass
        conn.close()


if __name__ == "__main__":
    main()
