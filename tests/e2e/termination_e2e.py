#!/usr/bin/env python3
"""Ambrill and the end of the user's session: SIGTERM while the window is
idle, and SIGHUP in the middle of a large file's transfer, each end the
program as its Close button does. It exits with 0, the state file keeps the
queued files, and no temporary of the cancelled file stays on the target.

The program runs under Xvfb (the transfer is started with xdotool); the
target is the PSP on a fixture drive, a folder of the scratch world.

Usage: termination_e2e.py APP_FOLDER
Exit 77 (skipped) when Xvfb or xdotool is missing."""

import os
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_support import Ambrill, Display, World, fail, is_temporary, queue_everything, state_items  # noqa: E402

BIG = 1 << 30    # long enough that the signal lands inside its copy
SMALL = 1 << 20


def make_source(path, size):
    with open(path, "wb") as f:
        f.truncate(size)  # content does not matter here, only the time it takes to copy


def queued_in_state(world):
    """Source paths the state file keeps queued for the PSP."""
    queued = set()
    for item in state_items(world.state_file):
        fields = item.split("|")
        if len(fields) >= 4 and fields[2] == "psp" and fields[3] == "1":
            queued.add(fields[0])
    return queued


def queue_one(app, name, timeout=60):
    """Queues the source file shown as name on the current tab."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        queued = [r for r in (app.find("m_pListDest") or {}).get("rows", []) if r["cells"][1] == name]
        if queued:
            return
        rows = [r for r in (app.find("m_pListSrc") or {}).get("rows", []) if r["cells"][0] == name]
        if rows:
            app.click_rect(rows[0]["rect"])
            app.click("m_pButtonToright")
        time.sleep(0.7)  # the page was not ready yet, or a refresh undid the step
    fail(f"could not queue {name}")


def sigterm_while_idle(world, display, task, big, small):
    app = Ambrill(world, display, task, log_name="ambrill-sigterm.log")
    app.wait_for(lambda: app.find("m_pButtonOk"), "the main window", timeout=120)
    time.sleep(2.0)  # the PSP page finds its drive in the background
    # The imported task marks every file; Close writes the queue as it is then.
    queue_one(app, os.path.basename(big))
    app.process.send_signal(signal.SIGTERM)
    code = app.wait_exit()
    if code != 0:
        fail(f"SIGTERM while idle: exit {code}, expected 0")
    kept = queued_in_state(world)
    if kept != {big}:
        fail(f"SIGTERM while idle: the state file keeps {sorted(kept)} queued, expected only {big}")
    if not any(item.startswith(small + "|") for item in state_items(world.state_file)):
        fail(f"SIGTERM while idle: {small} is gone from the state file")
    print("SIGTERM while idle: exit 0, the queued file kept as queued in the state file", flush=True)


def sighup_during_transfer(world, display, sources, target_folder):
    # Started without a task: the window shows the files of the state file.
    app = Ambrill(world, display, None, log_name="ambrill-sighup.log")
    app.wait_for(lambda: app.find("m_pButtonOk"), "the main window", timeout=120)
    time.sleep(2.0)
    if queue_everything(app, 0) != len(sources):
        fail(f"not all of {sources} could be queued")
    app.click("m_pButtonOk")

    deadline = time.time() + 120
    temporaries = []
    while not temporaries and time.time() < deadline:
        if app.process.poll() is not None:
            fail(f"Ambrill ended (exit {app.process.returncode}) before the transfer began")
        temporaries = [n for n in os.listdir(target_folder) if is_temporary(n)]
        if not temporaries:
            time.sleep(0.01)
    if not temporaries:
        fail("the transfer never began")
    app.process.send_signal(signal.SIGHUP)
    code = app.wait_exit()
    if code != 0:
        fail(f"SIGHUP during a transfer: exit {code}, expected 0")

    left = [n for n in os.listdir(target_folder) if is_temporary(n)]
    if left:
        fail(f"temporaries left on the target: {left}")
    arrived = {path for path in sources
               if os.path.isfile(os.path.join(target_folder, os.path.basename(path)))}
    unsent = set(sources) - arrived
    if not unsent:
        fail("every file arrived before the signal was handled: nothing was cancelled")
    kept = queued_in_state(world)
    if not unsent <= kept:
        fail(f"unsent files {sorted(unsent - kept)} are missing from the state file (it keeps {sorted(kept)})")
    print(f"SIGHUP during a transfer: exit 0, no temporary left, unsent {sorted(unsent)} kept in the state file",
          flush=True)


def main():
    if len(sys.argv) != 2:
        fail("usage: termination_e2e.py APP_FOLDER")
    display = Display()
    world = World(sys.argv[1], keep=bool(os.environ.get("E2E_KEEP")))
    try:
        psp = world.add_psp_drive()
        target_folder = os.path.join(psp, "VIDEO")
        os.makedirs(target_folder)
        big = os.path.join(world.videos, "big.mp4")
        small = os.path.join(world.videos, "small.mp4")
        make_source(big, BIG)
        make_source(small, SMALL)
        sources = [big, small]
        task = world.write_task([(big, "M4V", "psp"), (small, "M4V", "psp")], ["psp"])
        sigterm_while_idle(world, display, task, big, small)
        sighup_during_transfer(world, display, sources, target_folder)
    finally:
        display.close()
        world.cleanup()
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
