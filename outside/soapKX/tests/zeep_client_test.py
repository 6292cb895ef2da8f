#!/usr/bin/python3
# soapKX as a client that knows nothing of our code meets it: zeep reads the WSDL that the
# running service hands out, binds service and port by name and calls the operations.
#   zeep_client_test.py BIN_DIR PROVIDERS_WSDL
# BIN_DIR holds soapKX, kxrequests and kxjet.so; PROVIDERS_WSDL describes IAppServerSOAP
# (the service hands out the WSDL of IsoapdmKX9 only).
import base64
import datetime
import os
import re
import sqlite3
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

import zeep
from lxml import etree

BIN_DIR = sys.argv[1]
PROVIDERS_WSDL = sys.argv[2]
GUID = "5D1C7B20-9E44-4A0B-8F31-6A2E0C9B7D15"
NS = "urn:DataModule-IsoapdmKX9"
XSI = "http://www.w3.org/2001/XMLSchema-instance"
XSD = "http://www.w3.org/2001/XMLSchema"
ENV = "http://schemas.xmlsoap.org/soap/envelope/"


class ZeepClient(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        home = cls.dir.name
        env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(home, "user"),
                   XDG_CONFIG_DIRS=os.path.join(home, "machine"), LANG="C.UTF-8")
        cls.db = os.path.join(home, "Requests.mdb")
        subprocess.run([os.path.join(BIN_DIR, "kxrequests"), "create", home, "--admin-password", "clave"],
                       check=True, env=env, stdout=subprocess.DEVNULL)
        cls.server = subprocess.Popen([os.path.join(BIN_DIR, "soapKX"), "--database", cls.db, "--listen",
                                       "127.0.0.1:0", "--service-guid", GUID],
                                      env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        line = cls.server.stdout.readline()
        found = re.search(r"http://127\.0\.0\.1:(\d+)", line)
        if not found:
            cls.server.kill()
            raise RuntimeError("soapKX did not start: " + line)
        base = "http://127.0.0.1:%s" % found.group(1)
        cls.client = zeep.Client(base + "/soapKX.exe/wsdl/IsoapdmKX9")
        cls.kx = cls.client.bind("IsoapdmKX9service", "IsoapdmKX9Port")
        providers = zeep.Client(PROVIDERS_WSDL)
        cls.providers = providers.create_service("{urn:KXProvider-IAppServerSOAP}IAppServerSOAP",
                                                 base + "/soapKX.exe/soap")
        # the whole contract, which UpdateDB_Structure needs before the tables it adds
        cls.upgraded = cls.kx.UpdateDB_Structure()

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait(30)
        cls.dir.cleanup()

    def database(self):
        cn = sqlite3.connect(self.db)
        cn.enable_load_extension(True)
        cn.load_extension(os.path.join(BIN_DIR, "kxjet"))
        return cn

    def count(self, sql):
        with self.database() as cn:
            return cn.execute(sql).fetchone()[0]

    def test_wsdl_names_every_operation_and_the_identity_comes_back(self):
        operations = self.client.wsdl.bindings["{urn:DataModule-IsoapdmKX9}IsoapdmKX9Binding"]._operations
        self.assertEqual(len(operations), 21)
        self.assertEqual(self.kx.ServiceGUID(), GUID)

    def test_update_brings_the_database_to_the_last_package(self):
        self.assertIs(self.upgraded, True)
        self.assertEqual(self.count("SELECT Count(*) FROM kxservicepack WHERE spClave = 'PKG-007'"), 3)
        self.assertIs(self.kx.UpdateDB_Structure(), True)

    def test_provider_select_returns_the_rows_as_a_data_packet(self):
        packet = self.providers.AS_GetRecords("dspKXUsers", "SELECT * FROM Users  WHERE Administrator = -1 "
                                              "And Id_Language = 'ES'  ORDER BY UserName ")
        document = ET.fromstring(packet)
        names = [f.get("attrname") for f in document.find("METADATA").find("FIELDS").findall("FIELD")]
        rows = document.find("ROWDATA").findall("ROW")
        self.assertEqual(len(rows), self.count("SELECT Count(*) FROM Users WHERE Administrator = -1 "
                                                 "AND Id_Language = 'ES'"))
        self.assertTrue(rows)
        user_name = "f%d" % names.index("UserName")
        self.assertEqual({r.get(user_name) for r in rows}, {"Administrador"})
        with self.assertRaises(zeep.exceptions.Fault):
            self.providers.AS_GetRecords("dspKXUsers", "DELETE FROM Users")

    def test_delete_hist_email_by_condition_and_with_none(self):
        with self.database() as cn:
            cn.execute("DELETE FROM HistEmail")
            cn.executemany("INSERT INTO HistEmail (Id_HistEmail, Id_User, Email) VALUES (?, ?, ?)",
                           [(1, 1, "a@x.es"), (2, 1, "b@x.es"), (3, 2, "c@x.es")])
        self.assertIs(self.kx.DeleteHistEmail(" WHERE Id_HistEmail = 2"), True)
        self.assertEqual(self.count("SELECT Count(*) FROM HistEmail"), 2)
        self.assertIs(self.kx.DeleteHistEmail(""), True)
        self.assertEqual(self.count("SELECT Count(*) FROM HistEmail"), 0)
        with self.assertRaises(zeep.exceptions.Fault):
            self.kx.DeleteHistEmail(" WHERE Id_User > 0")

    # zeep sends nothing for an input bound as MIME multipart (Nueva_SOL's attachment form):
    # the operation's message goes out with every part inline, each written by zeep's type
    # for what the WSDL declares, and the answer is read through the operation's binding.
    def call_inline(self, operation, **values):
        message = self.client.wsdl.messages["{%s}%sRequest" % (NS, operation)]
        envelope = etree.Element("{%s}Envelope" % ENV, nsmap={"SOAP-ENV": ENV, "xsi": XSI, "xsd": XSD, "ns": NS})
        envelope.set("{%s}encodingStyle" % ENV, "http://schemas.xmlsoap.org/soap/encoding/")
        call = etree.SubElement(etree.SubElement(envelope, "{%s}Body" % ENV), "{%s}%s" % (NS, operation))
        for name, part in message.parts.items():
            element = etree.SubElement(call, name)
            element.set("{%s}type" % XSI, "xsd:" + part.type.qname.localname)
            element.text = part.type.xmlvalue(values[name])
        binding = self.kx._binding
        reply = self.client.transport.post_xml(self.kx._binding_options["address"], envelope,
                                               {"SOAPAction": '"%s#DateTime"' % NS,
                                                "Content-Type": "text/xml; charset=utf-8"})
        return binding.process_reply(self.client, binding.get(operation), reply)

    def test_nueva_sol_with_the_photo_inline_as_base64(self):
        photo = bytes.fromhex("ffd8ffe000104a464946") + bytes(range(256)) * 40 + b"end"
        when = datetime.datetime(2024, 3, 5, 14, 7, 9)
        before = self.count("SELECT Count(*) FROM Request")
        self.assertIs(self.call_inline("Nueva_SOL", IdUser=-1, Description="Fuga de agua", Solicitante="Ana Pérez",
                                        Comentario="Comentario ñ", Urgent=True, RepairNotice=False,
                                        EsMovilizer=True, HayFoto=True, FechaHora=when, Foto1=photo), True)
        with self.database() as cn:
            stored = cn.execute("SELECT Description, Foto1, Id_Req_Status FROM Request "
                                "ORDER BY Id_Request DESC LIMIT 1").fetchone()
            status = cn.execute("SELECT Comments, UserNameKX, Id_Status FROM Request_Status "
                                "WHERE Id_Req_Status = ?", (stored[2],)).fetchone()
        self.assertEqual(self.count("SELECT Count(*) FROM Request"), before + 1)
        self.assertEqual(stored[0], "Fuga de agua")
        self.assertEqual(bytes(stored[1]), photo)
        self.assertEqual(status, ("Comentario ñ", "Ana Pérez", 1))
        # HayFoto false stores no photo whatever comes
        self.assertIs(self.call_inline("Nueva_SOL", IdUser=-1, Description="Sin foto", Solicitante="Ana", Comentario="",
                                        Urgent=False, RepairNotice=False, EsMovilizer=True, HayFoto=False,
                                        FechaHora=when, Foto1=photo), True)
        with self.database() as cn:
            self.assertIsNone(cn.execute("SELECT Foto1 FROM Request ORDER BY Id_Request DESC LIMIT 1").fetchone()[0])


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
