#!/usr/bin/python3
"""The emulator driven by a client nobody here wrote: Google's own Python client as Debian packages it
(python3-googleapi, python3-google-auth), through a realistic session: a token, reads and writes of every
kind the app uses, a long batchGet that the client sends as a POST with X-HTTP-Method-Override, an error,
and a token refresh after the emulator expired the first token.

Usage: google_python_client.py --emulator PATH
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
import unittest
import urllib.request

from google.oauth2 import service_account
from googleapiclient import discovery, errors

HERE = os.path.dirname(os.path.abspath(__file__))
SPREADSHEET = "conformance-spreadsheet"
EMAIL = "conformance@talvor-conformance.iam.gserviceaccount.com"
SCOPES = ["https://www.googleapis.com/auth/spreadsheets"]
EMULATOR = None  # set from the command line


class Emulator:
    """A talvor-sheets-emulator on a free port of 127.0.0.1 that trusts a fresh service account."""

    def __init__(self, program):
        self.dir = tempfile.TemporaryDirectory()
        key = subprocess.run(["openssl", "genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:2048"],
                             check=True, capture_output=True, text=True).stdout
        self.account = {
            "type": "service_account",
            "project_id": "talvor-conformance",
            "private_key_id": "0123456789abcdef0123456789abcdef01234567",
            "private_key": key,
            "client_email": EMAIL,
            "client_id": "123456789012345678901",
        }
        path = os.path.join(self.dir.name, "service-account.json")
        with open(os.open(path, os.O_WRONLY | os.O_CREAT, 0o600), "w") as f:
            json.dump(self.account, f)
        self.process = subprocess.Popen(
            [program, "--port", "0", "--state", os.path.join(self.dir.name, "state.json"),
             "--credentials", path, "--spreadsheet-id", SPREADSHEET],
            stdout=subprocess.PIPE, text=True)
        line = self.process.stdout.readline()
        if not line.startswith("listening on "):
            raise RuntimeError("the emulator did not start: %r" % line)
        self.base = "http://127.0.0.1:%d" % int(line.split()[-1])
        self.account["token_uri"] = self.base + "/token"

    def control(self, path, body=None):
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request(self.base + "/__emulator/" + path, data=data,
                                         method="GET" if body is None else "POST")
        with urllib.request.urlopen(request, timeout=30) as reply:
            return json.loads(reply.read())

    def count(self, endpoint):
        return self.control("stats")["byEndpoint"].get(endpoint, 0)

    def close(self):
        self.process.terminate()
        self.process.wait(30)
        self.dir.cleanup()


class GooglePythonClient(unittest.TestCase):
    def setUp(self):
        self.emu = Emulator(EMULATOR)
        self.addCleanup(self.emu.close)
        with open(os.path.join(HERE, "sheets-v4-discovery.json")) as f:
            document = json.load(f)
        document["rootUrl"] = document["baseUrl"] = self.emu.base + "/"
        credentials = service_account.Credentials.from_service_account_info(self.emu.account, scopes=SCOPES)
        self.sheets = discovery.build_from_document(document, credentials=credentials).spreadsheets()

    def test_a_session_as_the_app_would_have_it(self):
        sheets, values = self.sheets, self.sheets.values()

        # The first call fetches a token: google-auth signs its JWT with padded base64url segments.
        got = sheets.get(spreadsheetId=SPREADSHEET, fields="sheets.properties(sheetId,title)").execute()
        self.assertEqual(got, {"sheets": [{"properties": {"sheetId": 0, "title": "Sheet1"}}]})
        self.assertEqual(self.emu.count("token"), 1)

        added = sheets.batchUpdate(spreadsheetId=SPREADSHEET, body={"requests": [
            {"addSheet": {"properties": {"title": "schedule", "gridProperties": {"rowCount": 20, "columnCount": 5}}}}
        ]}).execute()
        schedule = added["replies"][0]["addSheet"]["properties"]
        self.assertEqual((schedule["title"], schedule["gridProperties"]), ("schedule", {"rowCount": 20, "columnCount": 5}))

        updated = values.update(spreadsheetId=SPREADSHEET, range="'schedule'!A1:C2", valueInputOption="RAW",
                                body={"values": [["day", "time", "title"], ["1", "09:00", "Opening"]]}).execute()
        self.assertEqual((updated["updatedRange"], updated["updatedCells"]), ("schedule!A1:C2", 6))

        appended = values.append(spreadsheetId=SPREADSHEET, range="'schedule'!A1", valueInputOption="USER_ENTERED",
                                 insertDataOption="INSERT_ROWS",
                                 body={"values": [["2", "=1+1", "Talk"], ["3", "2025-08-27", "Closing"]]}).execute()
        self.assertEqual(appended["tableRange"], "schedule!A1:C2")
        self.assertEqual(appended["updates"]["updatedRange"], "schedule!A3:C4")

        renders = {
            "FORMATTED_VALUE": [["day", "time", "title"], ["1", "09:00", "Opening"], ["2", "2", "Talk"],
                                ["3", "2025-08-27", "Closing"]],
            "UNFORMATTED_VALUE": [["day", "time", "title"], ["1", "09:00", "Opening"], [2, 2, "Talk"],
                                  [3, 45896, "Closing"]],
            "FORMULA": [["day", "time", "title"], ["1", "09:00", "Opening"], [2, "=1+1", "Talk"],
                        [3, 45896, "Closing"]],
        }
        for option, rows in renders.items():
            with self.subTest(valueRenderOption=option):
                got = values.get(spreadsheetId=SPREADSHEET, range="schedule!A1:C4", valueRenderOption=option).execute()
                self.assertEqual(got, {"range": "schedule!A1:C4", "majorDimension": "ROWS", "values": rows})
        got = values.get(spreadsheetId=SPREADSHEET, range="schedule!B4", valueRenderOption="UNFORMATTED_VALUE",
                         dateTimeRenderOption="FORMATTED_STRING").execute()
        self.assertEqual(got["values"], [["2025-08-27"]])

        got = values.batchGet(spreadsheetId=SPREADSHEET, ranges=["schedule!A2", "schedule!C3"],
                              majorDimension="COLUMNS").execute()
        self.assertEqual([r["values"] for r in got["valueRanges"]], [[["1"]], [["Talk"]]])
        # Past 2,048 characters of address the client sends the GET as a form POST with
        # X-HTTP-Method-Override: GET.
        many = ["'schedule'!C%d" % (2 + i % 3) for i in range(120)]
        got = values.batchGet(spreadsheetId=SPREADSHEET, ranges=many).execute()
        self.assertEqual(len(got["valueRanges"]), 120)
        self.assertEqual([r["values"][0][0] for r in got["valueRanges"][:3]], ["Opening", "Talk", "Closing"])
        log = self.emu.control("log")["requests"]
        self.assertEqual((log[-1]["endpoint"], log[-1]["method"], log[-1]["status"]), ("values.batchGet", "GET", 200))

        cleared = values.clear(spreadsheetId=SPREADSHEET, range="schedule!A2:C2", body={}).execute()
        self.assertEqual(cleared["clearedRange"], "schedule!A2:C2")
        sheets.batchUpdate(spreadsheetId=SPREADSHEET, body={"requests": [
            {"deleteDimension": {"range": {"sheetId": schedule["sheetId"], "dimension": "ROWS",
                                           "startIndex": 1, "endIndex": 2}}}
        ]}).execute()
        got = values.get(spreadsheetId=SPREADSHEET, range="schedule", valueRenderOption="UNFORMATTED_VALUE").execute()
        self.assertEqual(got["range"], "schedule!A1:E21")  # 20 rows, 2 inserted by the append, 1 deleted
        self.assertEqual(got["values"], [["day", "time", "title"], [2, 2, "Talk"], [3, 45896, "Closing"]])

        # An error reaches the client as Google's: an HttpError with the status and the error body.
        with self.assertRaises(errors.HttpError) as refused:
            sheets.batchUpdate(spreadsheetId=SPREADSHEET, body={"requests": [
                {"addSheet": {"properties": {"title": "Schedule"}}}]}).execute()
        self.assertEqual(refused.exception.resp.status, 400)
        error = json.loads(refused.exception.content)["error"]
        self.assertEqual(error["status"], "INVALID_ARGUMENT")
        self.assertEqual(error["message"], 'Invalid requests[0].addSheet: A sheet with the name "Schedule" '
                                           'already exists. Please enter another name.')

        # Once its token has expired, the client gets a 401, signs a new JWT and repeats the call.
        self.emu.control("tokens/expire", {})
        got = values.get(spreadsheetId=SPREADSHEET, range="schedule!C2").execute()
        self.assertEqual(got["values"], [["Talk"]])
        self.assertEqual(self.emu.count("token"), 2)
        statuses = [r["status"] for r in self.emu.control("log")["requests"] if r["endpoint"] == "values.get"]
        self.assertEqual(statuses[-2:], [401, 200])


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--emulator", required=True)
    arguments, rest = parser.parse_known_args()
    EMULATOR = arguments.emulator
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)
