#!/usr/bin/env bash
# Installs what is missing, configures, builds and runs every test, with AddressSanitizer and
# UndefinedBehaviorSanitizer on. Prints the wall time of each step at the end.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${YQ_TEST_BUILD_DIR:-$top/build/test}
jobs=${YQ_JOBS:-$(nproc)}

now() { date +%s%3N; }
secs() { printf '%d.%03d' $(( $1 / 1000 )) $(( $1 % 1000 )); }
t0=$(now)
bash "$top/scripts/setup.sh"
# The build uses precompiled headers: ccache caches those compiles only with this sloppiness.
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
# Paths below the checkout are hashed relative to it and the working folder is left out of the
# hash (the debug line tables would otherwise name it), so a clone in another folder hits the
# same cache entries.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$top}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
# The cheapest check first: a folder that includes a higher one fails before anything is built.
python3 "$top/scripts/check-include-direction.py"
# Every process-wide seam a test installs is installed by the program or listed with its default.
seams=$(python3 "$top/scripts/check-seams.py") || { echo "$seams"; exit 1; }
echo "seams: ${seams##*$'\n'}"
# A build from nothing writes about 16 GB (the sanitizer tree 13, the clang tree 3, not counting
# ccache's own folder); a disk that fills up stops the compiler in the middle of a file with a
# message that names no cause, so say it first.
if [[ ! -f "$build/build.ninja" ]]; then
  free_gb=$(df -Pk "$top" | awk 'NR == 2 { print int($4 / 1048576) }')
  (( free_gb >= 16 )) || echo "warning: ${free_gb} GB free on the checkout's disk; a build from nothing writes about 16 GB"
fi
t1=$(now)
status=0
# Line tables (-g1) are all a sanitizer report needs for file and line; full debug information
# would nearly double the objects the build writes and the linker reads.
configure=(cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1
  -DYQ_SANITIZE=ON -DYQ_WERROR=ON -DYQ_BUILD_BENCHMARKS=OFF)
"${configure[@]}" >/dev/null
t2=$(now)
cmake --build "$build" -j "$jobs"
# A second run on an unchanged checkout builds nothing: configured and built again, the tree has
# no work left. A value that only the second configure knows (a cache setting read before the
# folder that sets it), or a file the build writes after the objects that read it, shows up here
# as the steps this build ran, with ninja's reasons. (The check of the globbed folders runs at
# every build and changes nothing; a dry run cannot tell, as it would re-run CMake.)
"${configure[@]}" >/dev/null
second=$(ninja -C "$build" -d explain 2>&1 || true)
redo=$(grep '^\[' <<<"$second" | grep -v 'Re-checking globbed directories' || true)
if [[ -n "$redo" ]]; then
  echo "the build was not up to date after a second configure; what the second build did, and why:"
  printf '%s\n' "$redo" | head -10
  grep -E '^ninja explain' <<<"$second" | grep -v -e VerifyGlobs -e verify_globs | head -10
  status=1
fi
# The clang check: every product source (the libraries, the program, the tools, the simulators,
# the fuzz targets' replay programs and the benchmarks; the test programs, which gcc builds and
# runs above, are left out) compiled and linked by clang with its warnings as errors, at -O0 with
# no debug information and through ccache, so a warm run costs little. The fuzz targets build with
# clang (scripts/fuzz.sh), and a header that only one compiler takes fails here, not on a
# developer's machine. Then every benchmark program runs once at its smallest size with a short
# minimum time (label "bench", cmake/YqBenchSmoke.py): a benchmark that stops building, aborts or
# throws fails the test command instead of rotting until somebody measures again.
# YQ_CLANG_CHECK=replay builds only the fuzz replay programs (about a fifth of the product), =syntax
# runs clang's front end alone over every product source (parsed, analysed, templates
# instantiated, no code generated; YQ_CLANG_TESTS=1 the tests' sources too: not cached by ccache,
# so every run pays for it in full), =0 skips it and the benchmarks.
clang_check=${YQ_CLANG_CHECK:-1}
if [[ "$clang_check" != 0 ]] && command -v clang++ >/dev/null; then
  clang_build=${YQ_CLANG_BUILD_DIR:-$top/build/clang}
  compile_check=$([[ "$clang_check" == syntax || "$clang_check" == all ]] && echo ON || echo OFF)
  clang_tests=$([[ "$compile_check" == ON && "${YQ_CLANG_TESTS:-0}" == 1 ]] && echo ON || echo OFF)
  CC=clang CXX=clang++ cmake -S "$top" -B "$clang_build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 \
    -DCMAKE_C_FLAGS_DEBUG=-O0 -DYQ_WERROR=ON -DYQ_COMPILE_CHECK=$compile_check -DYQ_TESTS_IN_ALL=$clang_tests \
    -DYQ_BUILD_BENCHMARKS=$([[ "$clang_check" == 1 ]] && echo ON || echo OFF) >/dev/null
  case "$clang_check" in
    replay)
      mapfile -t clang_targets < <(ninja -C "$clang_build" -t targets all | sed -n 's/^\([A-Za-z]*Replay\): .*/\1/p' | sort -u)
      (( ${#clang_targets[@]} > 0 )) || { echo "clang check: no replay program of fuzz/ found"; exit 1; } ;;
    syntax|all) mapfile -t clang_targets < <(ninja -C "$clang_build" -t inputs all | grep '\.o$') ;;
    *) clang_targets=(all) ;;
  esac
  ninja -C "$clang_build" -j "$jobs" "${clang_targets[@]}" >"$clang_build/build.log" 2>&1 ||
    { grep -E "error|FAILED" "$clang_build/build.log" | head -40; echo "clang check failed"; exit 1; }
  echo "clang check: $(grep -c '\.o$' <(ninja -C "$clang_build" -t inputs "${clang_targets[@]}")) sources compile"
fi
t3=$(now)

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:strict_string_checks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$top/scripts/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Mesa's software rasteriser keeps idle threads to the end of each process that draws; LeakSanitizer's
# exit check stops every thread and now and then crashes on them. One thread draws the tests' frames.
export LP_NUM_THREADS=${LP_NUM_THREADS:-0}
# Mesa's shader disk cache writes from a queue thread of its own that is still ending when the
# process exits; LeakSanitizer's thread tracer crashed on it ("Tracer caught signal 11") in about
# a third of the runs of a drawing test, leaving that run's leaks unchecked. Without the cache
# the same test ran 36 times with no crash. The crash itself came from the sanitizer runtime's guess
# at a thread's storage in a loaded module (each thread alive at exit was one more chance of it),
# which every executable of the sanitizer build now turns off (cmake/YqSanitizerDefaults.c,
# tests/sanitizer/README.md); both settings stay, for fewer threads and no cache in the home folder.
export MESA_SHADER_CACHE_DISABLE=${MESA_SHADER_CACHE_DISABLE:-true}
# No test, benchmark or gallery run reaches beyond the machine: the program's network layer
# refuses every name and address outside loopback while this is set (and says so).
export YQ_LOOPBACK_ONLY=${YQ_LOOPBACK_ONLY:-1}
# While their settings are empty (a fresh device root, a factory reset) the update service, the
# Internet probe and the help desk take these instead of the built-in host, which the guard above would refuse and so
# end the program that a test started: a port on loopback where nothing listens.
export YQ_UPDATE_ENDPOINT=${YQ_UPDATE_ENDPOINT:-http://127.0.0.1:9/cgi-bin/wqgnss/cgi}
export YQ_INTERNET_PROBE=${YQ_INTERNET_PROBE:-127.0.0.1:9}
export YQ_HELPDESK_ENDPOINT=${YQ_HELPDESK_ENDPOINT:-http://127.0.0.1:9/cgi-bin/wqgnss/cgi}
# Every test runs once: a test that fails once fails the run. A race shows up as a failure here
# and under scripts/stress-tests.sh, never as a silent pass on a second try.
(cd "$build" && ctest --output-on-failure --timeout 300 -j "$jobs") || status=$?
if [[ "$clang_check" == 1 ]] && command -v clang++ >/dev/null; then
  (cd "$clang_build" && ctest -L bench --output-on-failure --timeout 120 -j "$jobs") || status=$?
fi
# YQ_RELEASE_CHECK=1 also builds the tests optimised as a release is (-O3 -DNDEBUG, no
# sanitizers) in a folder of their own and runs them: what differs between the two builds
# (undefined behaviour, a value left unset, work inside an assert, one name defined twice, a walk
# that outruns the board) fails there. YQ_RELEASE_CHECK=e2e builds and runs only the end-to-end
# label (YQ, the tools and simulators it drives), where timing differs most. Off by default for
# the CI time it costs. Its warnings stop it as they stop the builds above: the reports of gcc's
# -O3 flow analysis that describe no fault are silenced at their lines, each with its reason.
release_check=${YQ_RELEASE_CHECK:-0}
if [[ "$release_check" == 1 || "$release_check" == e2e ]]; then
  release_build=${YQ_RELEASE_BUILD_DIR:-$top/build/release}
  cmake -S "$top" -B "$release_build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O3 -DNDEBUG" \
    -DCMAKE_C_FLAGS_RELEASE="-O3 -DNDEBUG" -DYQ_WERROR=ON -DYQ_BUILD_BENCHMARKS=OFF >/dev/null
  if [[ "$release_check" == e2e ]]; then
    cmake --build "$release_build" -j "$jobs" --target E2eScenarioTests
    (cd "$release_build" && ctest -L e2e --output-on-failure --timeout 300 -j "$jobs") || status=$?
  else
    cmake --build "$release_build" -j "$jobs"
    (cd "$release_build" && ctest --output-on-failure --timeout 300 -j "$jobs") || status=$?
  fi
fi
t4=$(now)

echo "wall time: setup $(secs $((t1 - t0)))s, configure $(secs $((t2 - t1)))s," \
  "build $(secs $((t3 - t2)))s, test $(secs $((t4 - t3)))s, total $(secs $((t4 - t0)))s"
exit $status
