#!/usr/bin/env bash
# Installs what is missing, builds, and starts Songe in its working folder build/work.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/prepare.sh
install_missing $PACKAGES_BUILD $PACKAGES_RUN
build_songe
cd build/work
exec ../songe
