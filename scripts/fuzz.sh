#!/usr/bin/env bash
# Runs one libFuzzer target for a while:  scripts/fuzz.sh TARGET SECONDS
# Builds the fuzz targets with clang in build/fuzz (ASan + UBSan), keeps the corpus in
# build/fuzz/corpus/TARGET and writes findings there too. A slow input (over 100 ms) or one that
# needs more than 512 MB is a finding as much as a crash is.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
target=${1:?usage: scripts/fuzz.sh TARGET SECONDS}
seconds=${2:?usage: scripts/fuzz.sh TARGET SECONDS}
build=${YQ_FUZZ_BUILD_DIR:-$top/build/fuzz}
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DYQ_FUZZ=ON \
  -DYQ_SANITIZE=ON >/dev/null
cmake --build "$build" --target "$target"
binary=$(find "$build/fuzz" -type f -name "$target" -perm -u+x | head -1)
corpus=$build/corpus/$target
mkdir -p "$corpus"
# Seeds from the tests' own fixtures, and the findings kept beside the target.
name=${target%Fuzz}
python3 "$top/fuzz/make_seeds.py" "$top" "$build/seeds" >/dev/null
args=("$corpus")
[[ -d "$build/seeds/$name" ]] && args+=("$build/seeds/$name")
[[ -d "$top/fuzz/$name/findings" ]] && args+=("$top/fuzz/$name/findings")
exec "$binary" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=512 -artifact_prefix="$corpus/" "${args[@]}"
