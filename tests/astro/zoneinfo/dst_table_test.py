#!/usr/bin/env python3
"""Holds the compiled summer-time table against the tz database installed on
this machine, read through Python's zoneinfo: for every code and every year
of the range, the hours of local standard time at which summer time begins
and ends must be the database's, in both library builds.

  dst_table_test.py DUMP_PROGRAM [FIRST_YEAR LAST_YEAR]

The dump program prints the table's tzdata release, the zone of each code
and the changes LOCAL_TIME makes (dst_changes_dump.cpp).  Summer time is
what the database marks as daylight saving; in a year in which a zone marks
its winter instead (a negative saving, as Europe/Dublin does), summer time
is the part of the year without it.
"""
import datetime as dt
import subprocess
import sys
import zoneinfo

UTC = dt.timezone.utc
DAY = dt.timedelta(days=1)
SECOND = dt.timedelta(seconds=1)


def read_dump(program, first, last):
    version, zones, changes = None, {}, {}
    out = subprocess.run([program, str(first), str(last)], check=True, capture_output=True, text=True).stdout
    for line in out.splitlines():
        words = line.split()
        if words[0] == "tzdata":
            version = words[1]
        elif words[0] == "zone":
            zones[int(words[1])] = words[2]
        elif words[0] == "change":
            build, code, year, month, day, hour, way = words[1:]
            changes.setdefault((build, int(code)), set()).add(
                (int(year), int(month), int(day), int(hour), way == "on"))
    return version, zones, changes


def installed_version():
    try:
        with open("/usr/share/zoneinfo/tzdata.zi", encoding="ascii", errors="replace") as f:
            return f.readline().split()[-1]
    except OSError:
        return "unknown"


def database_changes(zone, first, last):
    """(year, month, day, hour, begins) of each change, in local standard time."""
    z = zoneinfo.ZoneInfo(zone)
    negative_years = set()
    t = dt.datetime(first - 1, 1, 1, tzinfo=UTC)
    end = dt.datetime(last + 2, 1, 1, tzinfo=UTC)
    while t < end:
        if t.astimezone(z).dst() < dt.timedelta(0):
            negative_years.add(t.year)
        t += DAY

    def summer(u):
        saving = u.astimezone(z).dst()
        if u.year in negative_years:
            return saving == dt.timedelta(0)
        return saving > dt.timedelta(0)

    def offset(u):
        return u.astimezone(z).utcoffset()

    changes = set()
    t = dt.datetime(first - 1, 12, 1, tzinfo=UTC)
    state = summer(t)
    while t < end:
        nxt = t + DAY
        if summer(nxt) != state:
            lo, hi = t, nxt  # summer(lo) == state, summer(hi) != state
            while hi - lo > SECOND:
                mid = lo + (hi - lo) / 2
                mid = mid.replace(microsecond=0)
                if summer(mid) == state:
                    lo = mid
                else:
                    hi = mid
            begins = not state
            winter_offset = offset(lo) if begins else offset(hi)
            local = (hi + winter_offset).replace(tzinfo=None)
            if local.minute or local.second:
                raise AssertionError(f"{zone}: change at {local} standard time is not on a whole hour")
            if first <= local.year <= last:
                changes.add((local.year, local.month, local.day, local.hour, begins))
            state = not state
        t = nxt
    return changes


def show(change):
    year, month, day, hour, begins = change
    return f"{year}-{month:02}-{day:02} {hour:02}h {'begins' if begins else 'ends'}"


def main():
    program = sys.argv[1]
    first, last = (int(sys.argv[2]), int(sys.argv[3])) if len(sys.argv) > 3 else (1980, 2060)
    version, zones, table = read_dump(program, first, last)
    print(f"table from tzdata {version}; installed tzdata {installed_version()}")
    failures = 0
    for code, zone in sorted(zones.items()):
        expected = database_changes(zone, first, last)
        for build in ("FP", "SW"):
            got = table.get((build, code), set())
            missing, extra = sorted(expected - got), sorted(got - expected)
            if missing or extra:
                failures += 1
                print(f"code {code} ({zone}), {build} build:")
                for c in missing:
                    print(f"  the database has {show(c)}, the table not")
                for c in extra:
                    print(f"  the table has {show(c)}, the database not")
    for build, code in table:
        if code not in zones:
            failures += 1
            print(f"code {code} has no zone but the {build} build changes its clock")
    if failures:
        print("regenerate the table with: python3 tools/dst/make_dst_table.py")
        return 1
    print(f"{len(zones)} zones agree with the database over {first}-{last}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
