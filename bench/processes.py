"""The budgets that are measured from outside: launch, memory, idling and baking. It needs a display."""
import os
import subprocess
import sys
import tempfile
import time
from contextlib import contextmanager
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PROGRAMS = ROOT / "build/bin"
TRIES = 7
RESTARTS = 200
PIPES = {"stdin": subprocess.PIPE, "text": True}


def report(what, figure, budget, unit):
    print(f"{what:<62} {figure:9.3f} {budget:9.3f} {unit:<6} {'met' if figure <= budget else 'MISSED'}", flush=True)


@contextmanager
def shown(program, *options):
    """The process, once it has shown its first frame, and how many milliseconds that took."""
    start = time.perf_counter()
    environment = os.environ | {"SDL_AUDIODRIVER": "dummy"}
    with subprocess.Popen([PROGRAMS / program, *options], stderr=subprocess.PIPE, env=environment, **PIPES) as process:
        next(line for line in process.stderr if "first frame shown" in line)
        yield process, (time.perf_counter() - start) * 1000
        process.kill()


def launch_time(*command):
    times = []
    for _ in range(TRIES):
        with shown(*command) as (_, milliseconds):
            times.append(milliseconds)
    return min(times)


def resident_megabytes(process):
    return int(Path(f"/proc/{process.pid}/statm").read_text().split()[1]) * os.sysconf("SC_PAGE_SIZE") / 2**20


def processor_seconds(process):
    fields = Path(f"/proc/{process.pid}/stat").read_text().split()
    return (int(fields[13]) + int(fields[14])) / os.sysconf("SC_CLK_TCK")


def xdotool(*words):
    subprocess.run(["xdotool", *map(str, words)], check=True)


def measure_in_a_stage(folder):
    """Clicks through the menus into the first stage, as a player would, and then hides the window."""
    with shown("bare-window") as (bare, _):
        yardstick = resident_megabytes(bare)
    with shown("quorvane", "--data-dir", folder, "--language", "en") as (game, _):
        time.sleep(5)
        for x, y in ((640, 380), (640, 420), (257, 315), (1110, 640)):
            xdotool("search", "--name", "Quorvane", "mousemove", "--window", "%1", x, y, "click", 1, "sleep", 1)
        next(line for line in game.stderr if ".tmx" in line)
        report("resident memory in a stage, beyond a bare window", resident_megabytes(game) - yardstick, 50, "MB")

        xdotool("search", "--name", "Quorvane", "windowunmap", "sleep", 1)
        before = processor_seconds(game)
        time.sleep(4)
        report("processor used while minimised", (processor_seconds(game) - before) / 4 * 100, 1, "%")


def measure_restarts(folder):
    drive = [PROGRAMS / "quorvane-drive"]
    with subprocess.Popen(drive, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, **PIPES) as game:

        def memory_after(restarts):
            for command in ["stage 2 9", "key down fire", "step 120", f"shot {folder}/shot.png"] * restarts:
                print(command, file=game.stdin, flush=True)
                game.stdout.readline()
            return resident_megabytes(game)

        settled = memory_after(10)
        report(f"memory gained over {RESTARTS} stage restarts", memory_after(RESTARTS) - settled, 1, "MB")


def measure_baking(folder):
    def seconds_to_bake():
        start = time.perf_counter()
        subprocess.run([sys.executable, ROOT / "tools/bake", "--out", f"{folder}/assets"], check=True)
        return time.perf_counter() - start

    def after_editing(source):
        path = ROOT / "content" / source
        before = path.stat()
        path.touch()
        seconds = seconds_to_bake()
        os.utime(path, ns=(before.st_atime_ns, before.st_mtime_ns))
        seconds_to_bake()
        return seconds

    report("baking everything", seconds_to_bake(), 60, "s")
    edits = ["stages/1-1.txt", "sprites/items/pickups.txt", "music/title.txt", "sprites/tiles/plain.txt"]
    report("baking after an edit (stage, sprite, tune, shared tiles)", max(map(after_editing, edits)), 5, "s")


def main():
    with tempfile.TemporaryDirectory() as first, tempfile.TemporaryDirectory() as second:
        beyond = launch_time("quorvane", "--data-dir", first) - launch_time("bare-window")
        report("launch to the first frame, beyond a bare window", beyond, 150, "ms")
        measure_in_a_stage(second)
        measure_restarts(first)
        measure_baking(first)


main()
