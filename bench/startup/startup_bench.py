#!/usr/bin/env python3
"""Whole-process start-up of the windowed game: launches the game binary
several times and times, from just before each launch, the first frame it
shows (the loading frame) and the first frame of the scene, read from the
game's log lines as they arrive; also each run's peak resident memory.

The first run starts with an empty cache folder (everything is made); the
others read what it left there. Run it under a display (xvfb-run -a).

usage: startup_bench.py GAME [--runs N] [--frames N] [game arguments...]
"""
import os
import resource
import statistics
import subprocess
import sys
import tempfile
import time

LOADING = b"duskhouse: loading frame shown"
SCENE = b"duskhouse: first frame of the scene shown"


def run_once(command, env):
    start = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env)
    first = scene = None
    for line in process.stderr:
        now = time.monotonic() - start
        if first is None and LOADING in line:
            first = now
        if scene is None and SCENE in line:
            scene = now
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    if first is None or scene is None:
        sys.exit(f"startup_bench: the game did not show its frames (exit {process.returncode})")
    return first, scene, usage.ru_maxrss / 1024.0


def main():
    args = sys.argv[1:]
    if not args:
        sys.exit(__doc__)
    game, rest = args[0], args[1:]
    runs, frames = 5, 120
    extra = []
    while rest:
        option = rest.pop(0)
        if option == "--runs":
            runs = int(rest.pop(0))
        elif option == "--frames":
            frames = int(rest.pop(0))
        else:
            extra.append(option)
    with tempfile.TemporaryDirectory(prefix="duskhouse-startup-") as folder:
        env = dict(os.environ, XDG_CACHE_HOME=folder, XDG_CONFIG_HOME=folder)
        command = [game, "--frames", str(frames), "--no-vsync"] + extra
        cold = run_once(command, env)
        warm = [run_once(command, env) for _ in range(runs)]
    print(f"cold (empty cache): first frame {cold[0]:.3f} s, scene shown {cold[1]:.3f} s, peak RSS {cold[2]:.0f} MB")
    for name, index, unit in (("first frame", 0, "s"), ("scene shown", 1, "s"), ("peak RSS", 2, "MB")):
        values = [w[index] for w in warm]
        print(f"warm, median of {runs}: {name} {statistics.median(values):.3f} {unit}"
              f" (range {min(values):.3f}-{max(values):.3f})")


if __name__ == "__main__":
    main()
