#!/usr/bin/env bash
# `cmake --install` into a temporary prefix: the layout; the installed
# program run through its link, without a display and on the offscreen
# platform, saying nothing on standard error; the desktop entry and the
# AppStream metadata as their validators read them; the manual page.
#   bash install_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/kal_install_XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" > "$work/install.log"

# Every file in its place, and nothing else.
(cd "$prefix" && find . -type f -o -type l | sort) > "$work/files"
sizes="16 22 24 32 48 64 128 256"
{
  echo ./bin/kalendrion
  echo ./lib/kalendrion/ORBIT_FP.so
  echo ./lib/kalendrion/ORBIT_SW.so
  echo ./lib/kalendrion/kalendrion
  echo ./share/applications/kalendrion.desktop
  echo ./share/doc/kalendrion/README.md
  echo ./share/doc/kalendrion/changelog.gz
  echo ./share/doc/kalendrion/copyright
  for s in $sizes; do echo "./share/icons/hicolor/${s}x${s}/apps/kalendrion.png"; done
  echo ./share/icons/hicolor/scalable/apps/kalendrion.svg
  echo ./share/man/man1/kalendrion.1.gz
  echo ./share/metainfo/org.kalendrion.kalendrion.metainfo.xml
} | LC_ALL=C sort > "$work/expected"
LC_ALL=C sort -o "$work/files" "$work/files"
diff -u "$work/expected" "$work/files" || fail "the installed files differ from the layout"
[ "$(readlink "$prefix/bin/kalendrion")" = ../lib/kalendrion/kalendrion ] || fail "bin/kalendrion is no relative link"
[ -x "$prefix/lib/kalendrion/kalendrion" ] || fail "the program is not executable"

# Through the link, and through a link to the link elsewhere: the program
# finds its library builds beside the file it really is.
ln -s "$prefix/bin/kalendrion" "$work/kalendrion"
for program in "$prefix/bin/kalendrion" "$work/kalendrion"; do
  for orbit in fp sw; do
    "$program" --home "$work/home" --orbit "$orbit" astro --date 2027-06-21 > "$work/astro" 2> "$work/err" ||
      fail "$program --orbit $orbit astro: $(cat "$work/err")"
    [ ! -s "$work/err" ] || fail "astro said on standard error: $(cat "$work/err")"
    [ "$(wc -l < "$work/astro")" -eq 18 ] || fail "astro printed $(wc -l < "$work/astro") lines"
  done
done
"$prefix/bin/kalendrion" --version | grep -qx "Kalendrion v4.03" || fail "--version"
"$prefix/bin/kalendrion" --home "$work/home" ical --year 2027 --out "$work/london.ics" > /dev/null 2> "$work/err"
[ ! -s "$work/err" ] || fail "ical said on standard error: $(cat "$work/err")"
[ "$(grep -c '^BEGIN:VEVENT' "$work/london.ics")" -eq 77 ] || fail "the calendar of 2027 lacks events"

# The window on the offscreen platform: it opens, ends at SIGTERM with
# exit code 0, and standard error holds the program's own trace lines only.
mkdir -m 700 "$work/run"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/run" KALENDRION_TRACE=1 KALENDRION_INSTANCE_KEY="install-$$" \
  "$prefix/bin/kalendrion" --home "$work/window" 2> "$work/window.err" &
pid=$!
for _ in $(seq 1 200); do
  grep -q "window shown" "$work/window.err" && break
  kill -0 "$pid" 2> /dev/null || break
  sleep 0.1
done
grep -q "window shown" "$work/window.err" || { kill "$pid" 2> /dev/null || true; fail "no window: $(cat "$work/window.err")"; }
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the window ended with $status"
if grep -v '^kalendrion: ' "$work/window.err"; then fail "the lines above are not the program's"; fi

# The desktop's view of it.
desktop-file-validate "$prefix/share/applications/kalendrion.desktop" > "$work/validate" 2>&1 ||
  fail "desktop-file-validate: $(cat "$work/validate")"
[ ! -s "$work/validate" ] || fail "desktop-file-validate: $(cat "$work/validate")"
appstreamcli validate --no-net --strict "$prefix/share/metainfo/org.kalendrion.kalendrion.metainfo.xml" \
  > "$work/validate" 2>&1 || fail "appstreamcli validate: $(cat "$work/validate")"

# The manual page: no warning from the formatter, and every command in it.
zcat "$prefix/share/man/man1/kalendrion.1.gz" > "$work/kalendrion.1"
groff -man -ww -z "$work/kalendrion.1" 2> "$work/groff" || fail "groff failed"
[ ! -s "$work/groff" ] || fail "groff: $(cat "$work/groff")"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$work/kalendrion.1" 2> "$work/man" > "$work/manual"
[ ! -s "$work/man" ] || fail "man: $(cat "$work/man")"
for command in report astro events stats export ical; do
  grep -q "^       $command" "$work/manual" || fail "the manual page tells nothing of $command"
done
echo "installed and run from $prefix"
