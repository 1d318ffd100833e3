"""The game itself on a real X11 display, played the way a new player would: in a fresh
working directory it paints, pauses, steps, undoes, copies, pastes, keeps a stamp, takes a
screenshot and quits; started again there, it finds its preferences and the stamp. What it
did is read from the screen and from the files it leaves behind."""
import atexit
import fcntl
import json
import os
import shutil
import signal
import subprocess
import tempfile
import time

import pytest
from PIL import ImageGrab

from held_display import held_display

GAME = os.environ.get("QZ_GAME")
DISPLAY = os.environ.get("DISPLAY")
pytestmark = pytest.mark.skipif(not GAME or not DISPLAY, reason="needs an X11 display and the game")

# A confirmation is 250 pixels wide and centred, an error message 200; their frames are
# light grey.
PROMPT_FRAME = (683, 470)
ERROR_FRAME = (708, 470)
ERROR_BOX = (708, 439, 908, 501)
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
    meanwhile; they all take this lock. It also stays connected to the display throughout:
    when the game quits and no other program is connected, the server starts afresh and
    may turn away the game that is started next."""
    if not DISPLAY:
        yield
        return
    path = "/tmp/quazel-clipboard-" + DISPLAY.replace("/", "_") + ".lock"
    with open(path, "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        with held_display():
            yield


def wait_until(condition, what, timeout=10.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what}")


_games_for_players = {}


def game_for(user):
    """The program as `user` can start it: the build folder may lie in one that only its
    owner may enter, so another user runs a copy from a folder open to everyone."""
    if user is None:
        return GAME
    if user not in _games_for_players:
        folder = tempfile.mkdtemp(prefix="quazel-game-")
        atexit.register(shutil.rmtree, folder, True)
        os.chmod(folder, 0o755)
        program = os.path.join(folder, "quazelbox")
        shutil.copy2(GAME, program)
        os.chmod(program, 0o755)
        _games_for_players[user] = program
    return _games_for_players[user]


class Game:
    def __init__(self, directory, arguments=(), screen_first=True, environment=None, user=None):
        """`user` runs the game as that user id (and its group of the same number), for
        tests of what a player without root's rights may and may not write."""
        self.directory = directory
        as_user = {} if user is None else {"user": user, "group": user, "extra_groups": []}
        self.process = subprocess.Popen([game_for(user), *arguments], cwd=directory, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, env=environment, **as_user)
        if screen_first:
            wait_until(self.screen_shown, "the game screen", timeout=30)

    def screen_shown(self):
        """The bottom bar is drawn once the game screen is up."""
        return self.lit(1000, 920, 1616, 939) > 100

    def grab(self):
        return ImageGrab.grab(xdisplay=DISPLAY)

    def lit(self, left, top, right, bottom, image=None):
        """How many pixels of the box are not dark."""
        image = image or self.grab()
        region = image.crop((left, top, right, bottom)).convert("RGB")
        return sum(1 for pixel in region.getdata() if sum(pixel) > 90)

    def dust(self, left, top, right, bottom):
        """How many pixels of the box show dust at full colour: not the dimmed picture of a
        clip being placed, nor the grey outline around it."""
        region = self.grab().crop((left, top, right, bottom)).convert("RGB")
        return sum(1 for r, g, b in region.getdata() if r > 200 and r - b > 50)

    def prompt_shown(self):
        return self.grab().getpixel(PROMPT_FRAME)[:3] == FRAME_GREY

    def paused_shown(self):
        """The pause button at the bottom right is lit while the world is paused."""
        return self.lit(1601, 924, 1617, 940) > 150

    def error_shown(self):
        return self.grab().getpixel(ERROR_FRAME)[:3] == FRAME_GREY

    def place_at(self, x, y, box):
        """Puts the clip that is being placed down at the point, once its picture follows
        the pointer there."""
        self.move(x, y)
        wait_until(lambda: self.lit(*box) > 100, "the clip to follow the pointer")
        self.click(x, y)
        self.move(*PARKED)
        wait_until(lambda: self.dust(*box) > 100, "the clip placed in the world")

    def move(self, x, y):
        subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)

    def drag(self, start, end, steps=8):
        """Presses, moves in steps and releases; the game joins the points of a stroke
        however many frames they arrive in."""
        (x1, y1), (x2, y2) = start, end
        moves = []
        for step in range(1, steps + 1):
            moves += ["mousemove", str(x1 + (x2 - x1) * step // steps), str(y1 + (y2 - y1) * step // steps)]
        subprocess.run(["xdotool", "mousemove", str(x1), str(y1), "mousedown", "1", *moves, "mouseup", "1"],
                       check=True)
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

    def ask_to_quit(self):
        """What the window manager's close button does: the display server's quit request."""
        self.process.send_signal(signal.SIGTERM)

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


@pytest.fixture
def games(tmp_path):
    started = []

    def start(*arguments, screen_first=True):
        started.append(Game(tmp_path, arguments, screen_first))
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
    wait_until(game.paused_shown, "the world to pause")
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
    game.place_at(*PASTE_AT, PASTE_BOX)
    assert game.dust(*STROKE_BOX) > 100, "copying leaves the original"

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

    # The next day: the preferences are found, so nothing is offered and the keys reach the
    # game at once; the newest stamp comes back. Paused, so that the placed stamp stays
    # where it is looked for.
    game = games()
    game.move(*PARKED)
    game.key("space")
    wait_until(game.paused_shown, "the world to pause")
    assert not game.prompt_shown(), "a second run asks nothing"
    assert game.lit(*STAMP_BOX) == 0
    game.move(*STAMP_AT)
    game.key("l")
    game.place_at(*STAMP_AT, STAMP_BOX)
    assert game.quit() == 0


def test_quitting_under_a_dialogue_ends_cleanly_and_keeps_the_preferences(games, tmp_path):
    game = games()
    wait_until(game.prompt_shown, "the installation offer")
    game.ask_to_quit()
    assert game.process.wait(timeout=20) == 0
    assert json.loads((tmp_path / "quazel.pref").read_text())


@pytest.mark.parametrize("fast_quit", [True, False])
def test_quitting_under_stacked_dialogues_ends_cleanly(games, tmp_path, fast_quit):
    """A file that is not there and a link that is no save link each leave an error message,
    one over the other, before the game screen is seen. With FastQuit one quit request ends
    the game; without it each one closes the window on top, the game screen last."""
    (tmp_path / "quazel.pref").write_text(json.dumps({"FastQuit": fast_quit}))
    game = games("open", "missing.czv", "qzsave", "nolink", screen_first=False)
    wait_until(game.error_shown, "the error messages", timeout=30)
    if not fast_quit:
        top = game.grab().crop(ERROR_BOX).tobytes()
        game.ask_to_quit()
        wait_until(lambda: game.error_shown() and game.grab().crop(ERROR_BOX).tobytes() != top,
                   "the error message underneath")
        game.ask_to_quit()
        wait_until(lambda: not game.error_shown() and game.screen_shown(), "the game screen")
        assert game.process.poll() is None, "the game screen is still open"
    game.ask_to_quit()
    assert game.process.wait(timeout=20) == 0
    preferences = json.loads((tmp_path / "quazel.pref").read_text())
    assert preferences["FastQuit"] == fast_quit
    assert preferences["Scale"] == 1, "written at shutdown"


def test_a_data_folder_that_cannot_be_entered_is_passed_over_in_silence(games, tmp_path):
    """The game keeps its files in the folder named after ddir; one it cannot enter leaves
    it in the folder it was started from, without a word about it."""
    kept = tmp_path / "kept"
    kept.mkdir()
    for folder, preferences in (("kept", kept / "quazel.pref"), ("missing", tmp_path / "quazel.pref")):
        game = games("ddir", folder)
        wait_until(game.prompt_shown, "the installation offer")
        game.ask_to_quit()
        assert game.process.wait(timeout=20) == 0
        assert json.loads(preferences.read_text()), folder
        errors = game.process.stderr.read().decode(errors="replace")
        assert "ddir" not in errors and "No such file" not in errors, errors
    assert not (tmp_path / "missing").exists()
