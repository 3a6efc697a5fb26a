#!/usr/bin/env python3
"""Writes a vdir calendar folder of N events, one file each with its own VTIMEZONE, as calendar servers
sync them (Europe/Berlin; organiser, three attendees, a description with a meeting link, an alarm; a weekly
repeat in every tenth, an exception date in every twentieth). Usage: bench/make_calendar.py FOLDER [N]"""
import os
import sys

ZONE = """BEGIN:VTIMEZONE
TZID:Europe/Berlin
BEGIN:DAYLIGHT
TZOFFSETFROM:+0100
TZOFFSETTO:+0200
TZNAME:CEST
DTSTART:19700329T020000
RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU
END:DAYLIGHT
BEGIN:STANDARD
TZOFFSETFROM:+0200
TZOFFSETTO:+0100
TZNAME:CET
DTSTART:19701025T030000
RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU
END:STANDARD
END:VTIMEZONE
"""


def main():
    folder = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 100000
    os.makedirs(folder, exist_ok=True)
    for i in range(count):
        day = i % 730
        year, rest = 2026 + day // 365, day % 365
        month, mday = 1 + rest // 31 % 12, 1 + rest % 28
        hour = 8 + i % 10
        repeat = "RRULE:FREQ=WEEKLY;COUNT=10\n" if i % 10 == 0 else ""
        if i % 20 == 0:
            later = mday + 7 if mday <= 21 else mday
            repeat += "EXDATE;TZID=Europe/Berlin:%04d%02d%02dT%02d0000\n" % (year, month, later, hour)
        people = "".join(
            "ATTENDEE;CUTYPE=INDIVIDUAL;ROLE=REQ-PARTICIPANT;PARTSTAT=ACCEPTED;CN=Person %d:"
            "mailto:person%d@example.org\n"
            % (n, n) for n in (i % 50, i % 50 + 1, i % 50 + 2))
        text = (
            "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Lumrik//bench//EN\n" + ZONE +
            "BEGIN:VEVENT\nUID:bench-%d@lumrik\nDTSTAMP:20260101T000000Z\n"
            "DTSTART;TZID=Europe/Berlin:%04d%02d%02dT%02d0000\n"
            "DTEND;TZID=Europe/Berlin:%04d%02d%02dT%02d3000\n"
            "CREATED:20251201T090000Z\nLAST-MODIFIED:20251201T090000Z\nSEQUENCE:0\nSTATUS:CONFIRMED\n"
            "TRANSP:OPAQUE\nORGANIZER;CN=Organiser:mailto:organiser@example.org\n%s"
            "SUMMARY:Meeting %d\nLOCATION:Room %d\n"
            "DESCRIPTION:Weekly sync about the plan. Join: https://meet.example.org/abc-%d\n%s"
            "BEGIN:VALARM\nACTION:DISPLAY\nDESCRIPTION:Reminder\nTRIGGER:-PT10M\nEND:VALARM\n"
            "END:VEVENT\nEND:VCALENDAR\n"
            % (i, year, month, mday, hour, year, month, mday, hour, people, i, i % 40, i, repeat))
        with open(os.path.join(folder, "event-%06d.ics" % i), "w", newline="\r\n") as out:
            out.write(text)


if __name__ == "__main__":
    main()
