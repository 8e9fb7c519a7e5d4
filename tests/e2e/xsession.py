"""A private X server and the programs started on it: real input through xdotool, pixels through import.

Every process is started here and stopped here by its process id, also when the caller fails or is
told to stop.
"""

import os
import random
import select
import signal
import subprocess
import tempfile
import time
import zlib

DARK_BLUE = (0, 0, 128)
FIRST_DISPLAY = 1000


class Failure(Exception):
    pass


def wait_until(what, predicate, timeout=10.0, step=0.05):
    """Polls predicate until it gives a true value, which it returns; fails naming `what` at the deadline."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise Failure(f"timed out after {timeout:g} s waiting for {what}")
        time.sleep(step)


class Picture:
    """An RGB screenshot; boxes are (left, top, width, height) in window pixels."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    @classmethod
    def from_ppm(cls, data):
        # A binary PPM: magic, width, height and maximum value, separated by white space.
        fields, at = [], 0
        while len(fields) < 4:
            while data[at:at + 1].isspace():
                at += 1
            end = at
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[at:end])
            at = end
        if fields[0] != b"P6" or int(fields[3]) != 255:
            raise Failure(f"screenshot is not an 8-bit binary PPM (header {fields!r})")
        width, height = int(fields[1]), int(fields[2])
        rgb = data[at + 1:at + 1 + 3 * width * height]
        if len(rgb) != 3 * width * height:
            raise Failure(f"screenshot of {width}x{height} is cut short at {len(rgb)} bytes")
        return cls(width, height, rgb)

    def pixel(self, x, y):
        at = 3 * (y * self.width + x)
        return tuple(self.rgb[at:at + 3])

    def count(self, box, matches):
        left, top, width, height = box
        right, bottom = min(left + width, self.width), min(top + height, self.height)
        return sum(1 for y in range(top, bottom) for x in range(left, right) if matches(self.pixel(x, y)))

    def differing(self, other):
        """How many pixels differ from another picture of the same size."""
        if (self.width, self.height) != (other.width, other.height):
            return self.width * self.height
        return sum(1 for at in range(0, len(self.rgb), 3) if self.rgb[at:at + 3] != other.rgb[at:at + 3])

    def write_png(self, path):
        # Written here rather than by ImageMagick, so the file holds no time stamp and is the same each run.
        def chunk(kind, body):
            return (len(body).to_bytes(4, "big") + kind + body
                    + zlib.crc32(kind + body).to_bytes(4, "big"))
        stride = 3 * self.width
        raw = b"".join(b"\0" + self.rgb[y * stride:(y + 1) * stride] for y in range(self.height))
        header = self.width.to_bytes(4, "big") + self.height.to_bytes(4, "big") + bytes([8, 2, 0, 0, 0])
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                      + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def is_dark_blue(rgb):
    return rgb == DARK_BLUE


def is_near_black(rgb):
    return max(rgb) < 64


class Session:
    """An Xvfb of its own and the programs on it; use it in a `with` block."""

    def __init__(self, width=1920, height=1280):
        self.size = (width, height)
        self.server = None
        self.programs = []
        self.env = None
        self.runtime_dir = None

    def __enter__(self):
        # A stop request from ctest or the shell must still reach the clean-up below.
        for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            signal.signal(sig, self._interrupted)
        try:
            self._start_server()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    @staticmethod
    def _interrupted(signum, frame):
        raise SystemExit(128 + signum)

    def _start_server(self):
        # Servers that pick a free display themselves probe from :0 upwards and, while they do, turn away
        # clients of the servers already there. So each session asks for a random display far above
        # those, and -displayfd tells when it is ready; a display already taken ends the server, and the
        # next number is tried.
        numbers = random.Random().sample(range(FIRST_DISPLAY, FIRST_DISPLAY + 10000), 20)
        for number in numbers:
            complaint = self._try_display(number)
            if not complaint:
                break
        else:
            raise Failure(f"Xvfb could not start on any of {len(numbers)} displays; the last said: {complaint}")
        self.runtime_dir = tempfile.TemporaryDirectory(prefix="xsession-")
        # Qt must draw through this server whatever the caller's environment asks of it.
        self.env = dict(os.environ, DISPLAY=f":{number}", LC_ALL="C.UTF-8",
                        QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=self.runtime_dir.name)
        self.env.pop("XAUTHORITY", None)

    def _try_display(self, number):
        """Starts the server on `number` and waits until it is ready; on failure says why."""
        read_end, write_end = os.pipe()
        width, height = self.size
        log = tempfile.TemporaryFile()
        self.server = subprocess.Popen(
            # -noreset: by default the server resets when its last client leaves, and a program started
            # just then is refused.
            ["Xvfb", f":{number}", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=log)
        os.close(write_end)
        reported, complaint = b"", None
        deadline = time.monotonic() + 15
        with os.fdopen(read_end, "rb", buffering=0) as pipe, log:
            while not reported.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0 or not select.select([pipe], [], [], left)[0]:
                    complaint = f"no answer from :{number} within 15 s"
                    break
                chunk = pipe.read(16)
                if not chunk:
                    self.server.wait()
                    log.seek(0)
                    complaint = " ".join(log.read().decode(errors="replace").split()) or f"exit status {self.server.returncode}"
                    break
                reported += chunk
        if complaint:
            self.stop(self.server)
            self.server = None
        return complaint

    def stop_programs(self):
        for process in self.programs:
            self.stop(process)
        self.programs.clear()

    def close(self):
        # Programs go before the server they draw on.
        self.stop_programs()
        if self.server:
            self.stop(self.server)
            self.server = None
        if self.runtime_dir:
            self.runtime_dir.cleanup()
            self.runtime_dir = None

    def stop(self, process):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()

    def run(self, *command):
        result = subprocess.run(command, env=self.env, capture_output=True, timeout=20)
        if result.returncode != 0:
            raise Failure(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
        return result.stdout

    def launch(self, program, *args):
        process = subprocess.Popen([program, *args], env=self.env, stdin=subprocess.DEVNULL)
        self.programs.append(process)
        return process

    def window_of(self, process, name):
        """The visible top-level window of this process with this exact title."""
        def found():
            if process.poll() is not None:
                raise Failure(f"the program ended with status {process.returncode} before showing {name!r}")
            result = subprocess.run(
                ["xdotool", "search", "--all", "--onlyvisible", "--pid", str(process.pid), "--name", f"^{name}$"],
                env=self.env, capture_output=True, timeout=20)
            ids = result.stdout.split()
            return int(ids[0]) if ids else None
        return wait_until(f"window {name!r} of process {process.pid}", found)

    def title(self, window):
        """The title a window manager shows: the UTF-8 _NET_WM_NAME."""
        line = self.run("xprop", "-id", str(window), "-notype", "_NET_WM_NAME").decode().strip()
        name, _, value = line.partition(" = ")
        return value[1:-1] if value.startswith('"') else None

    def client_size(self, window):
        width = height = None
        for line in self.run("xwininfo", "-id", str(window)).decode().splitlines():
            key, _, value = line.strip().partition(":")
            if key == "Width":
                width = int(value)
            elif key == "Height":
                height = int(value)
        return width, height

    def move(self, window, x, y):
        self.run("xdotool", "windowmove", "--sync", str(window), str(x), str(y))

    def screenshot(self, window):
        return Picture.from_ppm(self.run("import", "-window", str(window), "-depth", "8", "ppm:-"))

    def click(self, window, x, y):
        # The pointer moves over the window and the press goes in through XTEST, as a user's would. No
        # --sync: it waits for a move that never comes when the pointer is already there.
        self.run("xdotool", "mousemove", "--window", str(window), str(x), str(y), "click", "1")

    def park_pointer(self):
        """Moves the pointer to the screen's far corner, off every window, so no button shows a hover."""
        width, height = self.size
        self.run("xdotool", "mousemove", str(width - 1), str(height - 1))

    def leave_all_windows(self):
        """No window active: the pointer off every window and the keyboard focus on the root."""
        self.park_pointer()
        root = self.run("xdotool", "search", "--maxdepth", "0", "--name", "").split()[0].decode()
        self.run("xdotool", "windowfocus", root)

    def focus(self, window):
        self.run("xdotool", "windowfocus", "--sync", str(window))

    def keys(self, *keys):
        self.run("xdotool", "key", "--delay", "20", *keys)
