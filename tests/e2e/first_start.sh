#!/usr/bin/env bash
# A new user's first start of the real program under Xvfb, driven by the keyboard:
# the language window comes up, OK chooses French, the splash counts to the dictionary window.
# usage: first_start.sh SONGE WORK_DIR
set -euo pipefail
songe=$1
data=$2
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$data"/Songe.mdb "$data"/Songeeng.mdb "$data"/Songe.txt "$data"/Songeeng.txt "$work"/
cd "$work"

wait_for() {  # wait_for SECONDS FILE
  for _ in $(seq $(( $1 * 10 ))); do [ -s "$2" ] && return 0; sleep 0.1; done
  echo "FAIL: $2 did not appear within $1 s" >&2
  return 1
}

"$songe" & pid=$!
sleep 1
[ ! -e Langue.dat ] || { echo "FAIL: Langue.dat written before the choice" >&2; exit 1; }
# The background, then the language window over it. Deadlines are generous: a busy machine can
# take seconds to start a program.
for _ in $(seq 600); do
  [ "$(xdotool search --onlyvisible --class songe 2>/dev/null | wc -l)" -ge 2 ] && break
  sleep 0.1
done
sleep 0.5
xdotool key Tab space  # from the language box to OK, then press it
wait_for 60 Langue.dat
expected_langue=$(printf 'Fran\xe7ais\r\n' | od -An -tx1)
[ "$(od -An -tx1 < Langue.dat)" = "$expected_langue" ] || { echo "FAIL: Langue.dat holds $(od -An -tx1 < Langue.dat)" >&2; exit 1; }
wait_for 60 Texte.txt
cmp <(cat Songe.txt; printf '\r\n') Texte.txt || { echo "FAIL: Texte.txt is not the French read-me plus CR LF" >&2; exit 1; }
kill -0 "$pid" || { echo "FAIL: the program ended" >&2; exit 1; }
echo "1 passed, 0 failed"
