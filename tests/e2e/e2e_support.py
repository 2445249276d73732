"""Shared pieces of the end-to-end tests: a private copy of the application
folder, a scratch world (state file, settings store, a PSP drive on a fixture
system tree, a Zune monitored folder), task files, an X server with a
geometry-reading driver for Ambrill, and file checks."""

import hashlib
import json
import os
import shutil
import signal
import subprocess
import tempfile
import time
import xml.etree.ElementTree as ElementTree

SKIP = 77


def skip(reason):
    print(f"SKIP: {reason}", flush=True)
    raise SystemExit(SKIP)


def fail(reason):
    print(f"FAIL: {reason}", flush=True)
    raise SystemExit(1)


def sha256(path):
    digest = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def write_random_file(path, size):
    with open(path, "wb") as f:
        left = size
        while left > 0:
            chunk = os.urandom(min(left, 1 << 20))
            f.write(chunk)
            left -= len(chunk)


def is_temporary(name):
    """Names the atomic writers use while a file is under way."""
    return name.startswith(".") and (".part-" in name or name.startswith(".init0.ferrona."))


class World:
    """A scratch folder with everything a run of the programs touches."""

    def __init__(self, app_dir, keep=False):
        self.app_source = os.path.abspath(app_dir)
        self.root = tempfile.mkdtemp(prefix="ferrona-e2e.")
        self.keep = keep
        self.app = os.path.join(self.root, "app")
        # A private application folder: the programs find profiles and side
        # files beside themselves, and the test profiles must not land in the
        # build's own folder.
        shutil.copytree(self.app_source, self.app, symlinks=True,
                        ignore=shutil.ignore_patterns("demo", "*.log"))
        self.config = os.path.join(self.root, "config")
        self.registry = os.path.join(self.root, "registry")
        self.videos = os.path.join(self.root, "videos")
        for folder in (self.config, self.registry, self.videos):
            os.makedirs(folder)
        self.env = dict(os.environ)
        self.env.update({
            "XDG_CONFIG_HOME": self.config,
            "FERRONA_REGISTRY_DIR": self.registry,
            # No udisks2 here: an eject must fail fast instead of reaching a real bus.
            "FERRONA_UDISKS_BUS_ADDRESS": "unix:path=" + os.path.join(self.root, "no-bus"),
            "TMPDIR": self.root,
        })
        self.env.pop("AMBRILL_TRACE", None)
        self.psp_root = None
        self.zune_folder = None

    def cleanup(self):
        if not self.keep:
            shutil.rmtree(self.root, ignore_errors=True)

    @property
    def state_file(self):
        return os.path.join(self.config, "Ferrona", "init0.ferrona")

    def program(self, name):
        return os.path.join(self.app, name)

    def regtool(self, *args):
        subprocess.run([self.program("regtool"), *args], env=self.env, check=True,
                       stdout=subprocess.DEVNULL)

    def add_profile(self, name, text):
        with open(os.path.join(self.app, "Ambrill", name + ".ferrona"), "w") as f:
            f.write(text)

    def add_psp_drive(self):
        """A USB drive whose product text names a PSP, mounted at a real
        scratch folder, on a fixture system tree (FERRONA_SYSROOT)."""
        sysroot = os.path.join(self.root, "sysroot")
        self.psp_root = os.path.join(self.root, "PSP")
        os.makedirs(self.psp_root)
        device = os.path.join(sysroot, "sys/devices/pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/host6/block/sdb")
        os.makedirs(os.path.join(device, "device"))
        os.makedirs(os.path.join(device, "sdb1"))
        files = {
            "dev": "8:16\n", "removable": "1\n", "device/vendor": "Sony\n", "device/model": "PSP\n",
            "sdb1/dev": "8:17\n", "sdb1/partition": "1\n",
        }
        for name, text in files.items():
            with open(os.path.join(device, name), "w") as f:
                f.write(text)
        os.makedirs(os.path.join(sysroot, "sys/block"))
        os.symlink(os.path.relpath(device, os.path.join(sysroot, "sys/block")), os.path.join(sysroot, "sys/block/sdb"))
        for kind, name in (("by-uuid", "1234-ABCD"), ("by-label", "PSP")):
            os.makedirs(os.path.join(sysroot, "dev/disk", kind))
            os.symlink("../../sdb1", os.path.join(sysroot, "dev/disk", kind, name))
        os.makedirs(os.path.join(sysroot, "proc/self"))
        with open(os.path.join(sysroot, "proc/self/mountinfo"), "w") as f:
            f.write("21 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                    f"41 21 8:17 / {self.psp_root} rw,nosuid,nodev shared:41 - vfat /dev/sdb1 rw,uid=1000\n")
        self.env["FERRONA_SYSROOT"] = sysroot
        # Keep the drive mounted after a transfer (no safe removal).
        self.regtool("add", "HKCU\\Software\\Ferrona\\V1\\Usb", "Mode", "REG_DWORD", "1")
        return self.psp_root + "/"

    def add_zune_folder(self):
        """The Zune software's monitored folder, with the copying mode."""
        self.zune_folder = os.path.join(self.root, "Zune")
        os.makedirs(self.zune_folder)
        self.regtool("add", "HKCU\\Software\\Microsoft\\Zune\\Groveler", "MonitoredVideoFolders", "REG_MULTI_SZ",
                     self.zune_folder)
        self.regtool("add", "HKCU\\Software\\Ferrona\\V1\\Zune", "Mode", "REG_DWORD", "2")
        return self.zune_folder

    def make_videos(self, specs):
        """specs: (name, size) pairs; returns {path: sha256}."""
        sums = {}
        for name, size in specs:
            path = os.path.join(self.videos, name)
            write_random_file(path, size)
            sums[path] = sha256(path)
        return sums

    def write_task(self, items, targets, name="task.xml"):
        """items: (path, type tag, target) triples."""
        path = os.path.join(self.root, name)
        listing = f"{len(items)}|" + "".join(f"{p}|{t}|{target}|_orvex_" for p, t, target in items)
        with open(path, "w") as f:
            f.write(f'<format source_device="local" target_device="{"".join(t + "|" for t in targets)}" '
                    f'language="1033" version="001">\n<common>\n<item path_type="{listing}"/>\n</common>\n</format>\n')
        return path


def state_items(path):
    """The items of a state file; fails the test when it does not load."""
    try:
        root = ElementTree.parse(path).getroot()
    except (ElementTree.ParseError, OSError) as error:
        fail(f"the state file {path} does not load: {error}")
    if root.tag != "format":
        fail(f"the state file's root is {root.tag}")
    item = root.find("common/item")
    text = item.get("path_type", "") if item is not None else ""
    count_text, _, rest = text.partition("|")
    items = [part for part in rest.split("_orvex_") if part]
    if count_text and int(count_text) != len(items):
        fail(f"the state file counts {count_text} items but holds {len(items)}")
    return items


def check_targets(folders, source_sums):
    """Every file under a final name in the target folders equals one of the
    sources; temporaries of the atomic writer are returned, not judged."""
    by_sum = set(source_sums.values())
    temporaries = []
    for folder in folders:
        if not os.path.isdir(folder):
            continue
        for dirpath, _, names in os.walk(folder):
            for name in names:
                path = os.path.join(dirpath, name)
                if is_temporary(name):
                    temporaries.append(path)
                    continue
                if sha256(path) not in by_sum:
                    fail(f"{path} ({os.path.getsize(path)} bytes) is not a complete copy of any source")
    return temporaries


def check_sources(source_sums):
    for path, digest in source_sums.items():
        if sha256(path) != digest:
            fail(f"the source {path} changed")


class Display:
    """An Xvfb server on a free display number."""

    def __init__(self, width=1280, height=1024):
        for tool in ("Xvfb", "xdotool"):
            if shutil.which(tool) is None:
                skip(f"{tool} is not installed (apt-get install xvfb xdotool)")
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        deadline = time.time() + 30
        while not number.endswith(b"\n") and time.time() < deadline:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        if not number.strip():
            self.process.kill()
            skip("Xvfb did not start")
        self.name = ":" + number.decode().strip()

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()


class Ambrill:
    """A running Ambrill with its geometry report, driven with xdotool."""

    def __init__(self, world, display, task=None, log_name="ambrill.log"):
        self.world = world
        self.display = display
        self.geometry = os.path.join(world.root, "geometry.json")
        if os.path.exists(self.geometry):
            os.remove(self.geometry)
        env = dict(world.env)
        env.update({"DISPLAY": display.name, "QT_QPA_PLATFORM": "xcb", "AMBRILL_TEST_GEOMETRY": self.geometry})
        self.log = open(os.path.join(world.root, log_name), "ab")
        args = [world.program("ambrill")] + ([task] if task else [])
        self.process = subprocess.Popen(args, env=env, stdout=self.log, stderr=subprocess.STDOUT)

    def report(self):
        try:
            with open(self.geometry) as f:
                return json.load(f)
        except (OSError, ValueError):
            return None

    def windows(self):
        report = self.report()
        return report["windows"] if report else []

    def find(self, name, window_filter=None):
        for window in self.windows():
            if window_filter and not window_filter(window):
                continue
            for widget in window["widgets"]:
                if widget["name"] == name:
                    return widget
        return None

    def wait_for(self, predicate, what, timeout=60):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if self.process.poll() is not None:
                fail(f"Ambrill ended (exit {self.process.returncode}) while waiting for {what}")
            value = predicate()
            if value:
                return value
            time.sleep(0.2)
        fail(f"timed out waiting for {what}; last report: {json.dumps(self.report())[:4000]}")

    def xdotool(self, *args):
        subprocess.run(["xdotool", *[str(a) for a in args]], env={**os.environ, "DISPLAY": self.display.name},
                       check=True)

    def click_rect(self, rect, modifier=None):
        x, y, w, h = rect
        self.xdotool("mousemove", "--sync", x + w // 2, y + h // 2)
        if modifier:
            self.xdotool("keydown", modifier)
        self.xdotool("click", 1)
        if modifier:
            self.xdotool("keyup", modifier)
        time.sleep(0.15)

    def click(self, name):
        widget = self.wait_for(lambda: self.find(name), f"the control {name}")
        self.click_rect(widget["rect"])

    def kill(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGKILL)
        self.process.wait()
        self.log.close()

    def wait_exit(self, timeout=60):
        try:
            code = self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            self.kill()
            fail("Ambrill did not end")
        self.log.close()
        return code


def device_tab_bar(app):
    for window in app.windows():
        for widget in window["widgets"]:
            if widget["class"] == "QTabBar" and widget.get("parent") == "m_pTabDeviceList":
                return widget
    return None


def queue_everything(app, index, timeout=60):
    """Makes device tab index current and queues every source file it shows;
    returns the number of queued rows. Repeats while the page is not ready."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        bar = app.wait_for(lambda: device_tab_bar(app), "the device tabs")
        if bar.get("current") != index:
            app.click_rect(bar["tabs"][index]["rect"])
            time.sleep(0.5)
            continue
        source = (app.find("m_pListSrc") or {}).get("rows", [])
        queued = [r for r in (app.find("m_pListDest") or {}).get("rows", []) if r["cells"][1]]
        if not source:
            return len(queued)
        app.click_rect(source[0]["rect"])
        if len(source) > 1:
            app.click_rect(source[-1]["rect"], modifier="shift")
        app.click("m_pButtonToright")
        time.sleep(0.7)
    fail(f"could not queue the files of tab {index}")
