#!/usr/bin/env bash
# Builds the program and runs it on the simulated GNSS board:
#
#   bash scripts/run.sh [--exit-after SECONDS] [YQ arguments]
#
# Installs what is missing, builds YQ and the board simulator (Release with debug info, in
# build/run), makes a device root (build/run/device unless YQ_DEVICE_ROOT is set), starts
# gnss-board-sim on "sharedmem:GTA1", "GTA2" and "GTA3" there (the command, raw-data and
# corrections ports; the last is the board's serial port A, where the built-in board takes every
# correction source; the board's own TCP client port has no channel) and comboard-sim, the
# communication board, on the program's board port "COM2" (through YQ_PORT_MAP, unless that already
# maps COM2), then YQ with the other arguments
# (YQ reads none); with --exit-after the script ends YQ by SIGTERM after that many seconds, which YQ
# takes as its exit command. The simulators are stopped by their process ids when YQ ends, and YQ's exit
# code is the script's.
# YQ opens an X11 window when DISPLAY is set and draws headless otherwise (YQ_HEADLESS=1 forces
# headless). The trace is <device root>/Mounted Volume/YQ Data/YQ_TRACE.txt, the board's
# transcript <device root>/board-transcript.txt, the communication board's comboard-transcript.txt.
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
cmake --build "$build" -j "$jobs" --target YQ gnss-board-sim comboard-sim

export YQ_DEVICE_ROOT=${YQ_DEVICE_ROOT:-$build/device}
mkdir -p "$YQ_DEVICE_ROOT/run"
program=$(find "$build/install/program" -maxdepth 1 -name YQ -type f | head -n 1)
simulator="$build/tools/GnssBoardSim/gnss-board-sim"

"$simulator" --scenario "$top/tools/GnssBoardSim/scenarios/stakeout-walk.txt" \
  --sharedmem GTA1=/dev/ser/b --sharedmem GTA2=/dev/ser/c --sharedmem GTA3=/dev/ser/a --port /dev/tcpcl/a \
  --transcript "$YQ_DEVICE_ROOT/board-transcript.txt" >"$YQ_DEVICE_ROOT/board.txt" 2>&1 &
board=$!
comm_board=
stop_board() {
  for pid in "$board" $comm_board; do
    if kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    fi
  done
}
trap stop_board EXIT
# The board is there once it has made its three channels.
for _ in $(seq 1 100); do
  [[ -S "$YQ_DEVICE_ROOT/run/GTA1" && -S "$YQ_DEVICE_ROOT/run/GTA2" && -S "$YQ_DEVICE_ROOT/run/GTA3" ]] && break
  kill -0 "$board" 2>/dev/null || { cat "$YQ_DEVICE_ROOT/board.txt"; echo "the board simulator did not start"; exit 1; }
  sleep 0.1
done
# The communication board: without one on "COM2" the program seeks it through its whole rate
# detection on each of its first connects. Its clock runs high from the start, as the walks'
# board does. It names its pseudo-terminal on its first line.
if [[ ! ";${YQ_PORT_MAP:-}" =~ \;[[:space:]]*[Cc][Oo][Mm]2[[:space:]]*[:=] ]]; then
  echo "clock high" >"$YQ_DEVICE_ROOT/comboard-scenario.txt"
  "$build/tools/ComBoardSim/comboard-sim" --scenario "$YQ_DEVICE_ROOT/comboard-scenario.txt" \
    --transcript "$YQ_DEVICE_ROOT/comboard-transcript.txt" >"$YQ_DEVICE_ROOT/comboard.txt" 2>&1 &
  comm_board=$!
  for _ in $(seq 1 100); do
    terminal=$(sed -n 's/^board: //p' "$YQ_DEVICE_ROOT/comboard.txt")
    [[ -n $terminal ]] && break
    kill -0 "$comm_board" 2>/dev/null || { cat "$YQ_DEVICE_ROOT/comboard.txt"; echo "the communication board simulator did not start"; exit 1; }
    sleep 0.1
  done
  [[ -n $terminal ]] || { echo "the communication board simulator named no terminal"; exit 1; }
  export YQ_PORT_MAP="COM2=$terminal${YQ_PORT_MAP:+;$YQ_PORT_MAP}"
fi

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
