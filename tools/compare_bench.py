#!/usr/bin/env python3
"""Compares `orvane-sim bench` of an earlier commit with that of this checkout, on one machine at one time.

    tools/compare_bench.py COMMIT [--runs 5] [-- BENCH ARGUMENTS...]
    tools/compare_bench.py 8e4f2a4 --runs 3 -- --matches 5

The earlier commit is built in a worktree of its own outside the checkout (kept for the next comparison; remove it
with `git worktree remove`), with the release preset and only the bench's program. Then the two benches run in turn,
each under `xvfb-run -a`, the earlier one first in odd rounds and second in even ones. On a shared machine absolute
times move from run to run, so each figure is given as the median of each build and the median of the ratios of the
two runs of each round, today's over the earlier one's.
"""

import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PROGRAM = Path("build/release/bin/orvane-sim")
# A line of the bench's report: what, the figure, its unit, and the limit that it is held to, if any.
FIGURE = re.compile(r"^(?P<what>.+?)\s+(?P<figure>-?\d+(?:\.\d+)?) (?P<unit>\S*)\s+(?:under|at least|no limit)\b")


def build(checkout: Path) -> Path:
    jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", "3")
    if not (checkout / "build/release/build.ninja").exists():
        subprocess.run(["cmake", "--preset", "release", "--log-level=WARNING"], cwd=checkout, check=True,
                       stdout=subprocess.DEVNULL)
    subprocess.run(["ninja", "-C", "build/release", "-j", jobs, "orvane-sim"], cwd=checkout, check=True,
                   stdout=subprocess.DEVNULL)
    return checkout / PROGRAM


def earlier_checkout(commit: str) -> Path:
    full = subprocess.run(["git", "rev-parse", "--verify", commit + "^{commit}"], cwd=ROOT, check=True,
                          capture_output=True, text=True).stdout.strip()
    folder = Path(tempfile.gettempdir()) / f"orvane-bench-{full[:12]}"
    if not folder.exists():
        subprocess.run(["git", "worktree", "add", "--detach", str(folder), full], cwd=ROOT, check=True,
                       stdout=subprocess.DEVNULL)
    return folder


def bench(program: Path, arguments: list[str]) -> dict[str, tuple[float, str]]:
    """Runs one bench and answers its figures; a bench that misses a limit still says them all."""
    # Mesa's software renderer would start a thread for every core in each run, and the two builds would fight for them.
    environment = os.environ | {"LP_NUM_THREADS": os.environ.get("LP_NUM_THREADS", "2")}
    run = subprocess.run(["xvfb-run", "-a", str(program), "bench", *arguments], cwd=program.parents[3],
                         capture_output=True, text=True, env=environment)
    figures = {}
    for line in run.stdout.splitlines():
        if match := FIGURE.match(line):
            figures[match["what"]] = (float(match["figure"]), match["unit"])
    if not figures:
        sys.exit(f"{program} bench said no figure:\n{run.stdout}{run.stderr}")
    return figures


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0], epilog="Arguments after -- go to the bench.")
    parser.add_argument("commit", help="the earlier commit")
    parser.add_argument("--runs", type=int, default=5, help="runs of each build (default 5)")
    arguments = sys.argv[1:]
    split = arguments.index("--") if "--" in arguments else len(arguments)
    options = parser.parse_args(arguments[:split])
    options.bench = arguments[split + 1:]

    earlier = build(earlier_checkout(options.commit))
    today = build(ROOT)
    rounds = []
    for index in range(options.runs):
        order = [earlier, today] if index % 2 == 0 else [today, earlier]
        figures = {program: bench(program, options.bench) for program in order}
        rounds.append((figures[earlier], figures[today]))
        print(f"round {index + 1} of {options.runs} done", file=sys.stderr)

    print(f"{'median of ' + str(options.runs) + ' runs':<48} {options.commit:>10} {'today':>10} {'ratio':>7}")
    print(f"{'(the ratio is today over ' + options.commit + ', round by round)':<48}")
    for what, (_, unit) in rounds[0][0].items():
        pairs = [(old[what][0], new[what][0]) for old, new in rounds if what in old and what in new]
        ratios = [new / old for old, new in pairs if old != 0]
        ratio = f"{statistics.median(ratios):7.2f}" if ratios else f"{'-':>7}"
        print(f"{what:<48} {statistics.median(o for o, _ in pairs):>7.2f} {unit:<2} "
              f"{statistics.median(n for _, n in pairs):>7.2f} {unit:<2} {ratio}")


if __name__ == "__main__":
    main()
