"""The game itself on a real X11 display, played the way a new player would: in a fresh
working directory it paints, pauses, steps, undoes, copies, pastes, keeps a stamp, takes a
screenshot and quits; started again there, it finds its preferences and the stamp. What it
did is read from the screen and from the files it leaves behind."""
import fcntl
import json
import os
import signal
import subprocess
import time

import pytest
from PIL import ImageGrab

GAME = os.environ.get("QZ_GAME")
DISPLAY = os.environ.get("DISPLAY")
pytestmark = pytest.mark.skipif(not GAME or not DISPLAY, reason="needs an X11 display and the game")

# A confirmation is 250 pixels wide and centred; its frame is light grey.
PROMPT_FRAME = (683, 470)
FRAME_GREY = (200, 200, 200)
# Where the test paints (a horizontal stroke), and where it puts copies.
STROKE = (200, 300, 400)
STROKE_BOX = (190, 280, 410, 320)
PASTE_AT = (1100, 200)
PASTE_BOX = (980, 170, 1220, 230)
STAMP_AT = (600, 650)
STAMP_BOX = (480, 620, 720, 680)
PARKED = (800, 500)


@pytest.fixture(scope="module", autouse=True)
def display_to_ourselves():
    """The test looks at the whole screen, so no other desktop test may show a window
    meanwhile; they all take this lock."""
    if not DISPLAY:
        yield
        return
    path = "/tmp/quazel-clipboard-" + DISPLAY.replace("/", "_") + ".lock"
    with open(path, "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        yield


def wait_until(condition, what, timeout=10.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what}")


class Game:
    def __init__(self, directory):
        self.directory = directory
        self.process = subprocess.Popen([GAME], cwd=directory, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        # The bottom bar is drawn once the game screen is up.
        wait_until(lambda: self.lit(1000, 920, 1616, 939) > 100, "the game screen", timeout=30)

    def grab(self):
        return ImageGrab.grab(xdisplay=DISPLAY)

    def lit(self, left, top, right, bottom, image=None):
        """How many pixels of the box are not dark."""
        image = image or self.grab()
        region = image.crop((left, top, right, bottom)).convert("RGB")
        return sum(1 for pixel in region.getdata() if sum(pixel) > 90)

    def prompt_shown(self):
        return self.grab().getpixel(PROMPT_FRAME)[:3] == FRAME_GREY

    def move(self, x, y):
        subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)

    def drag(self, start, end, steps=8):
        (x1, y1), (x2, y2) = start, end
        subprocess.run(["xdotool", "mousemove", str(x1), str(y1), "mousedown", "1"], check=True)
        for step in range(1, steps + 1):
            x = x1 + (x2 - x1) * step // steps
            y = y1 + (y2 - y1) * step // steps
            subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)
            time.sleep(0.03)
        subprocess.run(["xdotool", "mouseup", "1"], check=True)
        # The brush's outline follows the pointer; it is parked away from what is looked at.
        self.move(*PARKED)

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)

    def picture_settles(self, box, frames=5):
        """The box looks the same over several grabs in a row."""
        pictures = []
        for _ in range(frames):
            pictures.append(self.grab().crop(box).tobytes())
            time.sleep(0.05)
        return len(set(pictures)) == 1

    def quit(self):
        self.move(*PARKED)
        self.key("q")
        wait_until(self.prompt_shown, "the quit question")
        self.key("Return")
        return self.process.wait(timeout=20)

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


@pytest.fixture
def games(tmp_path):
    started = []

    def start():
        started.append(Game(tmp_path))
        return started[-1]

    yield start
    for game in started:
        game.close()


def test_a_first_evening_and_the_next_day(games, tmp_path):
    game = games()
    # A first run offers to install the game on the desktop; the player declines.
    wait_until(game.prompt_shown, "the installation offer")
    game.move(*PARKED)
    game.key("Escape")
    wait_until(lambda: not game.prompt_shown(), "the offer to go away")

    # Paused, a stroke of dust stays where it was painted.
    game.move(*PARKED)
    game.key("space")
    x1, y, x2 = STROKE
    game.drag((x1, y), (x2, y))
    wait_until(lambda: game.lit(*STROKE_BOX) > 100, "the painted stroke")
    wait_until(lambda: game.picture_settles(STROKE_BOX), "the paused world to stand still")
    painted = game.grab().crop(STROKE_BOX).tobytes()

    # Steps let the dust fall a little (one frame from rest moves no pixel), and then the
    # world stands still again.
    game.key(*["f"] * 15)
    wait_until(lambda: game.grab().crop(STROKE_BOX).tobytes() != painted, "a single frame to run")
    wait_until(lambda: game.picture_settles(STROKE_BOX), "the world to stay paused after the step")

    # Undo takes the stroke back; redo returns to the world undo began from.
    game.key("ctrl+z")
    wait_until(lambda: game.lit(*STROKE_BOX) == 0, "undo to clear the stroke")
    game.key("ctrl+y")
    wait_until(lambda: game.lit(*STROKE_BOX) > 100, "redo to bring it back")

    # Copy the stroke and paste it elsewhere.
    game.key("ctrl+c")
    game.drag(STROKE_BOX[:2], STROKE_BOX[2:])
    game.move(*PASTE_AT)
    game.key("ctrl+v")
    time.sleep(0.1)
    game.click(*PASTE_AT)
    game.move(*PARKED)
    wait_until(lambda: game.lit(*PASTE_BOX) > 100, "the pasted copy")
    assert game.lit(*STROKE_BOX) > 100, "copying leaves the original"

    # Keep it as a stamp on disk.
    game.move(*PARKED)
    game.key("s")
    game.drag(STROKE_BOX[:2], STROKE_BOX[2:])
    stamps = tmp_path / "stamps"
    wait_until(lambda: stamps.is_dir() and any(stamps.glob("*.stm")), "the stamp file")

    game.move(*PARKED)
    game.key("p")
    wait_until(lambda: (tmp_path / "screenshot_000000.png").exists(), "the screenshot")

    assert game.quit() == 0
    preferences = tmp_path / "quazel.pref"
    assert preferences.exists()
    json.loads(preferences.read_text())

    # The next day: the preferences are found, so no offer; the newest stamp comes back.
    game = games()
    deadline = time.monotonic() + 1.0
    while time.monotonic() < deadline:
        assert not game.prompt_shown(), "a second run asks nothing"
        time.sleep(0.1)
    assert game.lit(*STAMP_BOX) == 0
    game.move(*STAMP_AT)
    game.key("l")
    time.sleep(0.1)
    game.click(*STAMP_AT)
    game.move(*PARKED)
    wait_until(lambda: game.lit(*STAMP_BOX) > 100, "the stamp placed in the new world")
    assert game.quit() == 0


def test_quitting_under_a_dialogue_ends_cleanly_and_keeps_the_preferences(games, tmp_path):
    game = games()
    wait_until(game.prompt_shown, "the installation offer")
    game.process.send_signal(signal.SIGTERM)
    assert game.process.wait(timeout=20) == 0
    assert json.loads((tmp_path / "quazel.pref").read_text())
