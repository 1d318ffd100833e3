#!/usr/bin/python3
"""A monkey at the window: the game, built with the address sanitizer, is started in a
scratch folder on an X display, with a stand-in for the online service and stand-in
desktop tools, and is sent seeded random clicks, drags, wheel turns and keys over its whole
window for a while. Escape and Enter come often, so that no dialogue holds it for long.

It passes when no sanitizer report is written, no fatal-error screen is shown, and the game,
closed the normal way at the end, exits with 0 and reports no leak. The game may quit by
chance on the way (q and Enter are among the keys); it is then checked the same way and
started again.

    /usr/bin/python3 scripts/monkey.py --seconds 1800 --seed 7 [--game build/asan/quazelbox]

Without a DISPLAY it starts a display server of its own. Each step is written to steps.log
in the scratch folder, so that a failure can be replayed from its seed; the folder is kept
when it fails, or always with --keep.
"""
import argparse
import bz2
import ctypes
import json
import os
import random
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

from PIL import ImageGrab

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
SERVICE = os.path.join(ROOT, "tests", "client", "service", "stand_in_service.py")
SMALL_WORLD = os.path.join(ROOT, "fuzz", "corpus", "fuzz_binary_save", "small_world")

# The window at scale 1, at the display's top left where no window manager moves it.
WINDOW_WIDTH, WINDOW_HEIGHT = 1617, 940
PARKED = (800, 500)
DESKTOP_TOOLS = ("xdg-open", "xdg-mime", "xdg-desktop-menu", "xdg-icon-resource", "xdg-settings")
FATAL_LINE = b"Fatal error:"
REPORT_MARKERS = (b"ERROR: ", b"runtime error:", b"SUMMARY: ")

# Keys the game and its dialogues answer to, and some they should ignore.
LETTERS = list("abcdefghijklmnopqrstuvwxyz0123456789")
# q asks to quit, and the next Enter agrees: it is left out of the keys and of typed text,
# so that the monkey quits only now and then, through the confirmations it lets pass.
TYPED = [letter for letter in LETTERS if letter != "q"]
KEYS = TYPED + [
    "space", "Tab", "BackSpace", "Delete", "Home", "End", "Left", "Right", "Up", "Down", "Page_Up", "Page_Down",
    "F1", "F2", "F5", "grave", "bracketleft", "bracketright", "minus", "equal", "comma", "period", "slash",
    "semicolon", "apostrophe", "backslash", "Insert", "shift+Tab",
]
MODIFIERS = ["ctrl", "shift", "alt", "ctrl+shift"]
# Keys that move between screens, or end a dialogue.
CLOSERS = ["Escape", "Return"]

SAVE_IDS = (123, 456, 789)

# Buttons of the bottom bar that lead to other screens: open (the online saves), reload,
# save, vote up and down, tags, sign in, settings, display modes and pause.
SCREEN_BUTTONS = [(9, 931), (27, 931), (90, 932), (190, 932), (230, 932), (250, 932), (1522, 932), (1576, 932),
                  (1592, 932), (1608, 932)]
# A confirmation is 250 pixels wide and centred; its frame is light grey.
PROMPT_FRAME = (683, 470)
FRAME_GREY = (200, 200, 200)


def small_world_save():
    """A whole save file made from the small world the fuzz corpus keeps: its body there
    is the header after the magic, and the uncompressed document."""
    with open(SMALL_WORLD, "rb") as file:
        body = file.read()
    header, document = body[:4], body[4:]
    (size,) = struct.unpack("<I", document[:4])
    return b"OZV1" + header + struct.pack("<I", size) + bz2.compress(document)


def canned_replies():
    """Something to show on every online screen: a page of saves, their records and
    comments, tags, a profile, a login that succeeds, and the saves themselves."""
    world = small_world_save()
    saves = [{"ID": save_id, "Created": 1700000000 + save_id, "Updated": 1766900000 + save_id,
              "ScoreUp": 10 + i, "ScoreDown": i, "Username": name, "Name": title, "Version": 1,
              "Published": True}
             for i, (save_id, name, title) in enumerate(zip(SAVE_IDS, ("bob", "carol", "dan"),
                                                             ("Dust falls", "A lava lamp", "Wires and sparks")))]
    record = {"ID": 123, "ScoreUp": 27, "ScoreDown": 4, "Username": "bob", "Name": "Dust falls",
              "Description": "Dust painted in two strokes.", "DateCreated": 1700000000, "Date": 1766900000,
              "Comments": 3, "Views": 4120, "Version": 1, "Tags": ["dust", "falling"], "Favourite": False,
              "ScoreMine": 0, "Published": True}
    comments = [{"UserID": str(10 + i), "Username": name, "FormattedUsername": name, "Text": text}
                for i, (name, text) in enumerate([("carol", "Lovely."), ("dan", "Add water & it's mud!"),
                                                  ("bob", "Thanks <3")])]
    user = {"User": {"Username": "bob", "ID": 7, "Age": 30, "Location": "Here", "Biography": "Builds things.",
                     "Website": "example.invalid", "Saves": {"Count": 3, "AverageScore": 12, "HighestScore": 27},
                     "Forum": {"Topics": 1, "Replies": 2, "Reputation": 3}}}
    replies = [
        ("/Startup.json", {"Session": True, "MessageOfTheDay": "Welcome to the monkey's evening",
                           "Notifications": [{"Text": "A notice", "Link": "http://example.invalid/"}]}),
        ("/Browse.json", {"Count": len(saves), "Saves": saves}),
        ("/Browse/View.json", record),
        ("/Browse/Comments.json", comments),
        ("/Browse/Tags.json", {"TagTotal": 2, "Tags": [{"Tag": "dust", "Count": 3}, {"Tag": "lava", "Count": 1}]}),
        ("/Browse/Favourite.json", {"Status": 1}),
        ("/Browse/Report.json", {"Status": 1}),
        ("/Browse/Delete.json", {"Status": 1}),
        ("/Browse/EditTag.json", {"Status": 1, "Tags": ["dust"]}),
        ("/Vote.api", "OK"),
        ("/Save.api", "OK 999"),
        ("/Login.json", {"Status": 1, "UserID": 7, "SessionID": "s-1", "SessionKey": "k-1", "Elevation": "None",
                         "Notifications": []}),
        ("/User.json", user),
        ("/Profile.json", {"Status": 1}),
    ]
    entries = [{"path": path, "body": body if isinstance(body, str) else json.dumps(body)} for path, body in replies]
    for save_id in SAVE_IDS:
        for path in (f"/{save_id}.czv", f"/{save_id}_1766900{save_id:03d}.czv"):
            entries.append({"path": path, "body_hex": world.hex()})
    return entries


def wait_for(condition, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.05)
    return False


class Display:
    """The caller's display, or one of our own when there is none."""

    def __init__(self):
        self.server = None
        self.name = os.environ.get("DISPLAY")
        if self.name:
            return
        if not shutil.which("Xvfb"):
            sys.exit("monkey: no DISPLAY and no Xvfb to make one; install xvfb or set DISPLAY")
        # The server picks a free display number itself and writes it to the pipe.
        reader, writer = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(writer), "-screen", "0", "1920x1200x24",
                                        "-nolisten", "tcp", "-noreset"], pass_fds=(writer,), stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
        os.close(writer)
        with os.fdopen(reader) as numbers:
            number = numbers.readline().strip()
        if not number:
            sys.exit("monkey: the display server did not start")
        self.name = ":" + number

    def hold(self):
        """Stays connected throughout: a server that loses its last client starts afresh
        and may turn away the game started next."""
        xlib = ctypes.CDLL("libX11.so.6")
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        self.connection = xlib.XOpenDisplay(self.name.encode())
        if not self.connection:
            sys.exit("monkey: cannot open the display %s" % self.name)

    def stop(self):
        if self.server:
            self.server.terminate()
            self.server.wait()


class Scratch:
    """The scratch folder: the game's working folder, the stand-in's state, the stand-in
    desktop tools and the logs."""

    def __init__(self, keep_in=None):
        self.path = tempfile.mkdtemp(prefix="quazel-monkey-", dir=keep_in)
        self.game = os.path.join(self.path, "game")
        self.tools = os.path.join(self.path, "tools")
        self.logs = os.path.join(self.path, "logs")
        for folder in (self.game, self.tools, self.logs):
            os.makedirs(folder)
        self.tool_log = os.path.join(self.logs, "desktop-tools.log")
        for tool in DESKTOP_TOOLS:
            script = os.path.join(self.tools, tool)
            with open(script, "w") as file:
                file.write('#!/bin/sh\necho "$(basename "$0") $*" >> "%s"\n' % self.tool_log)
            os.chmod(script, 0o755)


class Service:
    def __init__(self, state):
        self.state = state
        os.makedirs(state)
        with open(os.path.join(state, "replies.json"), "w") as file:
            json.dump(canned_replies(), file)
        self.process = subprocess.Popen(["/usr/bin/python3", SERVICE, "--state", state], stderr=subprocess.DEVNULL)
        port = os.path.join(state, "port")
        if not wait_for(lambda: os.path.exists(port) and os.path.getsize(port) > 0, 10):
            sys.exit("monkey: the stand-in service did not start")
        with open(port) as file:
            self.host = "127.0.0.1:" + file.read().strip()

    def stop(self):
        self.process.terminate()
        self.process.wait()


class Game:
    """One run of the game, its output kept in files of the logs folder."""

    def __init__(self, binary, scratch, display, run, arguments=()):
        self.scratch = scratch
        self.asan_prefix = os.path.join(scratch.logs, "sanitizer-%d" % run)
        self.stderr_path = os.path.join(scratch.logs, "game-%d.stderr" % run)
        environment = dict(os.environ)
        environment.update({
            "DISPLAY": display,
            "PATH": scratch.tools + os.pathsep + environment.get("PATH", "/usr/bin:/bin"),
            "ASAN_OPTIONS": "log_path=%s:detect_leaks=1:abort_on_error=0" % self.asan_prefix,
            "UBSAN_OPTIONS": "log_path=%s:print_stacktrace=1" % self.asan_prefix,
            "LSAN_OPTIONS": "log_path=%s" % self.asan_prefix,
        })
        self.stderr = open(self.stderr_path, "wb")
        self.process = subprocess.Popen([binary, *arguments], cwd=scratch.game, env=environment, stdout=subprocess.DEVNULL,
                                        stderr=self.stderr)

    def running(self):
        return self.process.poll() is None

    def reports(self):
        """The sanitizer's logs that hold a report. A log that only counts the suppressed
        leaks of the display libraries, written at every exit, is none."""
        folder = os.path.dirname(self.asan_prefix)
        base = os.path.basename(self.asan_prefix) + "."
        found = []
        for name in sorted(os.listdir(folder)):
            if name.startswith(base):
                with open(os.path.join(folder, name), "rb") as file:
                    if any(marker in file.read() for marker in REPORT_MARKERS):
                        found.append(os.path.join(folder, name))
        return found

    def fatal_shown(self):
        with open(self.stderr_path, "rb") as file:
            return FATAL_LINE in file.read()

    def close(self, send):
        """Closes dialogues and quits from the game screen, as a player would; failing
        that, the display server's quit request, what a window's close button sends."""
        for _ in range(6):
            send.key("Escape")
            time.sleep(0.15)
            if not self.running():
                break
        if self.running():
            send.move(*PARKED)
            send.key("q")
            time.sleep(0.5)
            send.key("Return")
        if not wait_for(lambda: not self.running(), 10) and self.running():
            self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(timeout=60)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            return None
        return self.process.returncode


class Sender:
    """Sends input through xdotool, and writes each step to the steps log."""

    def __init__(self, display, steps):
        self.display = display
        self.steps = steps
        self.environment = dict(os.environ, DISPLAY=display)

    def log(self, text):
        self.steps.write("%.2f %s\n" % (time.monotonic(), text))
        self.steps.flush()

    def xdotool(self, *arguments):
        self.log(" ".join(arguments))
        subprocess.run(["xdotool", *arguments], env=self.environment, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=30)

    def move(self, x, y):
        self.xdotool("mousemove", str(x), str(y))

    def key(self, *keys):
        self.xdotool("key", "--delay", "20", *keys)

    def prompt_shown(self):
        x, y = PROMPT_FRAME
        try:
            pixel = ImageGrab.grab(bbox=(x, y, x + 1, y + 1), xdisplay=self.display).getpixel((0, 0))
        except OSError:
            return False
        return pixel[:3] == FRAME_GREY


def random_point(chance):
    # The bottom bar and the right-hand menu hold most buttons: aim there often.
    roll = chance.random()
    if roll < 0.25:
        return chance.randrange(WINDOW_WIDTH), chance.randrange(WINDOW_HEIGHT - 40, WINDOW_HEIGHT)
    if roll < 0.4:
        return chance.randrange(WINDOW_WIDTH - 20, WINDOW_WIDTH), chance.randrange(WINDOW_HEIGHT)
    return chance.randrange(WINDOW_WIDTH), chance.randrange(WINDOW_HEIGHT)


def close_something(chance, send):
    """Escape or Enter. Escape on the game screen asks whether to quit, and Enter agrees:
    a confirmation is mostly turned down, so that the monkey quits now and then rather
    than every few seconds."""
    key = chance.choice(CLOSERS)
    if key == "Return" and send.prompt_shown() and chance.random() < 0.9:
        key = "Escape"
    send.key(key)


def one_action(chance, send, count):
    """One random thing done at the window."""
    if count % 25 == 0:
        close_something(chance, send)
        return
    roll = chance.random()
    x, y = random_point(chance)
    if roll < 0.08:
        send.xdotool("mousemove", *map(str, chance.choice(SCREEN_BUTTONS)), "click", chance.choice(["1", "1", "3"]))
    elif roll < 0.38:
        button = chance.choices(["1", "3", "2"], weights=[8, 2, 1])[0]
        clicks = chance.choice(["1", "1", "1", "2"])
        send.xdotool("mousemove", str(x), str(y), "click", "--repeat", clicks, button)
    elif roll < 0.5:
        x2, y2 = random_point(chance)
        button = chance.choice(["1", "1", "3"])
        moves = []
        for step in range(1, 6):
            moves += ["mousemove", str(x + (x2 - x) * step // 5), str(y + (y2 - y) * step // 5)]
        send.xdotool("mousemove", str(x), str(y), "mousedown", button, *moves, "mouseup", button)
    elif roll < 0.6:
        wheel = chance.choice(["4", "5"])
        send.xdotool("mousemove", str(x), str(y), "click", "--repeat", str(chance.randint(1, 6)), wheel)
    elif roll < 0.8:
        send.key(chance.choice(KEYS))
    elif roll < 0.9:
        send.key(chance.choice(MODIFIERS) + "+" + chance.choice(LETTERS))
    elif roll < 0.95:
        send.xdotool("type", "--delay", "10", "".join(chance.choice(TYPED) for _ in range(chance.randint(1, 12))))
    else:
        close_something(chance, send)


def clear_recorded_frames(folder):
    """Recording, which a key turns on, writes every frame to the working folder: over a
    long run that would fill the disk."""
    for name in os.listdir(folder):
        if name.startswith("frame_") and name.endswith(".ppm"):
            os.remove(os.path.join(folder, name))


def check_ended(game, code, failures, how):
    reports = game.reports()
    if game.fatal_shown():
        failures.append("the fatal-error screen was shown (%s); see %s" % (how, game.stderr_path))
    for report in reports:
        failures.append("sanitizer report (%s): %s" % (how, report))
    if code != 0:
        failures.append("the game exited with %s (%s)" % (code, how))


def run(arguments):
    display = Display()
    display.hold()
    scratch = Scratch(arguments.keep_in)
    service = Service(os.path.join(scratch.path, "service"))
    with open(os.path.join(scratch.game, "quazel.pref"), "w") as file:
        json.dump({"ServiceHost": service.host, "StaticHost": service.host, "UpdateHost": service.host}, file)
    chance = random.Random(arguments.seed)
    failures = []
    steps = open(os.path.join(scratch.logs, "steps.log"), "w")
    send = Sender(display.name, steps)
    runs = 0
    game = None
    print("monkey: seed %d for %d s in %s" % (arguments.seed, arguments.seconds, scratch.path), flush=True)
    try:
        deadline = time.monotonic() + arguments.seconds
        count = 0
        while time.monotonic() < deadline and not failures:
            if game is None or not game.running():
                if game is not None:
                    check_ended(game, game.process.returncode, failures, "quit on the way, run %d" % runs)
                    if failures:
                        break
                runs += 1
                # Every other run opens an online save, as a link from a browser would,
                # which leads on to its preview, its comments and its votes.
                opening = ("qzsave", "qzsave:%d" % chance.choice(SAVE_IDS)) if runs % 2 == 1 else ()
                send.log("start run %d %s" % (runs, " ".join(opening)))
                game = Game(arguments.game, scratch, display.name, runs, opening)
                # The first frame takes a while under the sanitizer.
                time.sleep(3)
                continue
            if game.fatal_shown() or game.reports():
                failures.append("a fault while running, run %d" % runs)
                break
            if count % 100 == 0:
                clear_recorded_frames(scratch.game)
            one_action(chance, send, count)
            count += 1
            time.sleep(chance.uniform(0.0, 0.12))
        if game is not None and not failures:
            send.log("closing")
            code = game.close(send)
            check_ended(game, code, failures, "closed at the end, run %d" % runs)
        elif game is not None and game.running():
            game.process.kill()
            game.process.wait()
            check_ended(game, game.process.returncode, failures, "killed after a fault, run %d" % runs)
        print("monkey: %d actions over %d runs of the game" % (count, runs), flush=True)
    finally:
        if game is not None and game.running():
            game.process.kill()
            game.process.wait()
        steps.close()
        service.stop()
        display.stop()
    if failures:
        for failure in dict.fromkeys(failures):
            print("monkey: FAILED: " + failure, flush=True)
        for report in game.reports() if game else []:
            with open(report, errors="replace") as file:
                print(file.read()[:6000])
        print("monkey: the last steps, from %s:" % os.path.join(scratch.logs, "steps.log"))
        with open(os.path.join(scratch.logs, "steps.log")) as file:
            print("".join(file.readlines()[-15:]))
        return 1
    if not arguments.keep:
        shutil.rmtree(scratch.path, ignore_errors=True)
    print("monkey: passed", flush=True)
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "asan", "quazelbox"))
    parser.add_argument("--seconds", type=int, default=75)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--keep", action="store_true", help="keep the scratch folder even when it passes")
    parser.add_argument("--keep-in", help="where to make the scratch folder")
    arguments = parser.parse_args()
    if not os.access(arguments.game, os.X_OK):
        sys.exit("monkey: no game at %s; build it first: cmake --preset asan && cmake --build --preset asan"
                 % arguments.game)
    if not shutil.which("xdotool"):
        sys.exit("monkey: xdotool is missing; scripts/install-deps.sh installs it")
    # Stopped from outside, it still ends the game, the stand-in and the display it started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("monkey: stopped"))
    sys.exit(run(arguments))


if __name__ == "__main__":
    main()
