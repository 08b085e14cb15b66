#!/usr/bin/env bash
# For maintainers: tries the README's two commands as a new user would, on
# a minimal Debian 12 (bookworm) root with nothing but the sources (no make,
# no compiler, no git), then the benchmarks. Needs root, debootstrap and a network; takes some
# minutes. Not run by CI.
#
#   sudo tools/check-bare-debian.sh [MIRROR]
set -euo pipefail

mirror=${1:-http://deb.debian.org/debian}
here=$(cd "$(dirname "$0")/.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo "run as root (debootstrap and chroot need it)" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "debootstrap is missing: apt-get install debootstrap" >&2; exit 1; }

root=$(mktemp -d "${TMPDIR:-/tmp}/korvalde-bare-XXXXXX")
mounted=()
cleanup() {
  for m in "${mounted[@]}"; do umount -l "$m" 2>/dev/null || true; done
  rm -rf "$root"
}
trap cleanup EXIT

echo "== debootstrap bookworm into $root"
debootstrap --variant=minbase bookworm "$root" "$mirror" >/dev/null
for fs in proc sys dev; do
  mount --bind "/$fs" "$root/$fs"
  mounted+=("$root/$fs")
done
cp /etc/resolv.conf "$root/etc/resolv.conf"

echo "== copy the working tree without git and build folders"
mkdir -p "$root/src/korvalde"
excludes=(--exclude=./.git)
for d in "$here"/build "$here"/build-*; do
  [ -d "$d" ] && excludes+=("--exclude=./$(basename "$d")")
done
(cd "$here" && tar "${excludes[@]}" -cf - .) | tar -xf - -C "$root/src/korvalde"

in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin "$@"; }

echo "== the test command"
start=$(date +%s)
in_root sh -c 'cd /src/korvalde && sh build-and-test.sh'
echo "the test command took $(( $(date +%s) - start )) s"

echo "== the run command (offscreen, a few seconds once it runs)"
in_root sh -c 'cd /src/korvalde && QT_QPA_PLATFORM=offscreen sh build-and-run.sh' &
run=$!
program="$root/src/korvalde/build/qt/korvalde"
for _ in $(seq 1 1200); do
  if pgrep -f "^./build/qt/korvalde" >/dev/null; then break; fi
  if ! kill -0 "$run" 2>/dev/null; then
    echo "the run command ended before the program ran" >&2
    exit 1
  fi
  sleep 1
done
[ -x "$program" ] || { echo "the program was not built" >&2; exit 1; }
sleep 5
if ! pgrep -f "^./build/qt/korvalde" >/dev/null; then
  echo "the program ended by itself within 5 seconds" >&2
  exit 1
fi
pkill -f "^./build/qt/korvalde"
wait "$run" || true

echo "== the benchmarks"
start=$(date +%s)
in_root sh -c 'cd /src/korvalde && QT_QPA_PLATFORM=offscreen make bench'
echo "make bench took $(( $(date +%s) - start )) s"
echo "== both README commands and the benchmarks work on a bare Debian 12"
