"""A crash at any moment, even while the game's thread is inside an X11 call, veils the
game's picture in blue with the error screen, and a quit request then ends the game with
status 255. The game runs on a display server of the test's own, which the test can stop:
with the server stopped, the thread that updates the screen waits inside the X11 call for
an answer that does not come, and the crash lands right there. The picture changes every
frame, so that every frame is sent to the display."""
import ctypes
import os
import random
import shutil
import signal
import subprocess
import threading
import time

import pytest
from PIL import ImageGrab

from test_game import wait_until

GAME = os.environ.get("QZ_GAME")
pytestmark = pytest.mark.skipif(not GAME or not shutil.which("Xvfb"), reason="needs Xvfb and the game")

# Every frame paints the world a new colour, at full speed.
ANIMATION = """
qzb.setfpscap(2)
local frame = 0
qzb.register_step(function()
    frame = frame + 1
    gfx.fillRect(0, 0, 1600, 900, frame % 256, (frame * 7) % 256, 90, 255)
end)
"""
WORLD_POINT = (800, 600)
# "ERROR" stands 100 pixels above the middle of the window, white.
TITLE_BOX = (560, 370, 1060, 380)
WHITE = (255, 255, 255)
DETAILS = {
    signal.SIGSEGV: "Memory read/write error",
    signal.SIGFPE: "Floating point exception",
    signal.SIGILL: "Program execution exception",
    signal.SIGABRT: "Unexpected program abort",
}
# Waiting for the display's answer, the thread sits in this system call.
POLL = 7
READ = 0


def veiled(pixel):
    """Whether the pixel is the veil, (17, 114, 169) at alpha 210, over any colour."""
    return all((veil * 210) >> 8 <= value <= (veil * 210 + 255 * 45) >> 8
               for veil, value in zip((17, 114, 169), pixel))


class Server:
    def __init__(self):
        reader, writer = os.pipe()
        self.process = subprocess.Popen(["Xvfb", "-displayfd", str(writer), "-screen", "0", "1920x1200x24",
                                         "-nolisten", "tcp", "-noreset"], pass_fds=(writer,),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(writer)
        with os.fdopen(reader) as numbers:
            self.name = ":" + numbers.readline().strip()

    def grab(self):
        return ImageGrab.grab(xdisplay=self.name)

    def stop(self):
        self.process.send_signal(signal.SIGSTOP)

    def resume(self):
        self.process.send_signal(signal.SIGCONT)


@pytest.fixture(scope="module")
def server():
    display = Server()
    yield display
    display.resume()
    display.process.terminate()
    display.process.wait(timeout=10)


class Game:
    def __init__(self, server, directory):
        (directory / "quazel.pref").write_text("{}")
        (directory / "autorun.lua").write_text(ANIMATION)
        self.server = server
        environment = dict(os.environ, DISPLAY=server.name)
        self.process = subprocess.Popen([GAME], cwd=directory, env=environment, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, text=True)
        self.errors = []
        threading.Thread(target=lambda: self.errors.extend(self.process.stderr), daemon=True).start()
        wait_until(self.animating, "the picture to change every frame", timeout=30)

    def colour(self, image=None):
        return (image or self.server.grab()).getpixel(WORLD_POINT)[:3]

    def animating(self):
        return self.colour() != self.colour()

    def error_screen_shown(self):
        image = self.server.grab()
        if not veiled(self.colour(image)):
            return False
        title = image.crop(TITLE_BOX).convert("RGB").getdata()
        # The screen stands still once it is up.
        return WHITE in title and self.colour(image) == self.colour()

    def reported(self, details):
        return f"Fatal error: {details}\n" in self.errors

    def waits_on_the_display(self):
        with open(f"/proc/{self.process.pid}/task/{self.process.pid}/syscall") as call:
            return call.read().split()[0] == str(POLL)

    def window(self):
        found = subprocess.run(["xdotool", "search", "--name", "^Quazelbox$"], capture_output=True, text=True,
                               env=dict(os.environ, DISPLAY=self.server.name))
        return found.stdout.split()[0]

    def protocols(self):
        return subprocess.run(["xprop", "-display", self.server.name, "-id", self.window(), "WM_PROTOCOLS"],
                              capture_output=True, text=True).stdout

    def close_window(self):
        """What a window manager does when a window that no longer offers to close
        politely is closed: it disconnects the program that owns it."""
        assert "WM_DELETE_WINDOW" not in self.protocols()
        subprocess.run(["xkill", "-display", self.server.name, "-id", self.window()], check=True,
                       stdout=subprocess.DEVNULL)

    def ask_to_quit(self):
        self.process.send_signal(signal.SIGTERM)

    def status(self, timeout=10):
        return self.process.wait(timeout=timeout)

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


@pytest.fixture
def games(server, tmp_path):
    started = []

    def start(name="game"):
        directory = tmp_path / name
        directory.mkdir()
        started.append(Game(server, directory))
        return started[-1]

    yield start
    for game in started:
        game.close()


@pytest.mark.parametrize("quit_by", ["quit request", "window close"])
def test_a_crash_inside_the_screen_update_still_shows_the_screen(server, games, quit_by, tmp_path):
    game = games()
    assert "WM_DELETE_WINDOW" in game.protocols()
    server.stop()
    try:
        wait_until(game.waits_on_the_display, "the game's thread to wait inside the X11 call")
        time.sleep(0.2)
        assert game.waits_on_the_display()
        game.process.send_signal(signal.SIGSEGV)
        wait_until(lambda: game.reported(DETAILS[signal.SIGSEGV]), "the report on standard error")
    finally:
        server.resume()
    wait_until(game.error_screen_shown, "the error screen")
    server.grab().save(tmp_path / "error-screen.png")

    if quit_by == "window close":
        game.close_window()
    else:
        game.ask_to_quit()
    assert game.status() == 255


def tgkill(pid, thread, number):
    assert ctypes.CDLL(None, use_errno=True).tgkill(pid, thread, number) == 0


def screen_thread(pid):
    """The thread that waits, reading from its pipe, to show the screen."""
    readers = []
    for thread in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{thread}/syscall") as call:
                if int(thread) != pid and call.read().split()[0] == str(READ):
                    readers.append(int(thread))
        except FileNotFoundError:  # a helper that has just finished
            pass
    assert len(readers) == 1, readers
    return readers[0]


def test_a_signal_on_the_screen_thread_as_the_game_crashes_still_shows_the_screen(games):
    """The game's thread crashes, and at once a second signal lands on the thread that is
    to show the screen. Whichever comes first, the screen must come up, or, when the
    second lands while the screen is being drawn, the game ends at once. The game that
    waits for a screen that never comes ends only after five seconds: nothing may take
    that long. The order is up to the scheduler, so this runs a few times."""
    for attempt in range(3):
        game = games(f"attempt{attempt}")
        screen = screen_thread(game.process.pid)
        tgkill(game.process.pid, game.process.pid, signal.SIGSEGV)
        tgkill(game.process.pid, screen, signal.SIGFPE)
        wait_until(lambda: game.process.poll() is not None or game.error_screen_shown(),
                   f"the screen or the end (attempt {attempt})", timeout=4)
        if game.process.poll() is None:
            game.ask_to_quit()
        assert game.status() == 255


def under_the_thread_checker(pid):
    """The thread checker holds a signal back until the thread it landed on returns to the
    checker, and a thread stuck inside a condition variable, waiting for a failed helper,
    never does: signals then go to the process, whose threads the kernel picks from."""
    with open(f"/proc/{pid}/maps") as maps:
        return "libtsan" in maps.read()


def test_crashes_at_random_moments_always_end_in_the_error_screen(server, games, tmp_path):
    """Signals at random moments, on the process or on one of its threads, each against a
    picture that changes every frame; no run may hang. A screen that cannot be drawn
    still leaves the report and ends with 255 by itself."""
    seed = int(os.environ.get("QZ_TRIAL_SEED", time.time_ns()))
    chance = random.Random(seed)
    deadline = time.monotonic() + 40
    runs, screens = 0, 0
    while time.monotonic() < deadline and runs < 30:
        game = games(f"run{runs}")
        number = chance.choice(list(DETAILS))
        time.sleep(chance.uniform(0, 0.5))
        threads = os.listdir(f"/proc/{game.process.pid}/task")
        if chance.random() < 0.5 or under_the_thread_checker(game.process.pid):
            game.process.send_signal(number)
            target = "the process"
        else:
            thread = chance.choice(threads)
            tgkill(game.process.pid, int(thread), number)
            target = f"thread {thread}"
        what = f"run {runs} of seed {seed}: {signal.Signals(number).name} to {target}"
        wait_until(lambda: game.reported(DETAILS[number]), f"the report ({what})")
        try:
            wait_until(lambda: game.error_screen_shown() or game.process.poll() is not None, f"the screen ({what})")
        except AssertionError:
            server.grab().save(tmp_path / "neither.png")
            raise AssertionError(f"neither the screen nor the end ({what})")
        if game.process.poll() is None:
            screens += 1
            game.ask_to_quit()
        assert game.status() == 255, what
        game.close()
        runs += 1
    print(f"{runs} runs, {screens} showed the screen")
    assert runs >= 3


def test_a_display_that_goes_away_ends_the_game_without_a_crash(tmp_path):
    """The display server ends under a running game, as when the player's session ends:
    the game ends with Xlib's status for a lost display, 1, and reports no fault on the
    way out, not even from the error screen's own connection, which is let go as the
    program exits."""
    own = Server()
    try:
        game = Game(own, tmp_path)
        own.process.terminate()
        own.process.wait(timeout=10)
        assert game.status() == 1
        time.sleep(0.2)
        assert not [line for line in game.errors if line.startswith("Fatal error")], game.errors
    finally:
        if own.process.poll() is None:
            own.process.kill()
        if "game" in locals():
            game.close()
