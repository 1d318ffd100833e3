"""Signing in, editing the profile, signing out and running the updater on a real X11
display, against the stand-in for the online service. What the game sent is read from the
stand-in's log of requests, what it kept from its preferences file, and whether it ended
from its process."""
import json
import os
import subprocess

import pytest

from test_game import DISPLAY, GAME, PROMPT_FRAME, FRAME_GREY, Game, display_to_ourselves, wait_until  # noqa: F401

pytestmark = pytest.mark.skipif(not GAME or not DISPLAY, reason="needs an X11 display and the game")

SERVICE = os.path.join(os.path.dirname(__file__), "..", "client", "service", "stand_in_service.py")
# Left of the split in the login button; right of it, the profile.
SIGN_IN = (1485, 931)
PROFILE = (1560, 931)
UPDATE_NOTICE = (1440, 885)
# The login window is 200 × 87 and the profile 236 × 300, both centred in 1617 × 940.
LOGIN_ORIGIN = (708, 426)
PROFILE_ORIGIN = (690, 320)
WHITE = (255, 255, 255)
BUILD_FILE = "/build-400.bin"

PROFILE_REPLY = {"User": {"ID": 7, "Age": 29, "Username": "alice", "Biography": "I build clocks.",
                          "Location": "Bergen", "Website": "",
                          "Saves": {"Count": 12, "AverageScore": 4, "HighestScore": 31},
                          "Forum": {"Topics": 3, "Replies": 9, "Reputation": 2}}}
STARTUP_REPLY = {"Session": True, "MessageOfTheDay": "",
                 "Updates": {"Stable": {"Major": 2, "Minor": 0, "Build": 400, "File": BUILD_FILE}}}
LOGIN_REPLY = {"Status": 1, "UserID": 7, "SessionID": "s-1", "SessionKey": "k-1", "Elevation": "None"}


class Service:
    """The stand-in, started in a state folder of its own."""

    def __init__(self, state):
        self.state = state
        os.makedirs(state)
        self.process = subprocess.Popen(["/usr/bin/python3", SERVICE, "--state", state])
        port = os.path.join(state, "port")
        wait_until(lambda: os.path.exists(port), "the stand-in service")
        with open(port) as file:
            self.host = "127.0.0.1:" + file.read().strip()

    def answer(self, replies):
        with open(os.path.join(self.state, "replies.json"), "w") as file:
            json.dump([{"path": path, "body": body if isinstance(body, str) else json.dumps(body), **extra}
                       for path, body, extra in replies], file)

    def received(self, path):
        try:
            with open(os.path.join(self.state, "requests.jsonl")) as file:
                return [entry for entry in map(json.loads, file) if entry["path"] == path]
        except FileNotFoundError:
            return []

    def stop(self):
        self.process.terminate()
        self.process.wait()


@pytest.fixture
def service(tmp_path):
    started = Service(str(tmp_path / "service"))
    started.answer([("/Startup.json", {"Session": True}, {}), ("/Login.json", LOGIN_REPLY, {}),
                    ("/User.json", PROFILE_REPLY, {}), ("/Profile.json", {"Status": 1}, {})])
    yield started
    started.stop()


@pytest.fixture
def play(tmp_path, service):
    """Starts the game in a folder whose preferences name the stand-in as every host; a
    player who has been here before, so nothing is offered on the first frame."""
    folder = tmp_path / "game"
    folder.mkdir()
    with open(folder / "quazel.pref", "w") as file:
        json.dump({"ServiceHost": service.host, "StaticHost": service.host, "UpdateHost": service.host}, file)
    started = []

    def start():
        started.append(Game(str(folder)))
        return started[-1]

    yield start, folder
    for game in started:
        game.close()


def stored_user(folder):
    with open(folder / "quazel.pref") as file:
        return json.load(file).get("User")


def window_shown(game, origin):
    return game.grab().getpixel(origin)[:3] == WHITE


def test_sign_in_edit_the_profile_and_sign_out(play, service):
    start, folder = play
    game = start()
    game.click(*SIGN_IN)
    wait_until(lambda: window_shown(game, LOGIN_ORIGIN), "the login window")
    subprocess.run(["xdotool", "type", "--delay", "40", "alice"], check=True)
    game.key("Tab")
    subprocess.run(["xdotool", "type", "--delay", "40", "hunter22"], check=True)
    game.key("Return")
    login = wait_until(lambda: service.received("/Login.json"), "the login request")[0]
    assert "hunter22" not in json.dumps(login), "the password never leaves the game"
    wait_until(lambda: not window_shown(game, LOGIN_ORIGIN), "the login window to close")

    game.click(*PROFILE)
    wait_until(lambda: window_shown(game, PROFILE_ORIGIN), "the profile window")
    wait_until(lambda: service.received("/User.json"), "the profile request")
    # The name, the age and the location show once the profile has come.
    x, y = PROFILE_ORIGIN
    wait_until(lambda: game.lit(x + 4, y + 4, x + 120, y + 60) > 50, "the profile to arrive")
    # The biography box, then "Save" at the right of the bottom row.
    game.click(x + 100, y + 166)
    game.key("End")
    subprocess.run(["xdotool", "type", "--delay", "40", " And lamps."], check=True)
    game.click(x + 177, y + 292)
    saved = wait_until(lambda: service.received("/Profile.json"), "the profile to be saved")[0]
    parts = {part["name"]: bytes.fromhex(part["data_hex"]).decode() for part in saved["parts"]}
    assert parts == {"Biography": "I build clocks. And lamps.", "Location": "Bergen"}
    wait_until(lambda: not window_shown(game, PROFILE_ORIGIN), "the profile to close once saved")
    assert game.quit() == 0
    assert stored_user(folder)["Username"] == "alice"

    game = start()
    game.click(*SIGN_IN)
    wait_until(lambda: window_shown(game, LOGIN_ORIGIN), "the login window")
    game.click(LOGIN_ORIGIN[0] + 50, LOGIN_ORIGIN[1] + 78)
    wait_until(lambda: not window_shown(game, LOGIN_ORIGIN), "the login window to close")
    assert game.quit() == 0
    assert not stored_user(folder), "signed out"


def test_an_unsigned_update_ends_the_game_and_installs_nothing(play, service):
    package = b"BuTT\x05\x00\x00\x00" + bytes(range(40))
    service.answer([("/Startup.json", STARTUP_REPLY, {}), ("/QZB/Startup.json", STARTUP_REPLY, {}),
                    ("/QZB" + BUILD_FILE, package.decode("latin-1"), {"delay": 1.0})])
    start, folder = play
    game = start()
    game.move(*UPDATE_NOTICE)
    # The offer arrives with the start-up check and shows as a notice above the bar.
    wait_until(lambda: game.lit(1200, 875, 1600, 895) > 200, "the update notice")
    game.click(*UPDATE_NOTICE)
    wait_until(game.prompt_shown, "the question whether to run the updater")
    game.key("Return")
    wait_until(lambda: service.received("/QZB" + BUILD_FILE), "the download")
    wait_until(game.prompt_shown, "the failure", timeout=20)
    game.key("Escape")
    assert game.process.wait(timeout=20) == 0
    with open(folder / "quazel.pref") as file:
        assert not json.load(file).get("version", {}).get("update", False)
