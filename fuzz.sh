#!/usr/bin/env bash
# The standing guards, kept out of ./test.sh as they take minutes: the fuzz targets (clang with
# libFuzzer), the whole test suite under AddressSanitizer and UBSan, and the soak of the
# dictionary window. Each has its own build folder; the first failure stops the script.
#
#   ./fuzz.sh                     all three
#   ./fuzz.sh fuzz | asan | soak  one of them
#
#   FUZZ_SECONDS   time per fuzz target (60)
#   SOAK_COMMANDS  commands of the soak (10000)
#   SOAK_SEED      the soak's seed (random; printed, so that a failure replays)
set -euo pipefail
cd "$(dirname "$0")"
source scripts/prepare.sh

PACKAGES_FUZZ="clang libclang-rt-14-dev"
FUZZ_SECONDS="${FUZZ_SECONDS:-60}"
SOAK_COMMANDS="${SOAK_COMMANDS:-10000}"
FUZZ_TARGETS="text source print store window"
SANITIZE="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0"

configure() {  # folder, cmake arguments...
  local dir="$1"
  shift
  mkdir -p "$dir"
  local launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >"$dir/cmake.log" 2>&1 \
    || { cat "$dir/cmake.log" >&2; die "configuring $dir failed ($dir/cmake.log)"; }
}

# Each target runs alone for FUZZ_SECONDS from its corpus (kept between runs, seeded from
# tests/fuzz/seeds); libFuzzer stops at the first crash, leak, timeout or sanitizer report.
# The corpus is named relative to build-fuzz, as a user would name it; crash files absolutely,
# as a target may be in its scratch folder when it crashes.
run_fuzz() {
  install_missing $PACKAGES_BUILD $PACKAGES_FUZZ
  CC=clang CXX=clang++ configure build-fuzz -DSONGE_FUZZ=ON
  local targets=()
  for t in $FUZZ_TARGETS; do targets+=("songe_fuzz_$t"); done
  cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]}" || die "building the fuzz targets failed"
  mkdir -p build-fuzz/logs build-fuzz/artifacts
  for t in $FUZZ_TARGETS; do
    mkdir -p "build-fuzz/corpus/$t"
    [ -d "tests/fuzz/seeds/$t" ] && cp -n "tests/fuzz/seeds/$t"/* "build-fuzz/corpus/$t/"
    echo "== fuzz $t for ${FUZZ_SECONDS} s"
    (cd build-fuzz && "./tests/fuzz/songe_fuzz_$t" "corpus/$t" -max_total_time="$FUZZ_SECONDS" -timeout=20 \
      -rss_limit_mb=2048 -max_len=4096 -print_final_stats=1 -artifact_prefix="$PWD/artifacts/$t-") \
      >"build-fuzz/logs/$t.log" 2>&1 \
      || { tail -n 40 "build-fuzz/logs/$t.log" >&2; die "fuzz target $t failed (build-fuzz/logs/$t.log)"; }
    grep -E '^(stat::number_of_executed_units|stat::average_exec_per_sec|stat::new_units_added)' \
      "build-fuzz/logs/$t.log" | sed 's/^/   /'
    echo "   corpus: $(ls "build-fuzz/corpus/$t" | wc -l) inputs"
  done
}

# The whole suite, end-to-end tests included, built with both sanitizers.
run_asan() {
  install_missing $PACKAGES_BUILD $PACKAGES_RUN $PACKAGES_TEST
  configure build-asan -DCMAKE_CXX_FLAGS="$SANITIZE" -DCMAKE_EXE_LINKER_FLAGS="$SANITIZE"
  cmake --build build-asan -j "$(nproc)" || die "the sanitizer build failed"
  scripts/cups-pdf.sh || die "setting up the PDF printer (CUPS) failed"
  (cd build-asan && ctest --output-on-failure -j 2) || die "some tests failed under the sanitizers (see above)"
}

# In the ordinary build: the sanitizers' quarantine would hide a leak in the memory figures.
run_soak() {
  install_missing $PACKAGES_BUILD $PACKAGES_RUN
  build_songe
  local seed=()
  [ -n "${SOAK_SEED:-}" ] && seed=(--seed "$SOAK_SEED")
  build/tests/soak/songe_soak --commands "$SOAK_COMMANDS" "${seed[@]}" || die "the soak failed (see above)"
}

case "${1:-all}" in
  fuzz) run_fuzz ;;
  asan) run_asan ;;
  soak) run_soak ;;
  all) run_fuzz; run_asan; run_soak ;;
  *) die "usage: ./fuzz.sh [fuzz|asan|soak]" ;;
esac
echo "fuzz.sh: all guards passed"
