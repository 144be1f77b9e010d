#!/usr/bin/env python3
"""Runs a Google Benchmark program once at its smallest size, so that a benchmark that stops
building, aborts or throws fails the test run; its figures are not looked at.

    YqBenchSmoke.py BENCHMARK [ARG...]

Each family (the name up to the first '/') runs its first registered instance only, which is
the smallest size wherever a benchmark registers its sizes in rising order, for a short minimum
time and one repetition; a fixed iteration count is cut to one (YQ_BENCH_SMOKE=1,
tests/bench/BenchIterations.h)."""
import os
import re
import subprocess
import sys


def first_instances(names):
    seen, chosen = set(), []
    for name in names:
        family = name.split("/", 1)[0]
        if family not in seen:
            seen.add(family)
            chosen.append(name)
    return chosen


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    program, extra = sys.argv[1], sys.argv[2:]
    # A fixed iteration count ignores the minimum time: under this the benchmarks cut theirs to one
    # (tests/bench/BenchIterations.h).
    env = dict(os.environ, YQ_BENCH_SMOKE="1")
    listed = subprocess.run([program, "--benchmark_list_tests=true", *extra],
                            stdout=subprocess.PIPE, text=True, check=False, env=env)
    if listed.returncode != 0:
        print(f"{program}: listing its benchmarks failed ({listed.returncode})", file=sys.stderr)
        return 1
    names = [line.strip() for line in listed.stdout.splitlines() if line.strip()]
    if not names:
        print(f"{program}: no benchmark registered", file=sys.stderr)
        return 1
    chosen = first_instances(names)
    pattern = "^(" + "|".join(re.escape(name) for name in chosen) + ")$"
    # The listing repeats a family's name for each argument; --benchmark_filter takes a regular
    # expression, so each chosen name is escaped and anchored to select exactly itself.
    run = subprocess.run([program, f"--benchmark_filter={pattern}", "--benchmark_min_time=0.001",
                          "--benchmark_repetitions=1", *extra], check=False, env=env)
    if run.returncode != 0:
        print(f"{program}: exited with {run.returncode}", file=sys.stderr)
        return 1
    print(f"{program}: {len(chosen)} of {len(names)} benchmarks run once")
    return 0


if __name__ == "__main__":
    sys.exit(main())
