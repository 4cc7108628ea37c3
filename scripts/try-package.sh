#!/usr/bin/env bash
# Tries the package for real on this machine (as root): installs it with apt-get, starts it the
# way the menu entry does as a new user with a fresh home under Xvfb, takes a screenshot, then
# purges it and checks that nothing of it is left but that user's working folder. The user
# goes at the end, so the machine is as before.
# usage: scripts/try-package.sh build-package/songe_*.deb [SCREENSHOT.png]
set -euo pipefail
deb=$(realpath "$1"); shot=$(realpath -m "${2:-/tmp/songe-package.png}")
user=songe-try-$$
fail() { echo "FAIL: $*" >&2; exit 1; }

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null || fail "apt-get install $deb"
files=$(dpkg -L songe | while read -r f; do [ -f "$f" ] && echo "$f"; done)
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/songe.desktop)
useradd --create-home "$user"
remove_user() {  # its session may take a moment to end
  pkill -KILL -u "$user" 2>/dev/null || true
  for _ in $(seq 20); do userdel --remove "$user" 2>/dev/null && return 0; sleep 0.5; done
  echo "warning: could not remove the user $user" >&2
}
trap remove_user EXIT
home=$(getent passwd "$user" | cut -d: -f6)

# The menu entry's command, in the new user's session (no language chosen yet: first start).
session=$(mktemp); chmod 755 "$session"
cat >"$session" <<SESSION
#!/bin/sh
$exec_line & pid=\$!
sleep 6
import -window root "$home/first-start.png"
kill -0 \$pid && kill \$pid
SESSION
su - "$user" -c "env -u QT_QPA_PLATFORM xvfb-run -a -s '-screen 0 1024x768x24' $session" \
  || { rm -f "$session"; fail "starting $exec_line as $user"; }
rm -f "$session"
mv "$home/first-start.png" "$shot"
[ -f "$home/.local/share/songe/Songe.mdb" ] || fail "the launcher did not fill $home/.local/share/songe"

DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq songe >/dev/null || fail "apt-get purge songe"
left=$(for f in $files; do [ -e "$f" ] && echo "$f"; done; true)
[ -z "$left" ] || fail "left after purge: $left"
[ ! -e /usr/share/songe ] || fail "/usr/share/songe is left"
[ -d "$home/.local/share/songe" ] || fail "the user's working folder went with the package"
echo "installed, started as $user (screenshot $shot), purged: nothing left but $home/.local/share/songe"
