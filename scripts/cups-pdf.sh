#!/usr/bin/env bash
# Makes a PDF queue the system's default printer, so that printing can be tested for real, and
# adds a second queue, SongeRefuse, that refuses every job (never the default: a test makes it
# its own default through LPDEST).
# Starts CUPS without systemd when it is not running; quick and harmless when all is in place.
set -euo pipefail

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
queue=PDF

running() { lpstat -r 2>/dev/null | grep -qx "scheduler is running"; }

if ! running; then
  $sudo /usr/sbin/cupsd
  for _ in $(seq 100); do
    running && break
    sleep 0.1
  done
  running || { echo "error: cupsd did not start" >&2; exit 1; }
fi

if ! lpstat -v "$queue" 2>/dev/null | grep -q "cups-pdf:/"; then
  # "Printer drivers are deprecated" is expected here.
  $sudo lpadmin -p "$queue" -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null
fi
# Without the cairo renderer the PDF carries Type 3 fonts that pdftotext cannot read.
if ! lpoptions -p "$queue" 2>/dev/null | grep -q "pdftops-renderer=pdftocairo"; then
  $sudo lpadmin -p "$queue" -o pdftops-renderer-default=pdftocairo
fi
$sudo cupsenable "$queue"
$sudo cupsaccept "$queue"
[ "$(lpstat -d 2>/dev/null)" = "system default destination: $queue" ] || $sudo lpadmin -d "$queue"

refusing=SongeRefuse
if ! lpstat -v "$refusing" >/dev/null 2>&1; then
  $sudo lpadmin -p "$refusing" -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null
fi
$sudo cupsreject -r "test queue: refuses every job" "$refusing"
