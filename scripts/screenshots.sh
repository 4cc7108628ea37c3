#!/usr/bin/env bash
# Screenshots of the real program under Xvfb at one scale factor: a new user's first start
# (language window over the background), the dictionary window showing a word, and the
# language window opened from the toolbar.
# usage: scripts/screenshots.sh SONGE DATA_DIR OUT_DIR [SCALE]   (SCALE: 1, 1.5 or 2)
set -euo pipefail
songe=$(realpath "$1"); data=$(realpath "$2"); out=$(realpath -m "$3"); scale=${4:-1}
mkdir -p "$out"
width=$(awk "BEGIN { print int(1024 * $scale) }"); height=$(awk "BEGIN { print int(768 * $scale) }")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$data"/Songe.mdb "$data"/Songeeng.mdb "$data"/Songe.txt "$data"/Songeeng.txt "$data"/*.html "$work"/
cd "$work"
xvfb-run -a -s "-screen 0 ${width}x${height}x24" env -u QT_QPA_PLATFORM QT_SCALE_FACTOR="$scale" \
  bash -c '
    set -e
    "$0" & pid=$!
    trap "kill $pid 2>/dev/null || true" EXIT
    sleep 4
    import -window root "$1/first-start-$2.png"
    xdotool key ctrl+a; xdotool type --delay 40 English; xdotool key Tab space
    for _ in $(seq 200); do [ -s Texte.txt ] && break; sleep 0.1; done
    sleep 2
    xdotool key ctrl+f; sleep 0.5; xdotool type --delay 40 oak; xdotool key Return; sleep 1.5
    import -window root "$1/dictionary-$2.png"
    xdotool key ctrl+shift+l; sleep 2
    import -window root "$1/language-$2.png"
  ' "$songe" "$out" "$scale"
ls "$out"
