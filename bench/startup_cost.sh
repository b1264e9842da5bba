#!/usr/bin/env bash
# Start-up to the consent screen, headless, on a fresh data folder: the program's wall time from
# exec until it has shown the consent window and quit. The virtual clock makes the start-up's
# pauses free, so they are excluded; the figure is an upper bound (it holds the exit too). The
# median of RUNS runs is reported beside its goal of 50 ms, with the peak resident memory of a
# game that then plays ten minutes of the tower (goal 150 MB).
# Usage: bench/startup_cost.sh [RUNS]   (builds the game when there is none)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=${VG_GAME:-$root/build/vellumgard}
[ -x "$game" ] || cmake --build "$root/build" --target vellumgard
runs=${1:-7}
tmp=$(mktemp -d "${TMPDIR:-/tmp}/vg-startup-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
printf 'wait 1.5\nexpect-active Canvas/PrivacyView/Window true\nquit\n' > "$tmp/consent.txt"
{
  printf 'wait 1.5\nclick Canvas/PrivacyView/Window/ButtonPlay2\nwait 4\nscene Main\n'
  for i in $(seq 120); do printf 'tap 0\nwait 5\n'; done
  printf 'quit\n'
} > "$tmp/play.txt"
ms=()
for i in $(seq "$runs"); do
  rm -rf "$tmp/d"
  s=$(date +%s%N)
  "$game" --headless --data-dir "$tmp/d" --resources "$root/resources" --script "$tmp/consent.txt" >/dev/null
  e=$(date +%s%N)
  ms+=("$(( (e - s) / 1000 ))")
done
median=$(printf '%s\n' "${ms[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
awk -v us="$median" 'BEGIN { printf "start-up to consent: %.1f ms (median of runs), ratio %.2f of the 50 ms goal\n", us/1000, us/1000/50 }'
rm -rf "$tmp/d"
/usr/bin/time -f '%M' -o "$tmp/rss" "$game" --headless --data-dir "$tmp/d" --resources "$root/resources" --script "$tmp/play.txt" >/dev/null
awk '{ printf "resident memory, ten minutes played: peak %.1f MB, ratio %.2f of the 150 MB goal\n", $1/1024, $1/1024/150 }' "$tmp/rss"
