#!/usr/bin/env python3
"""A host for Kovcheck written from docs/kovcheck.md alone.

Usage: documented_host.py KOVCHECK STREAM_NAME KEYWORD...

Creates the stream's five shared objects, starts KOVCHECK on them, reads the
records while it runs and prints one JSON line per record, in the form
kovcheck-host prints them. Kovcheck's log goes to standard error. Exits with
Kovcheck's exit code. The pthread calls go through ctypes; everything else is
plain memory in the mappings, read and written under the stream's lock.
"""

import ctypes
import errno
import json
import mmap
import os
import struct
import subprocess
import sys
import time

SIZE = 65536

LOCK_SIZE = 48
EVENT_SIZE = 96
TABLE_SIZE = 32 + 4096 * 12
PAGE = 4096

PTHREAD_PROCESS_SHARED = 1
PTHREAD_MUTEX_ROBUST = 1
CLOCK_MONOTONIC = 1

STATE_READY, STATE_READING, STATE_RELEASED = 2, 3, 4
RECORD_HEAD = 268
ADAPTER_SIZE = 1052
TAIL_INTS = {"cuda": 2, "intelcodec": 1}

libc = ctypes.CDLL("libc.so.6", use_errno=True)


class Timespec(ctypes.Structure):
    _fields_ = [("tv_sec", ctypes.c_long), ("tv_nsec", ctypes.c_long)]


class SharedObject:
    """One object in /dev/shm, created (never opened) by this host."""

    def __init__(self, name, size):
        self.path = "/dev/shm/" + name
        fd = os.open(self.path, os.O_RDWR | os.O_CREAT | os.O_EXCL, 0o600)
        try:
            os.ftruncate(fd, size)  # zero-filled
            self.map = mmap.mmap(fd, size)
        finally:
            os.close(fd)
        self.size = size
        self.base = ctypes.addressof(ctypes.c_char.from_buffer(self.map))

    def u32(self, offset):
        return struct.unpack_from("<I", self.map, offset)[0]

    def put_u32(self, offset, value):
        struct.pack_into("<I", self.map, offset, value)

    def remove(self):
        os.unlink(self.path)


def check(rc, what):
    if rc != 0:
        raise OSError(rc, what + " failed: " + os.strerror(rc))


def init_mutex(address):
    attr = ctypes.create_string_buffer(64)
    check(libc.pthread_mutexattr_init(attr), "pthread_mutexattr_init")
    check(libc.pthread_mutexattr_setpshared(attr, PTHREAD_PROCESS_SHARED), "setpshared")
    check(libc.pthread_mutexattr_setrobust(attr, PTHREAD_MUTEX_ROBUST), "setrobust")
    check(libc.pthread_mutex_init(ctypes.c_void_p(address), attr), "pthread_mutex_init")
    libc.pthread_mutexattr_destroy(attr)


def lock(address):
    rc = libc.pthread_mutex_lock(ctypes.c_void_p(address))
    if rc == errno.EOWNERDEAD:
        libc.pthread_mutex_consistent(ctypes.c_void_p(address))
    elif rc != 0:
        raise OSError(rc, "pthread_mutex_lock")


def unlock(address):
    libc.pthread_mutex_unlock(ctypes.c_void_p(address))


class Lock:
    def __init__(self, name):
        self.obj = SharedObject(name, LOCK_SIZE)
        # Nobody else knows the name yet: no compare-and-swap needed.
        self.obj.put_u32(0, 1)
        init_mutex(self.obj.base + 8)
        self.obj.put_u32(0, 2)

    def __enter__(self):
        lock(self.obj.base + 8)

    def __exit__(self, *_):
        unlock(self.obj.base + 8)


class Event:
    def __init__(self, name):
        self.obj = SharedObject(name, EVENT_SIZE)
        self.obj.put_u32(0, 1)
        init_mutex(self.obj.base + 8)
        attr = ctypes.create_string_buffer(64)
        check(libc.pthread_condattr_init(attr), "pthread_condattr_init")
        check(libc.pthread_condattr_setpshared(attr, PTHREAD_PROCESS_SHARED), "condattr_setpshared")
        check(libc.pthread_condattr_setclock(attr, CLOCK_MONOTONIC), "condattr_setclock")
        check(libc.pthread_cond_init(ctypes.c_void_p(self.obj.base + 48), attr), "pthread_cond_init")
        libc.pthread_condattr_destroy(attr)
        self.obj.put_u32(0, 2)

    def set(self):
        if self.obj.u32(4) == 1:
            return
        lock(self.obj.base + 8)
        self.obj.put_u32(4, 1)
        unlock(self.obj.base + 8)
        libc.pthread_cond_broadcast(ctypes.c_void_p(self.obj.base + 48))

    def reset(self):
        if self.obj.u32(4) == 0:
            return
        lock(self.obj.base + 8)
        self.obj.put_u32(4, 0)
        unlock(self.obj.base + 8)

    def wait(self, seconds):
        if self.obj.u32(4) == 1:
            return True
        deadline = time.clock_gettime(CLOCK_MONOTONIC) + seconds
        ts = Timespec(int(deadline), int((deadline - int(deadline)) * 1e9))
        lock(self.obj.base + 8)
        try:
            while self.obj.u32(4) == 0:
                rc = libc.pthread_cond_timedwait(ctypes.c_void_p(self.obj.base + 48),
                                                 ctypes.c_void_p(self.obj.base + 8), ctypes.byref(ts))
                if rc == errno.EOWNERDEAD:
                    libc.pthread_mutex_consistent(ctypes.c_void_p(self.obj.base + 8))
                elif rc != 0:
                    break
            return self.obj.u32(4) == 1
        finally:
            unlock(self.obj.base + 8)


class Stream:
    def __init__(self, name, size):
        self.lock = Lock(name + "_Lock")
        self.read_event = Event(name + "_ReadEvent")
        self.write_event = Event(name + "_WriteEvent")
        self.table = SharedObject(name + "_SharedData", TABLE_SIZE)
        self.buffer = SharedObject(name + "_SharedBuffer", max(1, size // 4096) * PAGE)

    def objects(self):
        return [self.lock.obj, self.read_event.obj, self.write_event.obj, self.table, self.buffer]

    def _ready_entry(self, take=True):
        """Under the lock: the index and offset of the oldest ready entry of
        tag 0, marked as being read when take."""
        t = self.table
        capacity, read, write, fill = t.u32(8), t.u32(12), t.u32(16), t.u32(20)
        if not 1 <= capacity <= 4096 or read >= capacity or write >= capacity:
            return None
        if fill == 0 and read == write:
            used = 0
        elif fill == 1 and read == write:
            used = capacity
        elif fill == 2 and read != write:
            used = (write - read) % capacity
        else:
            return None
        for k in range(used):
            i = (read + k) % capacity
            entry = 32 + 12 * i
            if t.u32(entry + 8) == STATE_READY and t.u32(entry + 4) == 0:
                if take:
                    t.put_u32(entry + 8, STATE_READING)
                return i, t.u32(entry)
        return None

    def _block(self, offset):
        """The payload at offset, checked to be a block inside the buffer."""
        b = self.buffer
        if offset < 64 or offset % 8 or offset > b.size:
            return None
        if b.u32(offset - 20) != offset - 32:
            return None
        size = b.u32(offset - 32)
        if offset + size > b.size:
            return None
        return bytes(b.map[offset:offset + size])

    def take(self):
        """The next record's bytes (None for a damaged block), or False when nothing is ready."""
        with self.lock:
            found = self._ready_entry()
        if not found:
            return False
        index, offset = found
        data = self._block(offset)
        with self.lock:
            self.table.put_u32(32 + 12 * index + 8, STATE_RELEASED)  # the block is left to the writer
            wake_writer = self.table.map[26] != 0
        if wake_writer:
            self.write_event.set()
        return data

    def wait(self, seconds):
        with self.lock:
            if self._ready_entry(take=False):
                return
            self.read_event.reset()
            self.table.map[25] = 1
        self.read_event.wait(seconds)
        with self.lock:
            self.table.map[25] = 0


def text(raw):
    return raw.split(b"\0", 1)[0].decode("utf-8", "replace")


def record_json(data):
    if data is None or len(data) < RECORD_HEAD:
        return None
    name = text(data[:256])
    payload, result = struct.unpack_from("<Ii", data, 260)
    tail = [struct.unpack_from("<i", data, RECORD_HEAD + 4 * i)[0]
            for i in range(TAIL_INTS.get(name, 0)) if RECORD_HEAD + 4 * (i + 1) <= len(data)]
    parts = ['"check":' + json.dumps(name, ensure_ascii=False), '"success":%d' % data[256],
             '"payload":%d' % payload, '"result":%d' % result,
             '"tail":[' + ",".join(str(v) for v in tail) + "]"]
    if name == "cardinfo":
        count = min(payload // ADAPTER_SIZE, (len(data) - RECORD_HEAD) // ADAPTER_SIZE)
        adapters = []
        for i in range(count):
            e = RECORD_HEAD + i * ADAPTER_SIZE
            fields = [("index", str(struct.unpack_from("<i", data, e)[0])),
                      ("description", json.dumps(text(data[e + 4:e + 516]), ensure_ascii=False)),
                      ("cudaDriver", json.dumps(text(data[e + 532:e + 792]), ensure_ascii=False)),
                      ("cudaCapability", json.dumps(text(data[e + 792:e + 1052]), ensure_ascii=False))]
            adapters.append("{" + ",".join('"%s":%s' % f for f in fields) + "}")
        parts.append('"adapters":[' + ",".join(adapters) + "]")
    return "{" + ",".join(parts) + "}"


def main(argv):
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    kovcheck, name, keywords = argv[0], argv[1], argv[2:]
    stream = Stream(name, SIZE)
    try:
        child = subprocess.Popen([kovcheck, name, str(SIZE)] + keywords, stdout=sys.stderr)
        while True:
            ended = child.poll() is not None
            data = stream.take()
            if data is False:
                if ended:
                    break
                stream.wait(0.05)
                continue
            line = record_json(data)
            if line is None:
                sys.stderr.write("documented_host: skipped a block that holds no record\n")
            else:
                sys.stdout.write(line + "\n")
        return child.returncode
    finally:
        for obj in stream.objects():
            obj.remove()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
