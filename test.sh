#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through ctest.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/prepare.sh
install_missing $PACKAGES_BUILD $PACKAGES_RUN $PACKAGES_TEST
build_songe
scripts/cups-pdf.sh || die "setting up the PDF printer (CUPS) failed"
cd build
ctest --output-on-failure -j 2 || die "some tests failed (see above)"
