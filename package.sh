#!/usr/bin/env bash
# Builds the Debian package songe_<version>_<arch>.deb in build-package/ with CPack, then checks
# it with lintian (no error allowed). Tests are left out of this build.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/prepare.sh
install_missing $PACKAGES_BUILD $PACKAGES_RUN $PACKAGES_PACKAGE
mkdir -p build-package
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr -DSONGE_TESTS=OFF \
  >build-package/cmake.log 2>&1 \
  || { cat build-package/cmake.log >&2; die "configuring the package build failed (build-package/cmake.log)"; }
cmake --build build-package -j "$(nproc)" || die "the package build failed"
(cd build-package && cpack) || die "cpack could not make the package"
deb=$(ls build-package/songe_*.deb)
# Lintian is not run as root by default; its findings are read, errors stop the script.
lintian --allow-root --fail-on error "$deb" || die "lintian found errors in $deb"
echo "Package: $deb"
