#!/usr/bin/python3
"""The iCalendar file of `kalendrion ical` as a second, independent reader
takes it: Python's icalendar package (Debian python3-icalendar), which
builds its own time zone from the file's VTIMEZONE.

  /usr/bin/python3 tests/app/ical_export_check.py BUILD/kalendrion
"""

import collections
import datetime
import os
import subprocess
import sys
import tempfile
import unittest

import icalendar

PROGRAM = None
UTC = datetime.timezone.utc


def export(home, *arguments):
    """Runs the program in `home` for London; the calendar's bytes."""
    out = os.path.join(home, "calendar.ics")
    env = {k: v for k, v in os.environ.items() if not k.startswith("KALENDRION_")}
    run = subprocess.run([PROGRAM, "--home", home, "--city", "2:135", "ical", *arguments, "--out", out],
                         env=env, capture_output=True, timeout=60)
    if run.returncode != 0 or run.stderr:
        raise AssertionError("exit %d: %s" % (run.returncode, run.stderr.decode()))
    if run.stdout.decode() != out + "\n":
        raise AssertionError("printed %r" % run.stdout)
    with open(out, "rb") as f:
        return f.read()


class LondonTwentyTwentySeven(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.home = tempfile.TemporaryDirectory(prefix="kal_ical_")
        cls.text = export(cls.home.name, "--year", "2027")
        cls.calendar = icalendar.Calendar.from_ical(cls.text)
        cls.events = list(cls.calendar.walk("VEVENT"))

    @classmethod
    def tearDownClass(cls):
        cls.home.cleanup()

    def first(self, summary):
        for event in self.events:
            if str(event["SUMMARY"]) == summary:
                return event
        self.fail("no event " + summary)

    def start(self, summary):
        return self.first(summary).decoded("DTSTART")

    def test_calendar_and_its_zone(self):
        self.assertEqual(str(self.calendar["VERSION"]), "2.0")
        self.assertEqual(str(self.calendar["X-WR-CALNAME"]), "Kalendrion: London, England")
        zones = list(self.calendar.walk("VTIMEZONE"))
        self.assertEqual(len(zones), 1)
        tzid = str(zones[0]["TZID"])
        self.assertEqual(tzid, "Kalendrion England UTC+0000")
        for event in self.events:
            parameters = event["DTSTART"].params
            if "TZID" in parameters:
                self.assertEqual(parameters["TZID"], tzid)

    def test_events_of_each_kind(self):
        self.assertEqual(len(self.events), 77)
        kinds = collections.Counter(str(e["CATEGORIES"].to_ical(), "utf-8") for e in self.events)
        self.assertEqual(kinds["Moon Phase"], 49)
        self.assertEqual(kinds["Season"], 4)
        self.assertEqual(kinds["Daylight Saving"], 2)
        self.assertEqual(kinds["Public Holiday"] + kinds["Observance"], 22)
        uids = [str(e["UID"]) for e in self.events]
        self.assertEqual(len(set(uids)), len(uids))
        for event in self.events:
            self.assertEqual(str(event["TRANSP"]), "TRANSPARENT")

    def test_holidays_are_whole_days(self):
        christmas = self.first("Christmas Day")
        self.assertEqual(christmas.decoded("DTSTART"), datetime.date(2027, 12, 25))
        self.assertEqual(christmas.decoded("DTEND"), datetime.date(2027, 12, 26))
        self.assertEqual(str(christmas["UID"]), "holiday-england-2027-christmas-day@kalendrion")
        self.assertEqual(self.start("Good Friday"), datetime.date(2027, 3, 26))
        self.assertEqual(self.start("Easter Monday"), datetime.date(2027, 3, 29))
        self.assertEqual(self.start("St. George's Day"), datetime.date(2027, 4, 23))

    def test_moments_in_winter_and_in_summer(self):
        moments = {
            "New Moon": (datetime.datetime(2027, 1, 7, 20, 25, tzinfo=UTC), datetime.timedelta(0)),
            "Spring Begins (March Equinox)": (datetime.datetime(2027, 3, 20, 20, 30, tzinfo=UTC),
                                              datetime.timedelta(0)),
            "Summer Begins (June Solstice)": (datetime.datetime(2027, 6, 21, 14, 12, tzinfo=UTC),
                                              datetime.timedelta(hours=1)),
            "Clocks Go Forward": (datetime.datetime(2027, 3, 28, 1, 0, tzinfo=UTC), datetime.timedelta(hours=1)),
            "Clocks Go Back": (datetime.datetime(2027, 10, 31, 1, 0, tzinfo=UTC), datetime.timedelta(0)),
        }
        for summary, (moment, offset) in moments.items():
            start = self.start(summary)
            self.assertEqual(start.astimezone(UTC), moment, summary)
            self.assertEqual(start.utcoffset(), offset, summary)
        full_moons = [e.decoded("DTSTART") for e in self.events if str(e["SUMMARY"]) == "Full Moon"]
        self.assertEqual(len(full_moons), 12)
        may = [m for m in full_moons if m.month == 5][0]
        self.assertEqual((may.hour, may.minute), (11, 59))  # 10:59 in Greenwich time, on the summer clock
        self.assertEqual(may.astimezone(UTC).hour, 10)

    def test_clocks_go_back_in_greenwich_time(self):
        back = self.first("Clocks Go Back")
        start = back.decoded("DTSTART")
        self.assertEqual(start.utcoffset(), datetime.timedelta(0))
        self.assertNotIn("TZID", back["DTSTART"].params)
        self.assertIn("the clocks go back one hour", str(back["DESCRIPTION"]))

    def test_a_later_export_updates_this_one(self):
        with tempfile.TemporaryDirectory(prefix="kal_ical_") as home:
            longer = icalendar.Calendar.from_ical(export(home, "--year", "2027", "--years", "2"))
        later = {str(e["UID"]) for e in longer.walk("VEVENT")}
        self.assertTrue({str(e["UID"]) for e in self.events} <= later)
        self.assertGreater(len(later), len(self.events))


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main(verbosity=2)
