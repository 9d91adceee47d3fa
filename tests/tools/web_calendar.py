#!/usr/bin/python3
"""Writes a web calendar of COUNT events split over two files, as calendar services
export a large calendar: web-1.ics with the first half of the events, web-2.ics with the
second. A quarter of the events are weekly series in Berlin or New York time, each with
one occurrence moved a day later with its own times, subject and location and one
cancelled; every fortieth is a weekly series of days with one day moved. The overrides
of a series stand in the other file: at the end of web-1.ics (their series comes later
in the run) and at the start of web-2.ics (their series came before). The other events
are single appointments in UTC or Berlin time.

    web_calendar.py COUNT OUTDIR
"""
import datetime
import os
import sys

ZONES = {
    'Europe/Berlin': ('+0100', '+0200', '3', '10', 'CET', 'CEST', '020000', '030000'),
    'America/New_York': ('-0500', '-0400', '3', '11', 'EST', 'EDT', '020000', '020000'),
}
FIRST_DAY = datetime.datetime(2026, 3, 2)


def vtimezone(tzid):
    std, dst, spring, autumn, std_name, dst_name, at_spring, at_autumn = ZONES[tzid]
    spring_day = '2SU' if tzid == 'America/New_York' else '-1SU'
    autumn_day = '1SU' if tzid == 'America/New_York' else '-1SU'
    return [
        'BEGIN:VTIMEZONE', 'TZID:' + tzid,
        'BEGIN:DAYLIGHT', 'DTSTART:19700308T' + at_spring, 'TZOFFSETFROM:' + std,
        'TZOFFSETTO:' + dst, 'TZNAME:' + dst_name,
        'RRULE:FREQ=YEARLY;BYMONTH=%s;BYDAY=%s' % (spring, spring_day), 'END:DAYLIGHT',
        'BEGIN:STANDARD', 'DTSTART:19701101T' + at_autumn, 'TZOFFSETFROM:' + dst,
        'TZOFFSETTO:' + std, 'TZNAME:' + std_name,
        'RRULE:FREQ=YEARLY;BYMONTH=%s;BYDAY=%s' % (autumn, autumn_day), 'END:STANDARD',
        'END:VTIMEZONE']


def stamp(value, tzid):
    if tzid == 'UTC':
        return ':' + value.strftime('%Y%m%dT%H%M%SZ')
    return ';TZID=%s:%s' % (tzid, value.strftime('%Y%m%dT%H%M%S'))


def day(value):
    return ';VALUE=DATE:' + value.strftime('%Y%m%d')


def event(uid, summary, lines, location='', extra=()):
    text = ['BEGIN:VEVENT', 'UID:' + uid, 'DTSTAMP:20260101T000000Z', 'SUMMARY:' + summary]
    if location:
        text.append('LOCATION:' + location)
    return text + list(lines) + list(extra) + ['END:VEVENT']


def timed_series(n, uid, start, tzid):
    week = datetime.timedelta(days=7)
    end = start + datetime.timedelta(hours=1)
    series = event(uid, 'Web %04d' % n, ['DTSTART' + stamp(start, tzid), 'DTEND' + stamp(end, tzid),
                                         'RRULE:FREQ=WEEKLY;COUNT=8'], 'Room %d' % (n % 7))
    moved_from = start + 2 * week
    moved = moved_from + datetime.timedelta(days=1, hours=2)
    cancelled = start + 5 * week
    overrides = [
        event(uid, 'Web %04d (moved)' % n,
              ['RECURRENCE-ID' + stamp(moved_from, tzid), 'DTSTART' + stamp(moved, tzid),
               'DTEND' + stamp(moved + datetime.timedelta(minutes=90), tzid), 'SEQUENCE:1'],
              'Room B'),
        event(uid, 'Web %04d' % n,
              ['RECURRENCE-ID' + stamp(cancelled, tzid), 'DTSTART' + stamp(cancelled, tzid),
               'DTEND' + stamp(cancelled + datetime.timedelta(hours=1), tzid),
               'STATUS:CANCELLED', 'SEQUENCE:1'], 'Room %d' % (n % 7))]
    return series, overrides


def day_series(n, uid, start):
    first = start.replace(hour=0)
    one = datetime.timedelta(days=1)
    series = event(uid, 'Web %04d' % n, ['DTSTART' + day(first), 'DTEND' + day(first + one),
                                         'RRULE:FREQ=WEEKLY;COUNT=5'])
    moved_from = first + datetime.timedelta(days=7)
    overrides = [event(uid, 'Web %04d (moved)' % n,
                       ['RECURRENCE-ID' + day(moved_from), 'DTSTART' + day(moved_from + one),
                        'DTEND' + day(moved_from + 2 * one)])]
    return series, overrides


def single(n, uid, start):
    tzid = 'UTC' if n % 2 else 'Europe/Berlin'
    end = start + datetime.timedelta(minutes=45)
    return event(uid, 'Web %04d' % n, ['DTSTART' + stamp(start, tzid), 'DTEND' + stamp(end, tzid)],
                 'Room %d' % (n % 7), ['CATEGORIES:Web'] if n % 3 == 0 else [])


def make(n):
    """The event n and the overrides of its series."""
    uid = 'web-%04d-%s@calendar.example' % (n, 'a' * (n % 3))
    start = FIRST_DAY + datetime.timedelta(days=(n * 37) % 300, hours=8 + n % 9)
    if n % 40 == 2:
        return day_series(n, uid, start)
    if n % 4 == 0:
        return timed_series(n, uid, start, 'Europe/Berlin' if n % 8 == 0 else 'America/New_York')
    return single(n, uid, start), []


def calendar(lines):
    head = ['BEGIN:VCALENDAR', 'VERSION:2.0', 'PRODID:-//Web calendar//EN', 'X-WR-CALNAME:Web']
    for tzid in sorted(ZONES):
        head += vtimezone(tzid)
    return '\r\n'.join(head + lines + ['END:VCALENDAR']) + '\r\n'


def main(count, folder):
    half = count // 2
    events = [make(n) for n in range(count)]
    first = [line for series, _ in events[:half] for line in series]
    second = [line for series, _ in events[half:] for line in series]
    # Each file carries the overrides of the other file's series.
    first += [line for _, overrides in events[half:] for o in overrides for line in o]
    second = [line for _, overrides in events[:half] for o in overrides for line in o] + second
    for name, lines in (('web-1.ics', first), ('web-2.ics', second)):
        with open(os.path.join(folder, name), 'w', encoding='utf-8', newline='') as f:
            f.write(calendar(lines))
    return 0


if __name__ == '__main__':
    sys.exit(main(int(sys.argv[1]), sys.argv[2]))
