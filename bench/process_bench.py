#!/usr/bin/env python3
"""Measures the game as a process: start-up, idle cost and memory.

Starts the real executable (no --headless, so frames are paced in real time as on a screen)
with a fresh saved-data folder, windowed on SDL's offscreen video driver and, where Xvfb is
installed, in an X window under Xvfb. MAHJONG_TRACE makes the game print marks on standard
error ("[trace] present N MS", "[trace] home MS", "[trace] game MS", MS on the monotonic
clock); this script reads them and /proc of the process.

Scenarios: "home" (a first start, idle on the home screen), "match" (a saved match resumed,
the time bar draining, no touch) and "pause" (the same match, the menu key pressed once,
idle in the pause menu). For each it reports the median over the runs of:
  first    ms from exec to the first present
  screen   ms from exec to the first present after the screen (home or match) is on
  cpu      ms of CPU (all threads) during the idle window
  presents presents during the idle window
  peak     peak resident memory (VmHWM), MiB
  rss      resident memory at the end of the idle window, MiB (anon = RssAnon)
  threads  threads at the end of the idle window

usage: bench/process_bench.py [--exe build/mahjong] [--seed build/seed_saved_match]
                              [--runs 3] [--idle 10] [--modes offscreen,xvfb]
                              [--scenarios home,pause,match] [--json FILE]
"""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

SETTLE_S = 3.0
MENU_KEY_MS = 3000


def task_cpu_ns(pid):
    """CPU time of every live thread of `pid`, in ns (schedstat, finer than utime)."""
    total = 0
    try:
        tasks = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return None
    for tid in tasks:
        try:
            with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                total += int(f.read().split()[0])
        except (OSError, ValueError, IndexError):
            pass
    return total


def process_cpu_ns(pid):
    """utime+stime of the whole process (threads that ended included), in ns."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    ticks = int(fields[11]) + int(fields[12])
    return ticks * 1e9 / os.sysconf("SC_CLK_TCK")


def status(pid):
    out = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            key, _, value = line.partition(":")
            if key in ("VmHWM", "VmRSS", "RssAnon", "RssFile", "RssShmem"):
                out[key] = int(value.split()[0]) / 1024.0
            elif key == "Threads":
                out[key] = int(value)
    return out


class Run:
    def __init__(self, exe, env):
        self.lines = []
        self.lock = threading.Lock()
        self.t0 = time.monotonic() * 1000.0
        self.proc = subprocess.Popen([exe], env=env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.PIPE, text=True)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.proc.stderr:
            if not line.startswith("[trace] "):
                continue
            parts = line.split()
            with self.lock:
                self.lines.append(parts[1:])

    def marks(self, name):
        with self.lock:
            return [p for p in self.lines if p[0] == name]

    def first_mark(self, name):
        m = self.marks(name)
        return float(m[0][-1]) if m else None

    def presents(self):
        return len(self.marks("present"))

    def first_present_after(self, ms):
        for p in self.marks("present"):
            if float(p[-1]) >= ms:
                return float(p[-1])
        return None

    def stop(self):
        self.proc.terminate()
        try:
            self.proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


def one_run(args, base_env, scenario):
    data = tempfile.mkdtemp(prefix="mahjong-pbench-")
    env = dict(base_env)
    env["XDG_DATA_HOME"] = data
    env["MAHJONG_TRACE"] = "1"
    try:
        if scenario in ("match", "pause"):
            subprocess.run([args.seed], env=env, check=True, stdout=subprocess.DEVNULL)
        if scenario == "pause":
            env["MAHJONG_TRACE_MENU_MS"] = str(MENU_KEY_MS)
        run = Run(args.exe, env)
        mark = "home" if scenario == "home" else "game"
        deadline = time.monotonic() + 30
        while run.first_mark(mark) is None:
            if run.proc.poll() is not None or time.monotonic() > deadline:
                run.stop()
                raise RuntimeError(f"{scenario}: no '{mark}' mark (exit {run.proc.returncode})")
            time.sleep(0.01)
        on = run.first_mark(mark)
        settle_until = on + SETTLE_S * 1000
        if scenario == "pause":
            settle_until = max(settle_until, run.t0 + MENU_KEY_MS + SETTLE_S * 1000)
        time.sleep(max(0.0, settle_until / 1000.0 - time.monotonic()))
        pid = run.proc.pid
        cpu0 = process_cpu_ns(pid)
        tcpu0 = task_cpu_ns(pid)
        presents0 = run.presents()
        time.sleep(args.idle)
        cpu1 = process_cpu_ns(pid)
        tcpu1 = task_cpu_ns(pid)
        presents1 = run.presents()
        st = status(pid)
        first = run.first_mark("present")
        screen = run.first_present_after(on)
        run.stop()
        scale = 10.0 / args.idle
        return {
            "first": first - run.t0 if first else None,
            "screen": screen - run.t0 if screen else None,
            # schedstat has ns resolution; utime+stime counts threads that ended as well.
            "cpu": (tcpu1 - tcpu0) / 1e6 * scale,
            "cpu_ticks": (cpu1 - cpu0) / 1e6 * scale,
            "presents": (presents1 - presents0) * scale,
            "peak": st.get("VmHWM"),
            "rss": st.get("VmRSS"),
            "anon": st.get("RssAnon"),
            "file": st.get("RssFile"),
            "threads": st.get("Threads"),
        }
    finally:
        shutil.rmtree(data, ignore_errors=True)


def start_xvfb():
    if not shutil.which("Xvfb"):
        return None, None
    display = ":%d" % (90 + os.getpid() % 100)
    proc = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x720x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    if proc.poll() is not None:
        return None, None
    return proc, display


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    build = os.path.join(os.path.dirname(here), "build")
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--exe", default=os.path.join(build, "mahjong"))
    ap.add_argument("--seed", default=os.path.join(build, "seed_saved_match"))
    ap.add_argument("--runs", type=int, default=3)
    ap.add_argument("--idle", type=float, default=10.0, help="seconds of the idle window")
    ap.add_argument("--modes", default="offscreen,xvfb")
    ap.add_argument("--scenarios", default="home,pause,match")
    ap.add_argument("--json", help="also write every run here")
    args = ap.parse_args()

    base = {k: v for k, v in os.environ.items() if not k.startswith("SDL_")}
    base["SDL_AUDIODRIVER"] = "dummy"
    results = {}
    load_before = os.getloadavg()
    for mode in args.modes.split(","):
        xvfb = None
        env = dict(base)
        if mode == "offscreen":
            env["SDL_VIDEODRIVER"] = "offscreen"
        elif mode == "xvfb":
            xvfb, display = start_xvfb()
            if not xvfb:
                print("xvfb: Xvfb is not installed or does not start; skipped", file=sys.stderr)
                continue
            env["DISPLAY"] = display
            env["SDL_VIDEODRIVER"] = "x11"
        else:
            sys.exit(f"unknown mode {mode}")
        try:
            for scenario in args.scenarios.split(","):
                runs = [one_run(args, env, scenario) for _ in range(args.runs)]
                results[f"{mode}/{scenario}"] = runs
        finally:
            if xvfb:
                xvfb.terminate()
                xvfb.wait()
    load_after = os.getloadavg()

    keys = ["first", "screen", "cpu", "presents", "peak", "rss", "anon", "threads"]
    print("load average before %.2f, after %.2f; medians of %d runs, idle window %.0f s "
          "(cpu and presents scaled to 10 s)" % (load_before[0], load_after[0], args.runs,
                                                   args.idle))
    print("%-16s" % "mode/scenario" + "".join("%10s" % k for k in keys))
    for name, runs in results.items():
        row = "%-16s" % name
        for k in keys:
            values = [r[k] for r in runs if r[k] is not None]
            row += "%10.1f" % statistics.median(values) if values else "%10s" % "-"
        print(row)
    if args.json:
        with open(args.json, "w") as f:
            json.dump({"load": [load_before, load_after], "runs": results}, f, indent=1)


if __name__ == "__main__":
    main()
