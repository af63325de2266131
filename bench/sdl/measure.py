#!/usr/bin/env python3
"""Measures the game beside a bare SDL2 program, under Xvfb, medians of 5 runs.

    bench/sdl/measure.py [BUILD_DIR] [--opengl]     (default build/default, software only)

The game is build/app/quillory, the yardstick bench/bare_sdl_window (a 1280 by 720 window
with 144 tinted textures drawn every frame). With the software renderer (and, given
--opengl, the OpenGL one too):

- start-up: from fork to the first presented frame of the main menu (quillory --screen
  main-menu --frames 1 --report-first-frame; both programs print the steady clock then),
  beside the bare program's first frame. That frame is checked to be the whole main menu:
  screenshots after 1 and after 90 frames must be the same (but for under 1 % of the
  pixels: the countdown ticks between runs), else the line says from which frame on the
  screen is whole;
- peak memory on the gameplay screen with a 144-tile board (--mode Random), 1280 by 720,
  Classic, and Christmas with its music: the largest resident set of a run left for
  4 s and ended with SIGTERM;
- idle CPU on the main menu and on the gameplay screen: CPU milliseconds of all threads
  (nanoseconds as the scheduler counts them) over 10 s once
  the screen has settled (3 s after start);
- full redraw: CPU per frame of the 144-tile gameplay board with --full-redraw, beside the
  bare program's (which always draws everything), with its own 64 by 80 textures and with
  textures of the game's tile size. Per-frame CPU is (CPU of a 601-frame run
  - CPU of a 301-frame run) / 300, so start-up, loading and teardown cancel out.

Every run uses a fresh scratch data folder of a returning player (the tutorial done, the
main menu's introduction seen), so that no message covers the screens.
"""
import os
import shutil
import signal
import sqlite3
import statistics
import struct
import subprocess
import sys
import tempfile
import time
import zlib

RUNS = 5
SETTLE_SECONDS = 3.0
IDLE_SECONDS = 10.0
SHORT, LONG = 301, 601
SIZE = ["--size", "1280x720"]
# Preferences set to 1 in every run's data folder.
RETURNING_PLAYER = ["Quillory.MainMenuScene.IsIntroductionShowed", "Quillory.TutorialUseCase.IsCompleted"]
# The random level: 14 of its 23 boards have 144 tiles at 1280 by 720 (the daily ones fewer).
BOARD = ["--screen", "gameplay", "--mode", "Random"] + SIZE
GAME_TILE = "93x114"


class Measure:
    def __init__(self, game, bare, env, scratch):
        self.game, self.bare, self.env, self.scratch = game, bare, env, scratch
        self.runs = 0

    def data_dir(self):
        """A fresh data folder per run, so that no run finds what another one saved: a player
        who has been through the tutorial and has seen the main menu's introduction."""
        self.runs += 1
        folder = os.path.join(self.scratch, f"data-{self.runs}")
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        with sqlite3.connect(os.path.join(folder, "prefs.sqlite3")) as db:
            db.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT NULL)")
            db.executemany("INSERT INTO prefs VALUES (?, 'int', 1)", [(key,) for key in RETURNING_PLAYER])
        return ["--data-dir", folder]

    def run(self, command):
        """Runs to the end; returns (output, CPU seconds, peak RSS in MB)."""
        process = subprocess.Popen(command, env=self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        output = process.stdout.read()
        _, status, usage = os.wait4(process.pid, 0)
        code = os.waitstatus_to_exitcode(status)
        if code != 0:
            sys.exit(f"measure: {' '.join(command)} failed with {code}")
        return output, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024.0

    def first_frame_ms(self, command):
        start = time.monotonic()
        output, _, _ = self.run(command)
        first = [float(line.split()[1]) for line in output.splitlines() if line.startswith("first-frame ")]
        if not first:
            sys.exit(f"measure: {' '.join(command)} reported no first frame")
        return (first[0] - start) * 1000.0

    def screenshot(self, arguments, frames):
        file = os.path.join(self.scratch, f"shot-{frames}.png")
        self.run([self.game] + arguments + self.data_dir() + ["--frames", str(frames), "--screenshot", file])
        with open(file, "rb") as f:
            return f.read()

    def frames_until_settled(self, arguments, settled=90):
        """The first frame whose screenshot is the settled one (1 when the first frame is whole).
        Less than 1 % of the pixels may differ: the countdown on the screen ticks between runs."""
        final = self.screenshot(arguments, settled)
        for frames in (1, 2, 3, 5, 10, 20, 40, 60):
            if differing_share(self.screenshot(arguments, frames), final) < 0.01:
                return frames
        return settled

    def held_run(self, command):
        """Runs for the settle time and the idle time; returns (idle CPU ms, peak RSS MB)."""
        process = subprocess.Popen(command, env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            time.sleep(SETTLE_SECONDS)
            before = cpu_seconds(process.pid)
            time.sleep(IDLE_SECONDS)
            after = cpu_seconds(process.pid)
        finally:
            process.send_signal(signal.SIGTERM)
        _, _, usage = os.wait4(process.pid, 0)
        return cpu_between(before, after) * 1000.0, usage.ru_maxrss / 1024.0

    def per_frame_ms(self, command, data=True):
        costs = []
        for _ in range(RUNS):
            cpu = {}
            for frames in (SHORT, LONG):
                extra = self.data_dir() if data else []
                _, cpu[frames], _ = self.run(command + extra + ["--frames", str(frames)])
            costs.append((cpu[LONG] - cpu[SHORT]) / (LONG - SHORT) * 1000.0)
        return statistics.median(costs)


def png_pixels(data):
    """The rows of an 8-bit RGB or RGBA PNG without interlacing (what the screenshots are)."""
    at, chunks, width, height, channels = 8, [], 0, 0, 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace != 0:
                sys.exit("measure: a screenshot in an unexpected PNG format")
            channels = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            chunks.append(body)
        at += 12 + length
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        for i in range(stride):
            left = row[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                row[i] = (row[i] + left) & 255
            elif kind == 2:
                row[i] = (row[i] + up) & 255
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                row[i] = (row[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(row))
        previous = row
    return width, height, channels, rows


# A picture stood in for by a copy tinted as drawn, until its own tinted copy is made a few
# frames on, differs from it by rounding only; a picture missing differs by far more.
SAME_PIXEL = 4


def differing_share(a, b):
    """The share of pixels that differ (by more than SAME_PIXEL in a channel) between two
    screenshots of one size."""
    wa, ha, ca, rows_a = png_pixels(a)
    wb, hb, cb, rows_b = png_pixels(b)
    if (wa, ha, ca) != (wb, hb, cb):
        return 1.0
    differing = 0
    for row_a, row_b in zip(rows_a, rows_b):
        if row_a != row_b:
            differing += sum(1 for x in range(wa)
                             if any(abs(row_a[x * ca + k] - row_b[x * ca + k]) > SAME_PIXEL for k in range(ca)))
    return differing / (wa * ha)


def cpu_seconds(pid):
    """CPU seconds of the process so far: (precise, ticks, thread ids). The precise figure
    sums its live threads' nanoseconds as the scheduler counts them (/proc/PID/stat counts
    10 ms clock ticks, too coarse for a few milliseconds of idle), but it loses a thread
    that ends; the tick figure keeps those."""
    precise, threads = 0, set()
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                precise += int(f.read().split()[0])
            threads.add(task)
        except FileNotFoundError:
            pass  # a thread that ended between listing and reading
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    ticks = (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
    return precise / 1e9, ticks, threads


def cpu_between(before, after):
    """The precise CPU seconds between two readings while every thread of the first lived
    on to the second, else the tick count's."""
    if before[2] <= after[2]:
        return after[0] - before[0]
    return after[1] - before[1]


def median_of(runs):
    return statistics.median(runs() for _ in range(RUNS))


def measure_renderer(m, renderer, lines):
    game = [m.game, "--renderer", renderer]
    bare = [m.bare, "--renderer", renderer]
    menu = ["--renderer", renderer, "--screen", "main-menu"] + SIZE

    game_start = statistics.median(
        m.first_frame_ms(game + ["--screen", "main-menu"] + SIZE + m.data_dir() + ["--frames", "1", "--report-first-frame"])
        for _ in range(RUNS))
    bare_start = statistics.median(m.first_frame_ms(bare + ["--frames", "1"]) for _ in range(RUNS))
    settled = m.frames_until_settled(menu)
    whole = "the whole main menu" if settled == 1 else f"NOT whole: its pictures show from frame {settled}"
    lines.append(f"[{renderer}] start-up to the main menu's first frame: {game_start:.1f} ms, bare SDL2 "
                 f"{bare_start:.1f} ms, {game_start / bare_start:.2f} times; that frame is {whole}")

    for name, arguments in (("main menu", ["--screen", "main-menu"] + SIZE), ("gameplay, 144 tiles, Classic",
                                                                             BOARD + ["--theme", "Classic"])):
        results = [m.held_run(game + arguments + m.data_dir()) for _ in range(RUNS)]
        idle = statistics.median(r[0] for r in results)
        peak = statistics.median(r[1] for r in results)
        lines.append(f"[{renderer}] {name}: idle CPU {idle:.1f} ms per {IDLE_SECONDS:.0f} s, peak memory {peak:.1f} MB")
    results = [m.held_run(game + BOARD + ["--theme", "Christmas"] + m.data_dir()) for _ in range(RUNS)]
    lines.append(f"[{renderer}] gameplay, 144 tiles, Christmas with its music: idle CPU "
                 f"{statistics.median(r[0] for r in results):.1f} ms per {IDLE_SECONDS:.0f} s, peak memory "
                 f"{statistics.median(r[1] for r in results):.1f} MB")

    game_full = m.per_frame_ms(game + BOARD + ["--theme", "Classic", "--full-redraw"])
    bare_full = m.per_frame_ms(bare, data=False)
    # At 1280 by 720 the 144-tile board draws its tiles at 93 by 114 pixels (a 64 by 80 tile
    # has half their pixels): the bare program once more at that size.
    bare_sized = m.per_frame_ms(bare + ["--tile", GAME_TILE], data=False)
    lines.append(f"[{renderer}] full redraw of the 144-tile board: {game_full:.2f} ms CPU per frame, bare SDL2 "
                 f"{bare_full:.2f} ms, {game_full / bare_full:.2f} times; with the game's tile size ({GAME_TILE}) "
                 f"bare SDL2 {bare_sized:.2f} ms, {game_full / bare_sized:.2f} times")


def main():
    arguments = [a for a in sys.argv[1:] if not a.startswith("--")]
    renderers = ["software"] + (["opengl"] if "--opengl" in sys.argv[1:] else [])
    build = arguments[0] if arguments else "build/default"
    game = os.path.join(build, "app", "quillory")
    bare = os.path.join(build, "bench", "bare_sdl_window")
    for program in (game, bare):
        if not os.access(program, os.X_OK):
            sys.exit(f"measure: build {program} first")

    display = ":93"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    scratch = tempfile.mkdtemp(prefix="quillory-measure-")
    lines = []
    try:
        time.sleep(1.0)
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy", DBUS_SESSION_BUS_ADDRESS="disabled:")
        env.pop("SDL_VIDEODRIVER", None)
        m = Measure(game, bare, env, scratch)
        for renderer in renderers:
            measure_renderer(m, renderer, lines)
    finally:
        xvfb.terminate()
        xvfb.wait(timeout=10)
        shutil.rmtree(scratch, ignore_errors=True)
    print("\n".join(lines))


if __name__ == "__main__":
    main()
