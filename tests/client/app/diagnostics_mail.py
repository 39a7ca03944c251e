#!/usr/bin/python3
"""Runs the given failing client against a real SMTP server that demands STARTTLS and a log-in."""
import asyncio
import email.policy
import json
import logging
import ssl
import subprocess
import sys
import tempfile
from pathlib import Path

from aiosmtpd.smtp import SMTP, AuthResult


class Mailbox:
    def __init__(self):
        self.log_ins = 0
        self.mails = []

    def authenticate(self, server, session, envelope, mechanism, credentials):
        self.log_ins += 1
        return AuthResult(success=credentials == (b"game", b"sesame"))

    async def handle_DATA(self, server, session, envelope):
        assert envelope.rcpt_tos == ["makers@example.org"]
        self.mails.append(email.message_from_bytes(envelope.content, policy=email.policy.default))
        return "250 OK"


async def run_client(folder, offers_tls=True, trusted=True):
    tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    tls.load_cert_chain(folder / "cert.pem", folder / "key.pem")
    box = Mailbox()
    server = await asyncio.get_running_loop().create_server(
        lambda: SMTP(box, hostname="localhost", tls_context=tls if offers_tls else None, require_starttls=offers_tls,
                     auth_require_tls=offers_tls, authenticator=box.authenticate), "127.0.0.1", 0)
    (folder / "settings.json").write_text(json.dumps({
        "mailHost": "127.0.0.1", "mailPort": server.sockets[0].getsockname()[1],
        "mailAccount": "game", "mailPassword": "sesame",
        "mailAuthorityFile": str(folder / "cert.pem") if trusted else "",
        "mailSender": "game@example.org", "mailRecipient": "makers@example.org"}))
    client = await asyncio.create_subprocess_exec(sys.argv[1], folder / "settings.json")
    assert await client.wait() == 0
    server.close()
    return box


async def main(folder):
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=test",
                    "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", "key.pem", "-out", "cert.pem"],
                   cwd=folder, check=True, capture_output=True)

    box = await run_client(folder)
    assert [mail["Subject"] for mail in box.mails] == ["[Orvane LogData] Exception Log"] * 2, box.mails
    first, second = (mail.get_body().get_content() for mail in box.mails)
    assert first.startswith("Orvane / ") and "first fault é" in first, first
    assert "third fault" in second, second

    for doubtful in (await run_client(folder, trusted=False), await run_client(folder, offers_tls=False)):
        assert doubtful.log_ins == 0 and not doubtful.mails


logging.disable()
with tempfile.TemporaryDirectory() as scratch:
    asyncio.run(main(Path(scratch)))
