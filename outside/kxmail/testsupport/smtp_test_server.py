"""A real SMTP server for tests (Debian's aiosmtpd): listens on a free port of 127.0.0.1,
writes that port to STATE/port, and every message it accepts to STATE/mail/N.json
(envelope, login, the data as Latin-1 text), each file written whole (temporary + rename).

usage: smtp_test_server.py STATE MODE [CERT KEY] [--login FILE] [--smtputf8]
MODE: plain | starttls | smtps; CERT and KEY (PEM) for the two TLS modes. FILE holds the one
login that the server accepts, user and password on two lines (kept off the command line).
--smtputf8: the server offers SMTPUTF8.
While the file STATE/refuse exists, a message whose data hold its text (any message when it is
empty) is refused with 554 after DATA.
MODE stall-greeting: accepts connections and never answers; stall-data: answers every command
up to the message's end, then nothing more (not even QUIT).
"""
import asyncio
import itertools
import json
import os
import signal
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


def main():
    args = sys.argv[1:]
    login = None
    if "--login" in args:
        i = args.index("--login")
        with open(args[i + 1], "rb") as f:
            lines = f.read().split(b"\n")
        login = (lines[0], lines[1] if len(lines) > 1 else b"")
        del args[i:i + 2]
    smtputf8 = "--smtputf8" in args
    if smtputf8:
        args.remove("--smtputf8")
    state, mode = args[0], args[1]
    mail_dir = os.path.join(state, "mail")
    os.makedirs(mail_dir, exist_ok=True)
    context = None
    if mode in ("starttls", "smtps"):
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(args[2], args[3])
    counter = itertools.count(1)

    class Handler:
        async def handle_DATA(self, server, session, envelope):
            try:
                with open(os.path.join(state, "refuse"), "rb") as f:
                    refused = f.read()
                if not refused or refused in envelope.original_content:
                    return "554 Refused by the test"
            except FileNotFoundError:
                pass
            n = next(counter)
            record = {
                "from": envelope.mail_from,
                "to": list(envelope.rcpt_tos),
                "login": session.auth_data.login.decode() if isinstance(session.auth_data, LoginPassword) else None,
                "tls": server.transport.get_extra_info("ssl_object") is not None,
                "data": envelope.original_content.decode("latin-1"),
            }
            tmp = os.path.join(mail_dir, ".%d.tmp" % n)
            with open(tmp, "w") as f:
                json.dump(record, f)
            os.rename(tmp, os.path.join(mail_dir, "%06d.json" % n))
            return "250 OK"

    def authenticate(server, session, envelope, mechanism, auth_data):
        ok = isinstance(auth_data, LoginPassword) and (auth_data.login, auth_data.password) == login
        return AuthResult(success=ok, handled=False, auth_data=auth_data if ok else None)

    def factory():
        kwargs = dict(hostname="localhost", enable_SMTPUTF8=smtputf8)
        if login:
            kwargs.update(authenticator=authenticate, auth_required=True, auth_require_tls=(mode == "starttls"))
        if mode == "starttls":
            kwargs.update(tls_context=context, require_starttls=True)
        return SMTP(Handler(), **kwargs)

    class Stall(asyncio.Protocol):
        def connection_made(self, transport):
            self.transport, self.buffer, self.data = transport, b"", False
            if mode == "stall-data":
                transport.write(b"220 localhost\r\n")

        def data_received(self, chunk):
            if mode != "stall-data":
                return
            self.buffer += chunk
            while True:
                if self.data:
                    end = self.buffer.find(b"\r\n.\r\n")
                    if end < 0:
                        return
                    self.buffer, self.data = self.buffer[end + 5:], None  # stalled from here on
                    return
                if self.data is None:
                    return
                line, sep, rest = self.buffer.partition(b"\r\n")
                if not sep:
                    return
                self.buffer = rest
                verb = line[:4].upper()
                if verb == b"EHLO":
                    self.transport.write(b"250-localhost\r\n250 8BITMIME\r\n")
                elif verb == b"DATA":
                    self.transport.write(b"354 go ahead\r\n")
                    self.data = True
                elif verb == b"QUIT":
                    return
                else:
                    self.transport.write(b"250 OK\r\n")

    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    if mode.startswith("stall"):
        server = loop.run_until_complete(loop.create_server(Stall, "127.0.0.1", 0))
    else:
        server = loop.run_until_complete(
            loop.create_server(factory, "127.0.0.1", 0, ssl=context if mode == "smtps" else None))
    port = server.sockets[0].getsockname()[1]
    tmp = os.path.join(state, ".port.tmp")
    with open(tmp, "w") as f:
        f.write("%d\n" % port)
    os.rename(tmp, os.path.join(state, "port"))
    for s in (signal.SIGTERM, signal.SIGINT):
        loop.add_signal_handler(s, loop.stop)
    loop.run_forever()
    server.close()


if __name__ == "__main__":
    main()
