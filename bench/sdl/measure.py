#!/usr/bin/env python3
"""Measures the SDL backend beside a bare SDL2 program, under Xvfb, medians of 5 runs.

    bench/sdl/measure.py [BUILD_DIR]        (default build/default)

For the game (the demo screen: a 144-tile board, labels, buttons) and for the bare program
(144 tinted textures drawn every frame), with the software and the OpenGL renderer:

- first frame: from fork to the first frame presented (both programs print the steady
  clock then), in a one-frame run;
- peak memory: the largest resident set of that run;
- idle CPU: the game's share of one core over 5 s once it has started and nothing changes;
- animated frame: CPU per frame while two tiles pulse (the game redraws two rectangles);
- full redraw: CPU per frame when every frame is drawn whole (the bare program always is).

Per-frame CPU is (CPU of a 301-frame run - CPU of a 1-frame run) / 300, so start-up and
teardown cancel out.
"""
import os
import signal
import statistics
import subprocess
import sys
import time

RUNS = 5
FRAMES = 301


def child_run(command, env):
    """Runs to the end; returns (seconds from fork to the first frame, CPU seconds, peak RSS in MB)."""
    start = time.monotonic()
    process = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    output = process.stdout.read()
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit(f"measure: {' '.join(command)} failed with {process.returncode}")
    first = [float(line.split()[1]) for line in output.splitlines() if line.startswith("first-frame ")]
    if not first:
        sys.exit(f"measure: {' '.join(command)} reported no first frame")
    return first[0] - start, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024.0


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def idle_percent(command, env):
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(1.5)
        before = cpu_seconds(process.pid)
        time.sleep(5.0)
        after = cpu_seconds(process.pid)
    finally:
        if process.pid > 0:
            process.send_signal(signal.SIGTERM)
        process.wait(timeout=10)
    return (after - before) / 5.0 * 100.0


def median(values):
    return statistics.median(values)


def measure(name, base, env, idle_command=None, animated=None, full=None):
    starts, memories, one_cpu = [], [], []
    for _ in range(RUNS):
        elapsed, cpu, rss = child_run(base + ["--frames", "1"], env)
        starts.append(elapsed * 1000.0)
        memories.append(rss)
        one_cpu.append(cpu)
    row = {"name": name, "first frame ms": median(starts), "peak MB": median(memories)}

    def per_frame(extra):
        costs = []
        for n in range(RUNS):
            _, cpu, _ = child_run(base + extra + ["--frames", str(FRAMES)], env)
            costs.append((cpu - one_cpu[n]) / (FRAMES - 1) * 1000.0)
        return median(costs)

    row["idle CPU %"] = median([idle_percent(idle_command, env) for _ in range(RUNS)]) if idle_command else None
    row["animated ms"] = per_frame(animated) if animated is not None else None
    row["full redraw ms"] = per_frame(full) if full is not None else None
    return row


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build/default"
    game = os.path.join(build, "app", "quillory")
    bare = os.path.join(build, "bench", "bare_sdl_window")
    for program in (game, bare):
        if not os.access(program, os.X_OK):
            sys.exit(f"measure: build {program} first")

    display = ":93"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(1.0)
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy", DBUS_SESSION_BUS_ADDRESS="disabled:")
        env.pop("SDL_VIDEODRIVER", None)
        data = ["--data-dir", os.path.join(build, "measure-data")]
        rows = []
        for renderer in ("software", "opengl"):
            demo = [game, "--demo", "--renderer", renderer, "--report-first-frame"] + data
            rows.append(measure(f"game ({renderer})", demo, env, idle_command=demo,
                                animated=["--pulse"], full=["--pulse", "--full-redraw"]))
            rows.append(measure(f"bare SDL2 ({renderer})", [bare, "--renderer", renderer], env, full=[]))
    finally:
        if xvfb.pid > 0:
            xvfb.terminate()
        xvfb.wait(timeout=10)

    columns = ["first frame ms", "peak MB", "idle CPU %", "animated ms", "full redraw ms"]
    print(f"{'':22}" + "".join(f"{c:>16}" for c in columns))
    for row in rows:
        cells = "".join(f"{'-':>16}" if row[c] is None else f"{row[c]:>16.2f}" for c in columns)
        print(f"{row['name']:22}{cells}")


if __name__ == "__main__":
    main()
