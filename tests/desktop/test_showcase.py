"""The widgets, the clipboard and the fatal-error screen on a real X11 display, driven the
way a player would: with the pointer, the keyboard, the wheel and another program's
clipboard. The showcase program writes what its widgets did to its standard output."""
import fcntl
import os
import signal
import subprocess
import threading
import time

import pytest
from PIL import ImageGrab

from held_display import held_display

SHOWCASE = os.environ.get("QZ_SHOWCASE")
DISPLAY = os.environ.get("DISPLAY")
pytestmark = pytest.mark.skipif(not SHOWCASE or not DISPLAY, reason="needs an X11 display and the showcase program")

# The veil of the error screen over the showcase's black background.
VEIL_OVER_BLACK = (17 * 210 >> 8, 114 * 210 >> 8, 169 * 210 >> 8)
WHITE = (255, 255, 255)


@pytest.fixture(scope="module", autouse=True)
def display_to_ourselves():
    """The display has one clipboard, and the shell's own tests may be using it meanwhile.
    A connection of our own is held throughout, since a server whose last client leaves
    starts afresh and may refuse the next one while it does."""
    if not DISPLAY:
        yield
        return
    # Taken before the lock: once we are let in, the server stays up for the programs below.
    with held_display() as display:
        path = "/tmp/quazel-clipboard-" + DISPLAY.replace("/", "_") + ".lock"
        with open(path, "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            yield display


def clipboard_text():
    """What another program pastes from the clipboard now."""
    pasted = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, timeout=5)
    return pasted.stdout.rstrip(b"\0")


def clipboard_becomes(wanted, timeout=5.0):
    """The clipboard as another program pastes it, once it holds the text or the time is up: on a
    busy machine the showcase may take a while to act on the keys it was sent."""
    deadline = time.monotonic() + timeout
    text = clipboard_text()
    while text != wanted and time.monotonic() < deadline:
        time.sleep(0.05)
        text = clipboard_text()
    return text


@pytest.fixture
def opener(tmp_path):
    """A stand-in for the desktop's opener that writes down the link it was given."""
    record = tmp_path / "opened"
    script = tmp_path / "xdg-open"
    script.write_text(f"#!/bin/sh\nprintf '%s' \"$1\" > '{record}'\n")
    script.chmod(0o755)
    return record


class Showcase:
    def __init__(self, scale, tmp_path, opener=None):
        self.scale = scale
        self.shots = tmp_path
        environment = dict(os.environ)
        if opener:
            environment["PATH"] = f"{opener.parent}:{environment['PATH']}"
        arguments = [SHOWCASE] + (["scale:2"] if scale == 2 else [])
        self.process = subprocess.Popen(arguments, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                                        env=environment)
        self.lines, self.errors = [], []
        for stream, into in ((self.process.stdout, self.lines), (self.process.stderr, self.errors)):
            threading.Thread(target=self._collect, args=(stream, into), daemon=True).start()
        self.wait_for("ready", timeout=20)

    @staticmethod
    def _collect(stream, into):
        for line in stream:
            into.append(line.rstrip("\n"))

    def wait_for(self, wanted, source=None, timeout=5.0):
        source = self.lines if source is None else source
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = [line for line in list(source) if (wanted(line) if callable(wanted) else line == wanted)]
            if found:
                return found[-1]
            if self.process.poll() is not None and source is self.lines:
                break
            time.sleep(0.02)
        raise AssertionError(f"never saw {wanted!r}; saw {source[-10:]!r}, errors {self.errors[-10:]!r}, "
                             f"status {self.process.poll()!r}")

    def point(self, x, y):
        """Window pixels to screen pixels; the window sits at the screen's top left."""
        return str(x * self.scale), str(y * self.scale)

    def move(self, x, y):
        subprocess.run(["xdotool", "mousemove", *self.point(x, y)], check=True)

    def click(self, x, y, button=1):
        subprocess.run(["xdotool", "mousemove", *self.point(x, y), "click", str(button)], check=True)
        time.sleep(0.05)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "20", "--", text], check=True)

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "30", *keys], check=True)

    def screenshot(self, name):
        time.sleep(0.15)
        image = ImageGrab.grab(xdisplay=DISPLAY)
        image.save(self.shots / f"{name}-scale{self.scale}.png")
        return image

    def pixel(self, image, x, y):
        return image.getpixel((x * self.scale, y * self.scale))[:3]

    def stop(self, how=signal.SIGTERM):
        self.process.send_signal(how)
        return self.process.wait(timeout=10)

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


@pytest.fixture
def showcases(tmp_path):
    started = []

    def start(scale=1, opener=None):
        started.append(Showcase(scale, tmp_path, opener))
        return started[-1]

    yield start
    for showcase in started:
        showcase.close()


@pytest.mark.parametrize("scale", [1, 2])
def test_every_widget_takes_clicks_typing_and_the_wheel(showcases, opener, scale):
    showcase = showcases(scale, opener)

    showcase.click(100, 68)
    showcase.type("hello")
    showcase.wait_for("text plain: hello")

    # A number box keeps the sign at the front and refuses letters.
    showcase.click(100, 128)
    showcase.type("-1x2")
    showcase.wait_for("text number: -12")

    showcase.click(100, 98)
    showcase.type("pw")
    showcase.wait_for("text masked: pw")

    showcase.click(30, 318)
    showcase.wait_for("checkbox on")
    showcase.move(700, 600)
    image = showcase.screenshot("widgets")
    # The box's mark, a white square inside it.
    assert showcase.pixel(image, 27, 317) == WHITE

    showcase.click(60, 290)
    showcase.wait_for("button clicked")

    showcase.click(60, 258)
    showcase.screenshot("dropdown-open")
    showcase.click(60, 275)
    showcase.wait_for("dropdown Beta")

    showcase.click(120, 347)
    showcase.wait_for(lambda line: line.startswith("slider "))

    showcase.move(500, 100)
    for _ in range(3):
        showcase.click(500, 100, button=5)
    showcase.wait_for(lambda line: line.startswith("scrolled ") and int(line.split()[1]) > 50)
    showcase.screenshot("scrolled")

    # The link in the rich label goes to the desktop's opener.
    showcase.click(60, 228)
    deadline = time.monotonic() + 5
    while not opener.exists() and time.monotonic() < deadline:
        time.sleep(0.05)
    assert opener.read_text() == "https://quazelbox.example/guide"

    assert showcase.stop() == 0
    assert "bye" in showcase.lines


def test_text_goes_both_ways_with_the_clipboard(showcases, display_to_ourselves):
    showcase = showcases()
    showcase.click(100, 68)
    showcase.type("copy me")
    showcase.key("ctrl+a", "ctrl+c")
    assert clipboard_becomes(b"copy me") == b"copy me"

    # A label's text can be copied too.
    showcase.click(40, 38)
    showcase.key("ctrl+c")
    assert clipboard_becomes(b"Select this text and copy it") == b"Select this text and copy it"

    # xclip serves one paste, so the paste waits until the server says xclip holds the clipboard.
    showcases_own = display_to_ourselves.clipboard_owner()
    subprocess.run(["xclip", "-i", "-selection", "clipboard", "-loops", "1"], input=b"from\noutside", timeout=5,
                   stdout=subprocess.DEVNULL)
    deadline = time.monotonic() + 5
    while display_to_ourselves.clipboard_owner() == showcases_own and time.monotonic() < deadline:
        time.sleep(0.02)
    showcase.click(100, 160)
    showcase.key("ctrl+v")
    showcase.wait_for("text lines: from")
    assert showcase.stop() == 0


@pytest.mark.parametrize("key, details", [
    ("F2", "Memory read/write error"),
    ("F4", "Floating point exception"),
    ("F3", "Showcase exception"),
    ("F5", "Program execution exception"),
    ("F7", "Memory read/write error"),
])
def test_a_fatal_fault_shows_the_error_screen_until_closed(showcases, key, details):
    showcase = showcases()
    showcase.move(700, 600)
    showcase.key(key)
    showcase.wait_for("Fatal error: " + details, source=showcase.errors)
    # The report comes first; the screen follows from a thread of its own.
    deadline = time.monotonic() + 5
    image = showcase.screenshot("fatal-" + key)
    while showcase.pixel(image, 700, 600) != VEIL_OVER_BLACK and time.monotonic() < deadline:
        image = showcase.screenshot("fatal-" + key)
    assert showcase.pixel(image, 700, 600) == VEIL_OVER_BLACK
    # "ERROR" stands 100 pixels above the middle, white on the veil.
    title = [showcase.pixel(image, x, y) for x in range(560, 1060) for y in range(370, 380)]
    assert WHITE in title

    # The screen waits without keeping a processor busy.
    def cpu_ticks():
        fields = open(f"/proc/{showcase.process.pid}/stat").read().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])
    before = cpu_ticks()
    time.sleep(1)
    assert cpu_ticks() - before < os.sysconf("SC_CLK_TCK") * 0.3

    assert showcase.stop() == 255
    assert "bye" not in showcase.lines


def test_a_quit_request_ends_the_program_cleanly(showcases):
    showcase = showcases(2)
    assert showcase.stop() == 0
    assert showcase.lines[-1] == "bye"


def test_dialogues_answer_and_a_quit_under_one_still_ends_cleanly(showcases):
    showcase = showcases()
    showcase.click(310, 290)
    showcase.screenshot("confirm")
    showcase.key("Return")
    showcase.wait_for("confirm yes")

    showcase.click(310, 320)
    showcase.type("Sandy")
    showcase.screenshot("text-prompt")
    showcase.key("Return")
    showcase.wait_for("asked Sandy")

    for y, name in ((350, "error"), (380, "information"), (410, "save-id")):
        showcase.click(310, y)
        showcase.screenshot(name)
        showcase.key("Escape")

    # A blocking question open under a quit request answers no, and the program ends.
    showcase.click(310, 290)
    time.sleep(0.2)
    assert showcase.stop() == 0
    assert showcase.lines[-2:] == ["confirm no", "bye"]


def test_the_3d_glasses_split_the_picture_for_each_eye(showcases):
    showcase = showcases()
    showcase.move(700, 600)
    showcase.key("F6")
    showcase.wait_for("depth 4")
    image = showcase.screenshot("glasses")
    # The text box's grey (160) edge starts at x = 20. Four pixels right of it the red
    # eye sees the edge and so does the cyan one: red 160 x 0.69 + 255 x 0.3, green
    # 160 x 0.3, blue as red. Four pixels left of it only the cyan eye reaches the edge.
    assert showcase.pixel(image, 24, 60) == (186, 48, 186)
    assert showcase.pixel(image, 16, 60) == (0, 48, 186)
    # The system pointer is hidden and the arrow drawn into the picture instead: its
    # white edge, 10 rows below its tip, reaches the red eye 4 pixels to the right.
    assert showcase.pixel(image, 704, 610)[0] == 252
    assert showcase.stop() == 0
