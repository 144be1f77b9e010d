#!/usr/bin/env bash
# Builds the program and runs it on the simulated GNSS board:
#
#   bash scripts/run.sh [--exit-after SECONDS] [YQ arguments]
#
# Installs what is missing, builds YQ and the board simulator (Release with debug info, in
# build/run), makes a device root (build/run/device unless YQ_DEVICE_ROOT is set), starts
# gnss-board-sim on "sharedmem:GTA1", "GTA2" and "GTA3" there (the command, raw-data and
# corrections ports; the last is the board's serial port A, where the built-in board takes every
# correction source; the board's own TCP client port has no channel), then YQ with the other arguments
# (YQ reads none); with --exit-after the script ends YQ by SIGTERM after that many seconds, which YQ
# takes as its exit command. The simulator is stopped by its process id when YQ ends, and YQ's exit
# code is the script's.
# YQ opens an X11 window when DISPLAY is set and draws headless otherwise (YQ_HEADLESS=1 forces
# headless). The trace is <device root>/Mounted Volume/YQ Data/YQ_TRACE.txt, the board's
# transcript <device root>/board-transcript.txt.
set -euo pipefail
exit_after=
args=()
while (($#)); do
  case $1 in
    --exit-after)
      [[ $# -ge 2 && $2 =~ ^[0-9]+([.][0-9]+)?$ ]] || { echo "usage: run.sh [--exit-after SECONDS] [YQ arguments]" >&2; exit 2; }
      exit_after=$2
      shift 2
      ;;
    *)
      args+=("$1")
      shift
      ;;
  esac
done
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${YQ_RUN_BUILD_DIR:-$top/build/run}
jobs=${YQ_JOBS:-$(nproc)}

bash "$top/scripts/setup.sh"
# The build uses precompiled headers: ccache caches those compiles only with this sloppiness.
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DYQ_BUILD_TESTS=OFF \
  -DYQ_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target YQ gnss-board-sim

export YQ_DEVICE_ROOT=${YQ_DEVICE_ROOT:-$build/device}
mkdir -p "$YQ_DEVICE_ROOT/run"
program=$(find "$build/install/program" -maxdepth 1 -name YQ -type f | head -n 1)
simulator="$build/tools/GnssBoardSim/gnss-board-sim"

"$simulator" --scenario "$top/tools/GnssBoardSim/scenarios/stakeout-walk.txt" \
  --sharedmem GTA1=/dev/ser/b --sharedmem GTA2=/dev/ser/c --sharedmem GTA3=/dev/ser/a --port /dev/tcpcl/a \
  --transcript "$YQ_DEVICE_ROOT/board-transcript.txt" >"$YQ_DEVICE_ROOT/board.txt" 2>&1 &
board=$!
stop_board() {
  if kill -0 "$board" 2>/dev/null; then
    kill "$board" 2>/dev/null || true
    wait "$board" 2>/dev/null || true
  fi
}
trap stop_board EXIT
# The board is there once it has made its three channels.
for _ in $(seq 1 100); do
  [[ -S "$YQ_DEVICE_ROOT/run/GTA1" && -S "$YQ_DEVICE_ROOT/run/GTA2" && -S "$YQ_DEVICE_ROOT/run/GTA3" ]] && break
  kill -0 "$board" 2>/dev/null || { cat "$YQ_DEVICE_ROOT/board.txt"; echo "the board simulator did not start"; exit 1; }
  sleep 0.1
done

status=0
if [[ -n $exit_after ]]; then
  # --foreground keeps YQ in the terminal's process group, so Ctrl+C still reaches it.
  timeout --foreground --preserve-status -s TERM "$exit_after" "$program" "${args[@]}" || status=$?
else
  "$program" "${args[@]}" || status=$?
fi
stop_board
trace="$YQ_DEVICE_ROOT/Mounted Volume/YQ Data/YQ_TRACE.txt"
if [[ -f "$trace" ]]; then
  echo "YQ ended with $status; trace: $trace"
else
  echo "YQ ended with $status; no trace written (YQ_TRACE_FILE=1, or \"Output To File\" on the Log Manager, writes one)"
fi
exit $status
