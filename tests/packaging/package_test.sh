#!/usr/bin/env bash
# `cpack -G DEB` into a temporary folder: the package's contents and its
# dependencies (each one satisfied on this machine, read from its dpkg
# database, never changed); the program run from the package unpacked into a
# temporary root; the package installed into and removed from a second,
# empty temporary root with its own dpkg database; lintian without errors.
#   bash package_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/kal_package_XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" > "$work/cpack.log" 2>&1) || fail "cpack: $(cat "$work/cpack.log")"
deb=$(ls "$work"/out/kalendrion_*_*.deb)
[ "$(dpkg-deb -f "$deb" Package)" = kalendrion ] || fail "the package's name"
version=$(dpkg-deb -f "$deb" Version)
[ "Kalendrion v$version" = "$("$build/kalendrion" --version)" ] || fail "version $version is not the program's"

# Contents: the layout under /usr, owned by root, no maintainer scripts.
dpkg-deb -c "$deb" > "$work/contents"
grep -q ' ./usr/bin/kalendrion -> ../lib/kalendrion/kalendrion$' "$work/contents" || fail "no link in /usr/bin"
for file in usr/lib/kalendrion/kalendrion usr/lib/kalendrion/ORBIT_FP.so usr/lib/kalendrion/ORBIT_SW.so \
            usr/share/applications/kalendrion.desktop usr/share/metainfo/org.kalendrion.kalendrion.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/kalendrion.svg usr/share/icons/hicolor/48x48/apps/kalendrion.png \
            usr/share/man/man1/kalendrion.1.gz usr/share/doc/kalendrion/copyright usr/share/doc/kalendrion/changelog.gz; do
  grep -q " ./$file\$" "$work/contents" || fail "the package lacks /$file"
done
if grep -v ' root/root ' "$work/contents"; then fail "files above are not root's"; fi
if grep -v -e ' \./usr/' -e ' \./$' "$work/contents"; then fail "files above lie outside /usr"; fi
dpkg-deb -e "$deb" "$work/control"
for script in preinst postinst prerm postrm; do
  [ ! -e "$work/control/$script" ] || fail "the package has a $script script"
done

# Dependencies: the libraries found by dpkg-shlibdeps, the fonts, and the
# chime's back end recommended.
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 libqt6core6 libical3 libcanberra0 libstdc++6 libc6 fonts-liberation; do
  [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] || fail "Depends lacks $package: $depends"
done
[[ "$(dpkg-deb -f "$deb" Recommends)" == *libcanberra-pulse* ]] || fail "libcanberra-pulse is not recommended"
IFS=',' read -ra groups <<< "$depends"
for group in "${groups[@]}"; do
  satisfied=no
  IFS='|' read -ra choices <<< "$group"
  for choice in "${choices[@]}"; do
    read -r name relation wanted <<< "$(echo "$choice" | tr -d '()')"
    installed=$(dpkg-query -W -f='${Status} ${Version}' "$name" 2> /dev/null || true)
    [[ "$installed" == "install ok installed "* ]] || continue
    if [ -z "${relation:-}" ] || dpkg --compare-versions "${installed##* }" "$relation" "$wanted"; then
      satisfied=yes
    fi
  done
  [ "$satisfied" = yes ] || fail "this machine does not satisfy the dependency $group"
done

# Unpacked into a root of its own, the program runs from there.
dpkg-deb -x "$deb" "$work/root"
"$work/root/usr/bin/kalendrion" --home "$work/home" --orbit sw ical --year 2027 > "$work/london.ics" 2> "$work/err" ||
  fail "the unpacked program: $(cat "$work/err")"
[ ! -s "$work/err" ] || fail "the unpacked program said: $(cat "$work/err")"
grep -q '^BEGIN:VTIMEZONE' "$work/london.ics" || fail "the unpacked program wrote no calendar"

# Installed into and purged from an empty root with its own dpkg database;
# the dependencies are not in that root, so they are not asked for there.
target=$work/target
mkdir -p "$target/var/lib/dpkg/info" "$target/var/lib/dpkg/updates" "$target/var/lib/dpkg/triggers"
touch "$target/var/lib/dpkg/status" "$target/var/lib/dpkg/available"
dpkg=(env PATH="$PATH:/usr/sbin:/sbin" dpkg --root="$target" --force-not-root --force-depends --log=/dev/null)
"${dpkg[@]}" -i "$deb" > "$work/dpkg.log" 2>&1 || fail "dpkg -i: $(cat "$work/dpkg.log")"
[ "$(dpkg-query --admindir="$target/var/lib/dpkg" -W -f='${Status}' kalendrion)" = "install ok installed" ] ||
  fail "not installed in the root"
"$target/usr/bin/kalendrion" --version > /dev/null || fail "the installed program does not run"
"${dpkg[@]}" --purge kalendrion > "$work/dpkg.log" 2>&1 || fail "dpkg --purge: $(cat "$work/dpkg.log")"
left=$(cd "$target" && find . -mindepth 1 -not -path './var' -not -path './var/*')
[ -z "$left" ] || fail "left behind after the purge: $left"

# lintian: no errors (it warns of its root privileges when run as root).
lintian --fail-on error --tag-display-limit 0 "$deb" > "$work/lintian" 2>&1 || fail "lintian: $(cat "$work/lintian")"
echo "packaged, installed and removed: $(basename "$deb")"
