#!/usr/bin/env python3
"""Ambrill under a real X server (Xvfb), driven with xdotool by the control
positions the program reports (AMBRILL_TEST_GEOMETRY): a task for a PSP on a
fixture drive and for the Zune monitored folder; the Zune tab's files are
queued with the mouse, the PSP tab's with the keyboard (Ctrl+A and Enter in
the source list, Tab until Transfer has the focus, Space), every file
arrives byte-exact, and the completion dialog is saved as a screenshot in
the artifacts folder.

Usage: ambrill_gui_e2e.py APP_FOLDER ARTIFACTS_FOLDER
Exit 77 (skipped) when Xvfb or xdotool is missing."""

import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_support import Ambrill, Display, World, check_sources, fail, sha256, skip, state_items  # noqa: E402


def tab_bar(app):
    for window in app.windows():
        for widget in window["widgets"]:
            if widget["class"] == "QTabBar" and widget.get("parent") == "m_pTabDeviceList":
                return widget
    return None


def rows(app, name):
    widget = app.find(name)
    return widget["rows"] if widget else None


def queue_tab(app, index, expected_names):
    """Makes tab index current and queues every source file shown for it.
    The pages find their devices in the background and may refresh the
    lists meanwhile, so each step is checked and repeated when undone."""
    expected = sorted(expected_names)
    for attempt in range(8):
        bar = app.wait_for(lambda: tab_bar(app), "the device tabs")
        if bar.get("current") != index:
            app.click_rect(bar["tabs"][index]["rect"])
            app.wait_for(lambda: (tab_bar(app) or {}).get("current") == index, f"tab {index} to become current")

        def view():
            source = rows(app, "m_pListSrc") or []
            queued = [r for r in rows(app, "m_pListDest") or [] if r["cells"][1]]
            names = sorted([r["cells"][0] for r in source] + [r["cells"][1] for r in queued])
            return (source, queued) if names == expected else None

        source, queued = app.wait_for(view, f"the files {expected} on tab {index}")
        if source:
            app.click_rect(source[0]["rect"])
            if len(source) > 1:
                app.click_rect(source[-1]["rect"], modifier="shift")
            app.click("m_pButtonToright")
            time.sleep(0.7)
        settled = view()
        if settled and not settled[0] and (tab_bar(app) or {}).get("current") == index:
            return
        time.sleep(1.0)  # the page was not ready yet, or a refresh undid the step
    fail(f"tab {index}: the files {expected} could not be queued")


def focused(app):
    for window in app.windows():
        for widget in window["widgets"]:
            if widget.get("focus"):
                return widget["name"] or widget["class"]
    return None


def queue_by_keyboard(app, index, expected_names):
    """Makes tab index current and queues its files with the keyboard: a
    click gives the source list the focus, Ctrl+A selects every row, Enter
    queues them. Repeated while the page is not ready yet."""
    expected = sorted(expected_names)
    for attempt in range(8):
        bar = app.wait_for(lambda: tab_bar(app), "the device tabs")
        if bar.get("current") != index:
            app.click_rect(bar["tabs"][index]["rect"])
            app.wait_for(lambda: (tab_bar(app) or {}).get("current") == index, f"tab {index} to become current")
        source = app.wait_for(lambda: rows(app, "m_pListSrc"), f"the source rows of tab {index}")
        app.click_rect(source[0]["rect"])
        app.wait_for(lambda: focused(app) == "m_pListSrc", "the source list to have the focus")
        app.xdotool("key", "ctrl+a")
        app.xdotool("key", "Return")
        time.sleep(0.7)
        queued = sorted(r["cells"][1] for r in rows(app, "m_pListDest") or [] if r["cells"][1])
        if not rows(app, "m_pListSrc") and queued == expected:
            return
        time.sleep(1.0)  # the page was not ready yet
    fail(f"tab {index}: the files {expected} could not be queued with the keyboard")


def tab_to_transfer(app):
    """Presses Tab until Transfer has the focus; the way there goes through
    the lists and the buttons, never inside a list's cells."""
    walked = []
    for _ in range(20):
        app.xdotool("key", "Tab")
        name = app.wait_for(lambda: focused(app), "a control with the focus")
        time.sleep(0.5)  # the report is written a moment after the focus moved
        name = focused(app)
        walked.append(name)
        if name == "m_pButtonOk":
            return walked
    fail(f"Tab never reached Transfer: {walked}")


def main():
    if len(sys.argv) != 3:
        fail("usage: ambrill_gui_e2e.py APP_FOLDER ARTIFACTS_FOLDER")
    app_dir, artifacts = sys.argv[1], sys.argv[2]
    if shutil.which("import") is None:
        skip("ImageMagick's import is not installed")
    display = Display()
    world = World(app_dir, keep=bool(os.environ.get("E2E_KEEP")))
    app = None
    try:
        psp = world.add_psp_drive()
        zune = world.add_zune_folder()
        # Copying mode with the bytes: the sample zune profile names files
        # only (COPYWITHFILENAME), which in the copying mode gives empty files.
        world.add_profile("zune", """<profile device_name="ZUNE" firmware="">
<writetype type="COPYWITHFILECONTENT"/>
<extension list=".WMV|.MP4|"/>
</profile>
""")
        sums = world.make_videos([("holiday.mp4", 3 << 20), ("concert.mp4", 5 << 20), ("trailer.wmv", 2 << 20),
                                  ("interview.mp4", 1 << 20)])
        v = world.videos
        task = world.write_task([(f"{v}/holiday.mp4", "M4V", "psp"), (f"{v}/concert.mp4", "M4V", "psp"),
                                 (f"{v}/trailer.wmv", "WMV", "zune"), (f"{v}/interview.mp4", "MP4", "zune")],
                                ["psp", "zune"])
        expected = {"psp": ["holiday.mp4", "concert.mp4"], "zune": ["trailer.wmv", "interview.mp4"]}

        app = Ambrill(world, display, task)
        app.wait_for(lambda: app.find("m_pButtonOk"), "the main window")
        bar = app.wait_for(lambda: (tab_bar(app) or {}).get("tabs"), "the device tabs")
        names = [tab["text"] for tab in bar]
        if names != ["PSP", "ZUNE"]:
            fail(f"device tabs {names}, expected PSP and ZUNE")
        time.sleep(2.0)  # the pages find their devices in the background
        queue_tab(app, 1, expected["zune"])
        queue_by_keyboard(app, 0, expected["psp"])
        walked = tab_to_transfer(app)
        print(f"Tab walked {walked}")
        if "m_pListDest" not in walked or "m_pButtonToright" not in walked:
            fail(f"Tab skipped the lists or the arrows: {walked}")
        app.xdotool("key", "space")
        # Message boxes of the run would name a problem; the completion
        # dialog is the one with m_pButtonOK.
        def done_or_message():
            for window in app.windows():
                if window["class"] == "QMessageBox":
                    fail(f"the run showed a message: {window.get('text')}")
                if any(w["name"] == "m_pButtonOK" for w in window["widgets"]):
                    return window
            return None

        done = app.wait_for(done_or_message, "the completion dialog", timeout=180)
        time.sleep(1.0)  # let it paint
        done = app.wait_for(done_or_message, "the completion dialog")
        os.makedirs(artifacts, exist_ok=True)
        shot = os.path.join(artifacts, "ambrill-completion.png")
        x, y, w, h = done["rect"]
        subprocess.run(["import", "-display", display.name, "-window", "root", "-crop", f"{w}x{h}+{x}+{y}",
                        "+repage", shot], check=True)
        print(f"screenshot: {shot}")
        def listed(name):  # a list that is hidden (nothing to show) is not reported
            found = [x for x in done["widgets"] if x["name"] == name]
            return [r["cells"] for r in found[0]["rows"]] if found else []
        success, failed = listed("m_pListSuccess"), listed("m_pListFail")
        print(f"completion dialog: arrived {success}, failed {failed}")
        if failed:
            fail(f"files failed: {failed}")
        app.click("m_pButtonOK")
        app.wait_for(lambda: not any(any(x["name"] == "m_pButtonOK" for x in win["widgets"])
                                     for win in app.windows()), "the completion dialog to close")

        # Byte-exact arrivals; sources untouched.
        arrivals = {"holiday.mp4": os.path.join(psp, "VIDEO", "holiday.mp4"),
                    "concert.mp4": os.path.join(psp, "VIDEO", "concert.mp4"),
                    "trailer.wmv": os.path.join(zune, "trailer.wmv"),
                    "interview.mp4": os.path.join(zune, "interview.mp4")}
        for name, path in arrivals.items():
            if not os.path.isfile(path):
                fail(f"{name} did not arrive at {path}")
            if sha256(path) != sums[os.path.join(v, name)]:
                fail(f"{path} differs from its source")
            subprocess.run(["cmp", os.path.join(v, name), path], check=True)
        check_sources(sums)
        print("all four files arrived byte-exact")

        # Close: the state file no longer lists the transferred files.
        app.click("m_pButClose")
        code = app.wait_exit()
        if code != 0:
            fail(f"Ambrill exited with {code}")
        if os.path.exists(world.state_file):
            left = state_items(world.state_file)
            if left:
                fail(f"transferred files are still in the state file: {left}")
        print("Ambrill closed with 0; the state file holds no transferred file")
    finally:
        if app is not None and app.process.poll() is None:
            app.kill()
        display.close()
        world.cleanup()
    return 0


if __name__ == "__main__":
    sys.exit(main())
