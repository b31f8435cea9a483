#!/usr/bin/env python3
"""Writes the daylight-saving table of the astronomy library and the list of
city-database places that keep standard time all year, from the system's tz
database (Debian's tzdata in /usr/share/zoneinfo).

  astro/dst_table.cpp                        the summer-time changes of each
                                             DstCountry code, year by year,
                                             and the standing rule after them
  resources/tables/standard_time_places.tsv  places of the city database whose
                                             own zone keeps no summer time in a
                                             country whose code does

Each code follows one zone of the tz database (ZONE_OF_CODE below).  The
compiled zone files are read as they are (version 2 or later, the 64-bit
part and the closing TZ string); nothing else is needed.

Summer time is what the tz database marks as daylight saving time.  A zone
that marks its winter instead (Europe/Dublin, where Irish Standard Time is
the summer clock) is read the other way round, so that for every code summer
time is the clock one hour ahead of its winter clock.  Changes are given in
local standard (winter) time, as the library's hours are: a change from
summer time at 02:00 summer time is a change at 01:00.

Years up to LAST_TABLE_YEAR (2153, the calendar's last) are written out,
those after the zone file's own transitions from its standing rule (the
closing TZ string); after them the library applies the standing rule
itself.  The script checks that the rule gives the changes of the zone
file's own years from 2026 on.  The script refuses to
write anything when a change from 1980 on does not fall on a whole hour of
standard time (earlier ones are taken at the hour begun),
when summer time is not one hour ahead, or when a year has more changes than
the library keeps.

Usage, from the repository root:  python3 tools/dst/make_dst_table.py [--zoneinfo DIR]
"""
import argparse
import datetime
import pathlib
import re
import struct
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
TABLE = ROOT / "astro" / "dst_table.cpp"
PLACES_WITH_ZONES = ROOT / "tools" / "cities" / "places_with_zones.tsv"
STANDARD_TIME_PLACES = ROOT / "resources" / "tables" / "standard_time_places.tsv"

# The calendar's last year: every year the program shows is read from the
# table, the standing rule serves the library's other callers after it.
LAST_TABLE_YEAR = 2153
MAX_CHANGES_PER_YEAR = 4
RULE_CHECK_FROM = 2026
RULE_MONTH_CHECK_TO = 2400
WHOLE_HOURS_FROM = 1980

# DstCountry code -> (country as the DST dialog names it, tz zone); 8 World has none.
ZONE_OF_CODE = [
    ("England", "Europe/London"),
    ("Wales", "Europe/London"),
    ("Scotland", "Europe/London"),
    ("N. Ireland", "Europe/London"),
    ("Eire", "Europe/Dublin"),
    ("U.S.A.", "America/New_York"),
    ("Europe", "Europe/Brussels"),
    ("Canada", "America/Toronto"),
    ("World", None),
    ("Australia", "Australia/Sydney"),
    ("New Zealand", "Pacific/Auckland"),
    ("Egypt", "Africa/Cairo"),
    ("Iraq", "Asia/Baghdad"),
    ("Syria", "Asia/Damascus"),
    ("Lebanon", "Asia/Beirut"),
    ("Mongolia", "Asia/Ulaanbaatar"),
    ("Chile", "America/Santiago"),
    ("Cuba", "America/Havana"),
    ("Mexico", "America/Mexico_City"),
    ("Tunisia", "Africa/Tunis"),
    ("Paraguay", "America/Asuncion"),
    ("China", "Asia/Shanghai"),
    ("Caribbean", "America/Nassau"),
    ("Jordan", "Asia/Amman"),
    ("Iran", "Asia/Tehran"),
    ("Israel", "Asia/Jerusalem"),
    ("Algeria", "Africa/Algiers"),
    ("Brazil", "America/Sao_Paulo"),
]

EPOCH = datetime.datetime(1970, 1, 1)


class TableError(Exception):
    pass


# --- reading a compiled zone file ------------------------------------------

def read_zone_file(path):
    """Transition times (UT seconds), the type index of each, the types
    (UT offset, is-DST flag) and the closing TZ string."""
    data = path.read_bytes()

    def counts_at(offset):
        if data[offset:offset + 4] != b"TZif":
            raise TableError(f"{path} is no compiled zone file")
        return data[offset + 4:offset + 5], struct.unpack(">6l", data[offset + 20:offset + 44])

    version, (isut, isstd, leap, timecnt, typecnt, charcnt) = counts_at(0)
    if version < b"2":
        raise TableError(f"{path} is a version 1 file; the 64-bit part is needed")
    # Skip the 32-bit part.
    offset = 44 + timecnt * 5 + typecnt * 6 + charcnt + leap * 8 + isstd + isut
    _, (isut, isstd, leap, timecnt, typecnt, charcnt) = counts_at(offset)
    p = offset + 44
    times = list(struct.unpack(f">{timecnt}q", data[p:p + 8 * timecnt]))
    p += 8 * timecnt
    indices = list(data[p:p + timecnt])
    p += timecnt
    types = []
    for i in range(typecnt):
        utoff, isdst, _ = struct.unpack(">lBB", data[p + 6 * i:p + 6 * i + 6])
        types.append((utoff, bool(isdst)))
    p += 6 * typecnt + charcnt + leap * 12 + isstd + isut
    footer = data[p:].decode("ascii").strip("\n")
    return times, indices, types, footer


def tzdata_version(zoneinfo):
    for name in ("tzdata.zi", "+VERSION"):
        f = zoneinfo / name
        if f.exists():
            match = re.search(r"(\d{4}[a-z])", f.read_text(errors="replace").splitlines()[0])
            if match:
                return match.group(1)
    raise TableError(f"no tzdata version found in {zoneinfo}")


# --- summer time ------------------------------------------------------------

def summer_periods(times, indices, types):
    """The periods of a zone as (start, UT offset, is summer), the first one
    starting at minus infinity."""
    periods = [(None, types[0][0], types[0][1])]
    for t, i in zip(times, indices):
        periods.append((t, types[i][0], types[i][1]))
    n = len(periods)

    def nearest_standard(i):
        for j in list(range(i - 1, -1, -1)) + list(range(i + 1, n)):
            if not periods[j][2]:
                return periods[j][1]
        return periods[i][1]

    saving = [p[1] - nearest_standard(i) if p[2] else 0 for i, p in enumerate(periods)]
    summer = [s > 0 for s in saving]
    # A negative saving marks the winter; the standard periods beside it are
    # the summer clock.
    for i, s in enumerate(saving):
        if s < 0:
            for j in (i - 1, i + 1):
                if 0 <= j < n and not periods[j][2] and periods[j][1] > periods[i][1]:
                    summer[j] = True
    return [(p[0], p[1], summer[i]) for i, p in enumerate(periods)]


def local(ut_seconds, offset):
    return EPOCH + datetime.timedelta(seconds=ut_seconds + offset)


def explicit_changes(periods, zone):
    """Changes of summer time as (local standard datetime, begins)."""
    changes = []
    for before, after in zip(periods, periods[1:]):
        if before[2] == after[2]:
            continue
        begins = after[2]
        winter_offset = before[1] if begins else after[1]
        summer_offset = after[1] if begins else before[1]
        # Double summer time counts as summer time (the library adds one
        # hour); summer time that ends into a standard time as far ahead
        # (London 1968, Damascus 2022) ends without a clock change.
        if summer_offset < winter_offset:
            raise TableError(f"{zone}: summer time at {local(after[0], 0)} UT is behind winter time")
        changes.append((local(after[0], winter_offset), begins))
    return changes


# --- the closing TZ string --------------------------------------------------

TZ_NAME = r"(?:<[^>]*>|[A-Za-z]{3,})"
TZ_OFFSET = r"[+-]?\d{1,3}(?::\d{2}(?::\d{2})?)?"


def seconds_of(text):
    sign = -1 if text.startswith("-") else 1
    parts = [int(x) for x in text.lstrip("+-").split(":")]
    while len(parts) < 3:
        parts.append(0)
    return sign * (parts[0] * 3600 + parts[1] * 60 + parts[2])


def parse_tz_string(text, zone):
    """(winter offset, summer offset, rule entering summer, rule leaving it)
    with each rule (month, week 1..5, weekday 0 Sunday, seconds of local wall
    time), or None when the string keeps no summer time."""
    m = re.fullmatch(rf"({TZ_NAME})({TZ_OFFSET})(?:({TZ_NAME})({TZ_OFFSET})?(?:,(.*))?)?", text)
    if not m:
        raise TableError(f"{zone}: cannot read the TZ string {text!r}")
    std_off = -seconds_of(m.group(2))
    if not m.group(3):
        return None
    dst_off = -seconds_of(m.group(4)) if m.group(4) else std_off + 3600
    if not m.group(5):
        raise TableError(f"{zone}: the TZ string {text!r} has no rules")
    rules = []
    for part in m.group(5).split(","):
        r = re.fullmatch(r"M(\d+)\.(\d)\.(\d)(?:/(" + TZ_OFFSET + r"))?", part)
        if not r:
            raise TableError(f"{zone}: unsupported rule {part!r} in {text!r}")
        at = seconds_of(r.group(4)) if r.group(4) else 7200
        rules.append((int(r.group(1)), int(r.group(2)), int(r.group(3)), at))
    start, end = rules  # start enters the TZ string's DST, end leaves it
    if dst_off > std_off:
        winter, summer, enter, leave = std_off, dst_off, start, end
    else:  # negative DST: the string's standard time is the summer clock
        winter, summer, enter, leave = dst_off, std_off, end, start
    if summer - winter != 3600:
        raise TableError(f"{zone}: summer time in {text!r} is not one hour ahead")
    # Times are local wall time before the change: entering summer, that is
    # winter time already; leaving it, summer time, one hour ahead.
    leave = leave[:3] + (leave[3] - 3600,)
    return winter, summer, enter, leave


def month_length(year, month):
    if month == 12:
        return 31
    return (datetime.date(year, month + 1, 1) - datetime.date(year, month, 1)).days


def rule_datetime(year, rule):
    """Local standard datetime of a rule (month, week, weekday 0 Sunday, seconds)."""
    month, week, weekday, at = rule
    first = datetime.date(year, month, 1)
    posix_weekday_of_first = (first.weekday() + 1) % 7
    day = 1 + (weekday - posix_weekday_of_first) % 7 + 7 * (week - 1)
    while day > month_length(year, month):
        day -= 7
    return datetime.datetime(year, month, day) + datetime.timedelta(seconds=at)


def rule_changes(year, tz_rule):
    _, _, enter, leave = tz_rule
    return sorted([(rule_datetime(year, enter), True), (rule_datetime(year, leave), False)])


# --- one zone ----------------------------------------------------------------

def zone_table(zoneinfo, zone):
    times, indices, types, footer = read_zone_file(zoneinfo / zone)
    periods = summer_periods(times, indices, types)
    changes = explicit_changes(periods, zone)
    tz_rule = parse_tz_string(footer, zone)
    # zic ends a 64-bit file with a transition at 2^31 - 1 seconds that
    # changes nothing; the file's own years end before it.
    real_times = [t for t in times if t != 2**31 - 1]
    last_explicit = local(real_times[-1], 0).year if real_times else 0
    if tz_rule:
        for year in range(last_explicit + 1, LAST_TABLE_YEAR + 1):
            changes.extend(rule_changes(year, tz_rule))
    changes.sort()
    # Early changes in local mean time (Dublin 1916) or by half-hour zones
    # (Tehran 1977) fall between hours; the library shifts whole hours only,
    # so they are taken at the hour begun.  From 1980 on every change must
    # fall on a whole hour.
    for i, (when, begins) in enumerate(changes):
        if when.minute or when.second:
            if when.year >= WHOLE_HOURS_FROM:
                raise TableError(f"{zone}: a change at {when} standard time is not on a whole hour")
            changes[i] = (when.replace(minute=0, second=0), begins)

    years_with_summer = {when.year for when, begins in changes}
    state = periods[0][2]
    by_year = {}
    for when, begins in changes:
        by_year.setdefault(when.year, []).append((when, begins))
    if not years_with_summer:
        return None
    first = min(years_with_summer)
    last = LAST_TABLE_YEAR if tz_rule else max(years_with_summer)
    rows = []
    for year in range(first, last + 1):
        year_changes = by_year.get(year, [])
        if len(year_changes) > MAX_CHANGES_PER_YEAR:
            raise TableError(f"{zone}: {year} has {len(year_changes)} changes, more than {MAX_CHANGES_PER_YEAR}")
        rows.append((year, state, [(w.month, w.day, w.hour) for w, _ in year_changes]))
        for _, begins in year_changes:
            if begins == state:
                raise TableError(f"{zone}: two changes the same way in {year}")
            state = begins
    if tz_rule:
        # The library looks for a change of the standing rule only within
        # the rule's month, and moves it by a day at most for its hour.
        for rule in tz_rule[2:]:
            if not -86400 < rule[3] < 2 * 86400:
                raise TableError(f"{zone}: the standing rule {rule} moves its change more than a day")
        for year in range(LAST_TABLE_YEAR + 1, RULE_MONTH_CHECK_TO + 1):
            for rule in tz_rule[2:]:
                if rule_datetime(year, rule).month != rule[0]:
                    raise TableError(f"{zone}: the standing rule {rule} leaves its month in {year}")
        for year in range(RULE_CHECK_FROM, last_explicit + 1):
            expected = [(w.month, w.day, w.hour) for w, _ in rule_changes(year, tz_rule)]
            written = [r for r in rows if r[0] == year][0][2]
            if expected != written:
                raise TableError(f"{zone}: the standing rule gives {expected} for {year}, the file {written}")
    return {"zone": zone, "first": first, "rows": rows, "rule": tz_rule, "footer": footer}


# --- output ------------------------------------------------------------------

def weekday_from_posix(posix_weekday):
    return (posix_weekday + 6) % 7  # 0 Monday .. 6 Sunday


def cpp_rule(rule):
    month, week, weekday, at = rule
    if at % 3600:
        raise TableError(f"the standing rule {rule} does not change on a whole hour")
    return f"{{{month}, {week}, {weekday_from_posix(weekday)}, {at // 3600}}}"


def write_table(version, tables):
    out = []
    out.append("// Generated by tools/dst/make_dst_table.py from the tz database, tzdata")
    out.append(f"// {version}.  Do not edit; run the script instead.")
    out.append("//")
    out.append("// Summer-time changes of each DstCountry code as (month, day, hour) of local")
    out.append("// standard time, year by year, and the rule that stands after the last")
    out.append("// written year.")
    out.append('#include "dst_table.h"')
    out.append("")
    out.append("namespace orbit {")
    out.append("")
    out.append(f'const char kDstTzdataVersion[] = "{version}";')
    out.append("")
    out.append("namespace {")
    out.append("")
    zone_entries = []
    seen = {}
    for code, (country, zone) in enumerate(ZONE_OF_CODE):
        if zone is None or zone in seen:
            continue
        t = tables[zone]
        seen[zone] = len(zone_entries)
        name = "k" + re.sub(r"[^A-Za-z]", "", zone.split("/")[-1]) + "Years"
        out.append(f"// {zone}, {t['first']}-{t['rows'][-1][0]}")
        out.append(f"constexpr DstYear {name}[] = {{")
        for year, state, changes in t["rows"]:
            at = ", ".join(f"At({m}, {d}, {h})" for m, d, h in changes)
            out.append(f"    /* {year} */ {{{'true' if state else 'false'}, {len(changes)}, {{{at}}}}},")
        out.append("};")
        out.append("")
        zone_entries.append((zone, name, t))
    out.append("constexpr DstZone kDstZones[] = {")
    for zone, name, t in zone_entries:
        if t["rule"]:
            rule = f"true, {cpp_rule(t['rule'][2])}, {cpp_rule(t['rule'][3])}"
        else:
            rule = "false, {}, {}"
        last = t["rows"][-1][0]
        out.append(f'    {{"{zone}", {t["first"]}, {last - t["first"] + 1}, {name}, {rule}}},'
                   f"  // {t['footer']}")
    out.append("};")
    out.append("")
    out.append("}  // namespace")
    out.append("")
    out.append("const DstZone *const kDstZoneOfCountry[kDstCountryCount] = {")
    for code, (country, zone) in enumerate(ZONE_OF_CODE):
        ref = f"&kDstZones[{seen[zone]}]" if zone else "nullptr"
        out.append(f"    {ref},  // {code} {country}")
    out.append("};")
    out.append("")
    out.append("}  // namespace orbit")
    TABLE.write_text("\n".join(out) + "\n")


def keeps_summer_time(zoneinfo, zone):
    _, _, _, footer = read_zone_file(zoneinfo / zone)
    return parse_tz_string(footer, zone) is not None


def write_standard_time_places(zoneinfo):
    rows = ["# Places of the city database whose own zone keeps no summer time although",
            "# their DstCountry code does.  Written by tools/dst/make_dst_table.py.",
            "# group\tindex\tname\ttz zone"]
    for line in PLACES_WITH_ZONES.read_text(encoding="utf-8").splitlines():
        if line.startswith("#"):
            continue
        group, index, name, *_, code, _, zone = line.split("\t")
        code_zone = ZONE_OF_CODE[int(code)][1]
        if code_zone and keeps_summer_time(zoneinfo, code_zone) and not keeps_summer_time(zoneinfo, zone):
            rows.append(f"{group}\t{index}\t{name}\t{zone}")
    STANDARD_TIME_PLACES.write_text("\n".join(rows) + "\n", encoding="utf-8")
    return len(rows) - 3


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--zoneinfo", default="/usr/share/zoneinfo", type=pathlib.Path)
    args = parser.parse_args()
    try:
        version = tzdata_version(args.zoneinfo)
        tables = {}
        for _, zone in ZONE_OF_CODE:
            if zone and zone not in tables:
                t = zone_table(args.zoneinfo, zone)
                if t is None:
                    raise TableError(f"{zone} never keeps summer time; give its code no zone")
                tables[zone] = t
        write_table(version, tables)
        places = write_standard_time_places(args.zoneinfo)
    except TableError as e:
        print(f"make_dst_table: {e}", file=sys.stderr)
        return 1
    print(f"wrote {TABLE.relative_to(ROOT)} (tzdata {version}) and "
          f"{STANDARD_TIME_PLACES.relative_to(ROOT)} ({places} places)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
