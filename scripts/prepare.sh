# Shared by run.sh and test.sh: install what is missing, then configure and build.
# Sourced; every step stops the caller at its first failure with a message saying what failed.

PACKAGES_BUILD="cmake ninja-build g++ pkg-config libgtest-dev libsqlite3-dev libcups2-dev qt6-base-dev qt6-svg-dev libbenchmark-dev"
PACKAGES_RUN="fonts-liberation fonts-comic-neue"
PACKAGES_TEST="xvfb xauth xdotool cups cups-client printer-driver-cups-pdf poppler-utils imagemagick appstream dbus at-spi2-core python3-pyatspi"
PACKAGES_BENCH="sqlite3"
PACKAGES_PACKAGE="dpkg-dev file lintian"

die() {
  echo "error: $*" >&2
  exit 1
}

# Installs the Debian packages of the list that are missing; does nothing when none is.
install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq || die "apt-get update failed"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" \
    || die "installing ${missing[*]} failed"
}

# Configures and builds into build/; the working folder build/work holds the program's data.
build_songe() {
  mkdir -p build
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >build/cmake.log 2>&1 \
    || { cat build/cmake.log >&2; die "configuring with cmake failed (build/cmake.log)"; }
  cmake --build build -j "$(nproc)" || die "the build failed"
}
