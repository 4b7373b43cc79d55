"""Exports a timetable with the planner's `ical` command and reads the file back with the
iCalendar library: every appointment comes back as one event whose start and end are the real
instants of the appointment's wall-clock times in the local zone (the change days included), and
whose texts are the appointment's exactly. The file keeps the format's line rules.

Usage: ical_check.py PLANNER TIMETABLE WORKDIR (the zone is the process's TZ)."""

import datetime
import os
import sqlite3
import subprocess
import sys
import unittest
import zoneinfo

import icalendar

PLANNER, TIMETABLE, WORKDIR = sys.argv[1:4]
ZONE = zoneinfo.ZoneInfo(os.environ.get("TZ", "UTC"))
UTC = datetime.timezone.utc


def stored_appointments():
    """The appointments as the timetable file holds them: key -> fields."""
    with sqlite3.connect(f"file:{TIMETABLE}?mode=ro", uri=True) as db:
        rows = dict(db.execute("SELECT [Key], [Caption] FROM [Resources]"))
        found = {}
        for key, caption, text, start, end, row in db.execute(
                "SELECT [Key], [Caption], [Text], [StartDate], [EndDate], [RowKey] FROM [GanttItems]"):
            found[key.lower().strip("{}")] = dict(caption=caption or "", text=text or "",
                                                  start=start, end=end, resource=rows.get(row, ""))
        return found


def instant(stored):
    """The real instant of a stored wall-clock time: its first occurrence when the clock showed it
    twice, the time after the change when it skipped it (fold=0 reads both so)."""
    wall = datetime.datetime.strptime(stored, "%Y%m%d%H%M%S")
    return wall.replace(tzinfo=ZONE, fold=0).astimezone(UTC)


def export(*options):
    out = os.path.join(WORKDIR, "out.ics")
    run = subprocess.run([PLANNER, "ical", TIMETABLE, *options, "-o", out],
                         capture_output=True, timeout=120)
    if run.returncode != 0:
        raise AssertionError(run.stderr.decode())
    with open(out, "rb") as file:
        return file.read()


class IcalExport(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.raw = export()
        cls.calendar = icalendar.Calendar.from_ical(cls.raw)
        cls.stored = stored_appointments()

    def events(self):
        return {str(e["UID"]).split("@")[0]: e for e in self.calendar.walk("VEVENT")}

    def test_lines_are_crlf_and_at_most_75_octets(self):
        self.assertTrue(self.raw.endswith(b"\r\n"))
        lines = self.raw.split(b"\r\n")[:-1]
        self.assertTrue(all(b"\n" not in line and b"\r" not in line for line in lines))
        self.assertTrue(all(len(line) <= 75 for line in lines), max(lines, key=len))
        self.assertTrue(any(line.startswith(b" ") for line in lines), "the fixture has a long text")
        self.raw.decode("utf-8")  # folding never splits a character

    def test_one_event_per_appointment_with_its_texts(self):
        events = self.events()
        self.assertEqual(set(events), set(self.stored))
        for uid, stored in self.stored.items():
            event = events[uid]
            self.assertEqual(str(event["SUMMARY"]), stored["caption"].replace("\r\n", "\n"))
            self.assertEqual(str(event.get("DESCRIPTION", "")), stored["text"].replace("\r\n", "\n"))
            self.assertEqual(str(event.get("LOCATION", "")), stored["resource"])

    def test_instants_equal_the_appointments(self):
        for uid, event in self.events().items():
            stored = self.stored[uid]
            for name, wall in (("DTSTART", stored["start"]), ("DTEND", stored["end"])):
                self.assertEqual(event[name].dt.astimezone(UTC), instant(wall), (uid, name, wall))

    def test_the_files_own_time_zone_gives_the_same_instants(self):
        """A reader without the zone database has only the VTIMEZONE: it must say the same."""
        zones = {str(z["TZID"]): z.to_tz() for z in self.calendar.walk("VTIMEZONE")}
        self.assertEqual(len(zones), 1)
        for uid, event in self.events().items():
            for name, wall in (("DTSTART", self.stored[uid]["start"]),
                               ("DTEND", self.stored[uid]["end"])):
                prop = event[name]
                if "TZID" not in prop.params:
                    continue  # written in UTC
                local = prop.dt.replace(tzinfo=None)
                zone = zones[prop.params["TZID"]]
                self.assertEqual(zone.localize(local, is_dst=None).astimezone(UTC),
                                 instant(wall), (uid, name))

    def test_exporting_again_gives_the_same_file(self):
        self.assertEqual(export(), self.raw)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
