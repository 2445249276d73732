#!/usr/bin/env python3
"""Kill tests: ambrill-send or Ambrill is killed with SIGKILL at random points
of a transfer and of the state-file writes, several times over. After every
kill: the state file loads, no source changed, every file under a final name
in the target folders is a complete copy of a source (temporaries of the
atomic writers are listed, not judged). Then a run to the end completes every
file, and the temporaries still left are reported.

Usage: crash_safety.py send|ambrill APP_FOLDER [ROUNDS]
E2E_SEED fixes the random delays. The ambrill mode needs Xvfb and xdotool
(exit 77, skipped, without them)."""

import os
import random
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_support import (Ambrill, Display, World, check_sources, check_targets, fail,  # noqa: E402
                         is_temporary, queue_everything, sha256, state_items)

# Large enough that most kills land inside a file.
VIDEOS = [("alpha.mp4", 96 << 20), ("bravo.mp4", 64 << 20), ("charlie.mp4", 80 << 20), ("delta.mp4", 48 << 20)]


def make_world(app_dir, second_target):
    """Two targets: a custom device (a plain folder) and, as second_target,
    either the PSP on a fixture drive ("psp") or a second custom device."""
    world = World(app_dir, keep=bool(os.environ.get("E2E_KEEP")))
    out = os.path.join(world.root, "out")
    for name, folder in (("killtest", "Video"), ("killtest2", "Movies")):
        os.makedirs(os.path.join(out, folder))
        world.add_profile(name, f"""<profile device_name="custom" firmware="1.0">
<writetype type="COPYWITHFILECONTENT"/>
<extension list=".MP4|"/>
<writepath path="M4V:{out}/{folder}/|"/>
</profile>
""")
    if second_target == "psp":
        second_folder = os.path.join(world.add_psp_drive(), "VIDEO")
    else:
        second_folder = os.path.join(out, "Movies")
    sums = world.make_videos(VIDEOS)
    v = world.videos
    items = [(f"{v}/alpha.mp4", "M4V", "killtest"), (f"{v}/bravo.mp4", "M4V", second_target),
             (f"{v}/charlie.mp4", "M4V", "killtest"), (f"{v}/delta.mp4", "M4V", second_target)]
    task = world.write_task(items, ["killtest", second_target])
    return world, sums, task, [os.path.join(out, "Video"), second_folder]


def check_after_kill(world, sums, targets, label):
    if os.path.exists(world.state_file):
        state_items(world.state_file)
    state_temps = [n for n in os.listdir(os.path.dirname(world.state_file))] if os.path.exists(
        os.path.dirname(world.state_file)) else []
    check_sources(sums)
    temporaries = check_targets(targets, sums)
    temporaries += [n for n in state_temps if is_temporary(n)]
    print(f"  {label}: state file loads, sources unchanged, targets whole; "
          f"{len(temporaries)} temporaries", flush=True)
    return temporaries


def arrived_names(targets):
    names = set()
    for folder in targets:
        if os.path.isdir(folder):
            names.update(n for n in os.listdir(folder) if not is_temporary(n))
    return names


def complete_check(world, sums, targets):
    """Every source has a complete copy under its own name."""
    by_name = {os.path.basename(p): d for p, d in sums.items()}
    for folder in targets:
        for name in os.listdir(folder) if os.path.isdir(folder) else []:
            if name in by_name and sha256(os.path.join(folder, name)) == by_name[name]:
                by_name.pop(name)
    if by_name:
        fail(f"never arrived whole under their own names: {sorted(by_name)}")


def send_mode(app_dir, rounds, rng):
    world, sums, task, targets = make_world(app_dir, "psp")
    try:
        send = world.program("ambrill-send")
        # One clean timing run in a twin world gives the span to aim the kills at.
        twin, twin_sums, twin_task, twin_targets = make_world(app_dir, "psp")
        # Twice: the second run, with the sources cached, is what the kill
        # rounds see.
        for _ in range(2):
            for folder in twin_targets:
                shutil.rmtree(folder, ignore_errors=True)
                os.makedirs(folder)
            if os.path.exists(twin.state_file):
                os.remove(twin.state_file)
            start = time.time()
            timing = subprocess.run([twin.program("ambrill-send"), twin_task], env=twin.env, capture_output=True,
                                    text=True)
            span = time.time() - start
            if timing.returncode != 0:
                fail(f"the timing run exited with {timing.returncode}:\n{timing.stdout}\n{timing.stderr}")
        complete_check(twin, twin_sums, twin_targets)
        twin.cleanup()
        print(f"a whole run takes {span:.2f}s; killing at random points of it", flush=True)
        seen_temporaries = []
        for round_number in range(rounds + 1):
            # A run whose state file has nothing left starts the task again
            # (the files then arrive once more, renamed).
            pending = os.path.exists(world.state_file) and state_items(world.state_file)
            args = [send] if pending else [send, task]
            # The last kill lands in the middle, so the completing run below
            # has files left to send.
            delay = span * 0.4 if round_number == rounds else rng.uniform(0.02, span * 0.95)
            process = subprocess.Popen(args, env=world.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(delay)
            outcome = "killed" if process.poll() is None else f"ended by itself ({process.returncode})"
            process.kill()
            process.wait()
            seen_temporaries = check_after_kill(world, sums, targets,
                                                f"round {round_number + 1} at {delay:.2f}s: {outcome}")
        # A run to the end completes what is left (when the last round was
        # not killed, nothing is left).
        pending = state_items(world.state_file) if os.path.exists(world.state_file) else [task]
        if pending:
            args = [send] if os.path.exists(world.state_file) else [send, task]
            result = subprocess.run(args, env=world.env, capture_output=True, text=True)
            if result.returncode != 0:
                fail(f"the completing run exited with {result.returncode}:\n{result.stdout}\n{result.stderr}")
        else:
            print("  the last round ended by itself: nothing was left to send")
        left = check_after_kill(world, sums, targets, "after the completing run")
        complete_check(world, sums, targets)
        report_temporaries(seen_temporaries, left)
        names = {os.path.basename(p) for p in sums}
        extra = sorted(n for n in arrived_names(targets) if n not in names)
        print(f"complete copies under other names (sent again after a kill, then renamed): {len(extra)} {extra}")
    finally:
        world.cleanup()


def report_temporaries(before, after):
    print(f"temporaries left by the kills: {len(before)}; still there after the completing run: {len(after)}")
    for path in after:
        print(f"  left: {path}")


def ambrill_transfer_to_the_end(world, display, task):
    """Starts Ambrill, queues the PSP tab, transfers, confirms the summary
    and closes; returns the number of files it queued."""
    app = Ambrill(world, display, None if pending_psp(world) else task, log_name="ambrill-complete.log")
    app.wait_for(lambda: app.find("m_pButtonOk"), "the main window", timeout=120)
    time.sleep(2.0)
    queued = queue_everything(app, 0)
    app.click("m_pButtonOk")

    def done():
        for window in app.windows():
            if window["class"] == "QMessageBox":
                fail(f"the completing run showed a message: {window.get('text')}")
            if window["class"] == "CDoneDlg":
                return window
        return None

    app.wait_for(done, "the completion dialog", timeout=300)
    app.click("m_pButtonOK")
    time.sleep(0.5)
    app.click("m_pButClose")
    if app.wait_exit() != 0:
        fail("Ambrill did not exit with 0")
    return queued


def pending_psp(world):
    if not os.path.exists(world.state_file):
        return []
    return [item for item in state_items(world.state_file) if "|psp|" in item]


def ambrill_mode(app_dir, rounds, rng):
    display = Display()
    world, sums, _, targets = make_world(app_dir, "psp")
    v = world.videos
    # The window transfers to targets with a device page: the PSP.
    task = world.write_task([(f"{v}/bravo.mp4", "M4V", "psp"), (f"{v}/delta.mp4", "M4V", "psp")], ["psp"],
                            name="psp-task.xml")
    psp_sums = {p: d for p, d in sums.items() if os.path.basename(p) in ("bravo.mp4", "delta.mp4")}
    try:
        # Kills at start-up (the task is imported into the state file), during
        # a transfer, and while Close writes the state file.
        seen_temporaries = []
        for round_number in range(rounds):
            phase = ("start", "transfer", "close")[round_number % 3]
            app = Ambrill(world, display, None if pending_psp(world) else task)
            if phase == "start":
                delay = rng.uniform(0.05, 2.0)
                time.sleep(delay)
            else:
                app.wait_for(lambda: app.find("m_pButtonOk"), "the main window", timeout=120)
                time.sleep(2.0)  # the PSP page finds its drive in the background
                if phase == "transfer":
                    queue_everything(app, 0)
                    app.click("m_pButtonOk")
                    delay = rng.uniform(0.05, 2.0)
                else:
                    app.click("m_pButClose")
                    delay = rng.uniform(0.0, 0.3)
                time.sleep(delay)
            outcome = "killed" if app.process.poll() is None else f"ended by itself ({app.process.returncode})"
            app.kill()
            seen_temporaries = check_after_kill(world, sums, targets,
                                                f"round {round_number + 1} ({phase}) at {delay:.2f}s: {outcome}")
        queued = ambrill_transfer_to_the_end(world, display, task)
        left = check_after_kill(world, sums, targets, f"after the completing run ({queued} rows in the PSP list)")
        complete_check(world, psp_sums, targets)
        report_temporaries(seen_temporaries, left)
    finally:
        display.close()
        world.cleanup()


def main():
    if len(sys.argv) not in (3, 4) or sys.argv[1] not in ("send", "ambrill"):
        fail("usage: crash_safety.py send|ambrill APP_FOLDER [ROUNDS]")
    rounds = int(sys.argv[3]) if len(sys.argv) == 4 else 6
    seed = int(os.environ.get("E2E_SEED", str(int(time.time()))))
    print(f"seed {seed} (E2E_SEED={seed} repeats these kills)", flush=True)
    rng = random.Random(seed)
    if sys.argv[1] == "send":
        send_mode(sys.argv[2], rounds, rng)
    else:
        ambrill_mode(sys.argv[2], rounds, rng)
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
