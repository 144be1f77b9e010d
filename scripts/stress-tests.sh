#!/usr/bin/env bash
# Runs a chosen set of tests N times each, in parallel, with every core kept busy by a CPU hog,
# and prints how often each test failed. A test that fails here under load races with something:
# the program, a simulator, another test. Run it on an already built tree (scripts/test.sh builds).
#
#   scripts/stress-tests.sh [-n N] [-j JOBS] [-H HOGS] [-B] [-b BUILD_DIR] [-L LABEL] [-R REGEX] [-E REGEX]
#
# -n rounds: each test runs N times (20), -j parallel tests (nproc/2), -H busy-loop processes besides them
# (nproc/2), -B a real build beside them instead of the loops: the product compiled from nothing
# (no ccache) with nproc jobs, again and again until the rounds end, the load of a developer's
# machine that builds while it tests (memory, disk and scheduler, not only the cores); -L/-R/-E
# select tests as ctest does. The sanitizer environment of scripts/test.sh is used unless the
# caller set its own. Exit code 1 when any run failed.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${YQ_TEST_BUILD_DIR:-$top/build/test}
repeats=20
jobs=$(( $(nproc) / 2 ))
hogs=$(( $(nproc) / 2 ))
select=()
build_load=0
while getopts "n:j:H:Bb:L:R:E:" option; do
  case $option in
    n) repeats=$OPTARG ;;
    j) jobs=$OPTARG ;;
    H) hogs=$OPTARG ;;
    B) build_load=1 ;;
    b) build=$OPTARG ;;
    L) select+=(-L "$OPTARG") ;;
    R) select+=(-R "$OPTARG") ;;
    E) select+=(-E "$OPTARG") ;;
    *) sed -n 2,14p "$0"; exit 2 ;;
  esac
done
(( jobs > 0 )) || jobs=1

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:strict_string_checks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$top/scripts/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LP_NUM_THREADS=${LP_NUM_THREADS:-0}
export MESA_SHADER_CACHE_DISABLE=${MESA_SHADER_CACHE_DISABLE:-true}
export YQ_LOOPBACK_ONLY=${YQ_LOOPBACK_ONLY:-1}
export YQ_UPDATE_ENDPOINT=${YQ_UPDATE_ENDPOINT:-http://127.0.0.1:9/cgi-bin/wqgnss/cgi}
export YQ_INTERNET_PROBE=${YQ_INTERNET_PROBE:-127.0.0.1:9}

hog_pids=()
stop_hogs() { for pid in "${hog_pids[@]}"; do kill -- "$pid" 2>/dev/null || true; done; hog_pids=(); }
trap stop_hogs EXIT
if (( build_load )); then
  load_build=${YQ_STRESS_LOAD_BUILD_DIR:-$top/build/stress-load}
  cmake -S "$top" -B "$load_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DYQ_BUILD_TESTS=OFF \
    -DYQ_BUILD_BENCHMARKS=OFF >/dev/null
  # Its own process group, so that ending it ends the compilers it started too.
  setsid bash -c "while :; do ninja -C '$load_build' clean >/dev/null; CCACHE_DISABLE=1 ninja -C '$load_build' -j $(nproc) >/dev/null 2>&1; done" &
  hog_pids+=(-$!)
  echo "beside a build of the product with $(nproc) jobs (in $load_build)"
else
  for (( i = 0; i < hogs; i++ )); do
    # A shell loop with no system calls: it takes its core until it is ended.
    bash -c 'while :; do :; done' &
    hog_pids+=($!)
  done
fi

log=$(mktemp -t yq-stress-XXXXXX.log)
failures=$(mktemp -t yq-stress-XXXXXX.failed)
started=$(date +%s)
# N rounds of the whole set rather than ctest's --repeat until-fail, which stops a test at its
# first failure: the rounds count every failure of every test. --schedule-random gives each
# round another order of the parallel runs.
for (( round = 1; round <= repeats; round++ )); do
  echo "=== round $round" >>"$log"
  (cd "$build" && ctest "${select[@]}" --schedule-random -j "$jobs" --timeout 600 --output-on-failure) \
    >>"$log" 2>&1 || true
  # ctest ends its output with the failed tests, one "  N - name (Failed)" line each.
  awk -v r="$round" '/^=== round /{cur=$3} cur==r && /^[[:space:]]+[0-9]+ - /{sub(/^[[:space:]]+[0-9]+ - /,""); print}' \
    "$log" >>"$failures"
  echo "round $round/$repeats: $(awk -v r="$round" '/^=== round /{cur=$3} cur==r && /^[[:space:]]+[0-9]+ - /' "$log" | wc -l) failed"
done
stop_hogs
ended=$(date +%s)

tests=$(cd "$build" && ctest "${select[@]}" -N | sed -n 's/^Total Tests: //p')
load=$( (( build_load )) && echo "a build beside" || echo "$hogs hogs")
echo "stress: $repeats rounds of $tests tests, $jobs jobs, $load, $(( ended - started )) s; log $log"
if [[ -s "$failures" ]]; then
  echo "failures per test (of $repeats runs):"
  sort "$failures" | uniq -c | sort -rn
  exit 1
fi
echo "no failure"
