#!/usr/bin/env python3
"""ambrill-send stopped from outside, then run again: once with SIGINT (the
run ends after the current chunk, removes its temporary, records what
arrived and exits 130) and once with SIGKILL (arrivals were recorded as they
landed; the next run removes the orphaned temporary). Each file goes to two
targets. After the second run every file has arrived exactly once per target
(no "(1)" copies), no temporary is left and no source changed.

Usage: interrupt_send.py APP_FOLDER"""

import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_support import World, check_sources, fail, is_temporary, sha256, state_items  # noqa: E402

VIDEOS = [(f"clip{n}.mp4", 24 << 20) for n in range(6)]


def make_world(app_dir):
    world = World(app_dir, keep=bool(os.environ.get("E2E_KEEP")))
    out = os.path.join(world.root, "out")
    folders = []
    for name, folder in (("first", "One"), ("second", "Two")):
        os.makedirs(os.path.join(out, folder))
        folders.append(os.path.join(out, folder))
        world.add_profile(name, f"""<profile device_name="custom" firmware="1.0">
<writetype type="COPYWITHFILECONTENT"/>
<extension list=".MP4|"/>
<writepath path="MP4:{out}/{folder}/|"/>
</profile>
""")
    sums = world.make_videos(VIDEOS)
    items = [(path, "MP4", target) for path in sorted(sums) for target in ("first", "second")]
    task = world.write_task(items, ["first", "second"])
    return world, sums, task, folders


def final_names(folder):
    return sorted(n for n in os.listdir(folder) if not is_temporary(n))


def temporaries(folders):
    return [os.path.join(f, n) for f in folders for n in os.listdir(f) if is_temporary(n)]


def wait_for_arrivals(folders, count, process, timeout=120):
    """Waits until at least count files sit under final names and another
    file is under way (its temporary exists)."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        if sum(len(final_names(f)) for f in folders) >= count and temporaries(folders):
            return
        if process.poll() is not None:
            fail(f"ambrill-send ended ({process.returncode}) before {count} files arrived")
        time.sleep(0.01)
    fail(f"{count} files did not arrive within {timeout}s")


def check_complete(sums, folders):
    wanted = sorted(os.path.basename(p) for p in sums)
    by_name = {os.path.basename(p): digest for p, digest in sums.items()}
    for folder in folders:
        names = final_names(folder)
        if names != wanted:
            fail(f"{folder} holds {names}, expected each file once: {wanted}")
        for name in names:
            if sha256(os.path.join(folder, name)) != by_name[name]:
                fail(f"{folder}/{name} is not a complete copy of its source")
    left = temporaries(folders)
    if left:
        fail(f"temporaries left behind: {left}")
    check_sources(sums)


def interrupted_then_completed(app_dir, how):
    world, sums, task, folders = make_world(app_dir)
    try:
        send = world.program("ambrill-send")
        process = subprocess.Popen([send, task], env=world.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                   text=True)
        # Some files have arrived and the next one is under way.
        wait_for_arrivals(folders, 1, process)
        process.send_signal(signal.SIGINT if how == "SIGINT" else signal.SIGKILL)
        out, err = process.communicate(timeout=120)
        if how == "SIGINT":
            if process.returncode != 130:
                fail(f"SIGINT: exit {process.returncode}, expected 130\n{out}\n{err}")
            left = temporaries(folders)
            if left:
                fail(f"SIGINT: temporaries left behind: {left}")
            if "arrived" not in out:
                fail(f"SIGINT: the output does not say what arrived:\n{out}")
        elif process.returncode != -signal.SIGKILL:
            fail(f"SIGKILL: the process ended with {process.returncode} before the kill")
        pending = state_items(world.state_file)
        arrived = sum(len(final_names(f)) for f in folders)
        if len(pending) != 2 * len(VIDEOS) - arrived:
            fail(f"{how}: {arrived} files arrived but the state still queues {len(pending)} of "
                 f"{2 * len(VIDEOS)}:\n{pending}")
        print(f"{how}: {arrived} arrived, {len(pending)} queued", flush=True)

        result = subprocess.run([send], env=world.env, capture_output=True, text=True, timeout=300)
        if result.returncode != 0:
            fail(f"{how}: the second run exited with {result.returncode}:\n{result.stdout}\n{result.stderr}")
        check_complete(sums, folders)
        if state_items(world.state_file):
            fail(f"{how}: the state still queues files after everything arrived")
        print(f"{how}: every file arrived exactly once per target, no temporary left", flush=True)
    finally:
        world.cleanup()


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    for how in ("SIGINT", "SIGKILL"):
        interrupted_then_completed(sys.argv[1], how)
    return 0


if __name__ == "__main__":
    sys.exit(main())
