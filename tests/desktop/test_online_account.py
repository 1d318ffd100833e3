"""Signing in, editing the profile, signing out and running the updater on a real X11
display, against the stand-in for the online service. What the game sent is read from the
stand-in's log of requests, what it kept from its preferences file, and whether it ended
from its process."""
import json
import subprocess

import pytest

from test_game import DISPLAY, GAME, display_to_ourselves, wait_until  # noqa: F401
# The preview's tests play in the same setting: a folder whose preferences name the
# stand-in as every host.
from test_online_preview import LOGIN_ORIGIN, LOGIN_REPLY, RECORD, WHITE, play, service, world_of_two_strokes  # noqa: F401

pytestmark = pytest.mark.skipif(not GAME or not DISPLAY, reason="needs an X11 display and the game")

# Left of the split in the login button; right of it, the profile.
SIGN_IN = (1485, 931)
PROFILE = (1560, 931)
UPDATE_NOTICE = (1440, 885)
TAGS_BUTTON = (300, 931)
# The profile is 236 × 300 and the tag editor 195 × 250, centred in 1617 × 940.
PROFILE_ORIGIN = (690, 320)
TAGS_ORIGIN = (711, 345)
TAGS_LINE = (262, 925, 420, 938)
BUILD_FILE = "/build-400.bin"

PROFILE_REPLY = {"User": {"ID": 7, "Age": 29, "Username": "alice", "Biography": "I build clocks.",
                          "Location": "Bergen", "Website": "",
                          "Saves": {"Count": 12, "AverageScore": 4, "HighestScore": 31},
                          "Forum": {"Topics": 3, "Replies": 9, "Reputation": 2}}}
STARTUP_REPLY = {"Session": True, "MessageOfTheDay": "",
                 "Updates": {"Stable": {"Major": 2, "Minor": 0, "Build": 400, "File": BUILD_FILE}}}


def stored_user(folder):
    with open(folder / "quazel.pref") as file:
        return json.load(file).get("User")


def window_shown(game, origin):
    return game.grab().getpixel(origin)[:3] == WHITE


def sign_in(game, name):
    game.click(*SIGN_IN)
    wait_until(lambda: window_shown(game, LOGIN_ORIGIN), "the login window")
    subprocess.run(["xdotool", "type", "--delay", "40", name], check=True)
    game.key("Tab")
    subprocess.run(["xdotool", "type", "--delay", "40", "hunter22"], check=True)
    game.key("Return")
    wait_until(lambda: not window_shown(game, LOGIN_ORIGIN), "the login window to close")


def test_sign_in_edit_the_profile_and_sign_out(play, service):
    service.answer([("/Startup.json", {"Session": True}, {}), ("/Login.json", LOGIN_REPLY, {}),
                    ("/User.json", PROFILE_REPLY, {}), ("/Profile.json", {"Status": 1}, {})])
    start, folder = play
    game = start()
    sign_in(game, "alice")
    login = wait_until(lambda: service.received("/Login.json"), "the login request")[0]
    assert "hunter22" not in json.dumps(login), "the password never leaves the game"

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


def test_a_moderator_tags_the_open_save(play, service):
    start, folder = play
    world = world_of_two_strokes(start, folder)
    moderator = {**LOGIN_REPLY, "Elevation": "Mod"}
    service.answer([("/Startup.json", {"Session": True}, {}), ("/123.czv", world, {}),
                    ("/Browse/View.json", RECORD, {}), ("/Browse/Comments.json", [], {}),
                    ("/Login.json", moderator, {}),
                    ("/Browse/EditTag.json", {"Status": 1, "Tags": ["dust", "muddy"]}, {})])
    game = start("qzsave", "qzsave:123")
    wait_until(lambda: game.lit(*TAGS_LINE) > 20, "the save's tag line")
    one_tag = game.lit(*TAGS_LINE)
    sign_in(game, "carol")
    game.click(*TAGS_BUTTON)
    wait_until(lambda: window_shown(game, TAGS_ORIGIN), "the tag editor")
    x, y = TAGS_ORIGIN
    game.click(x + 60, y + 218)
    subprocess.run(["xdotool", "type", "--delay", "40", "mud"], check=True)
    game.key("Return")
    wait_until(game.error_shown, "the word that a tag is too short")
    game.key("Return")
    wait_until(lambda: window_shown(game, TAGS_ORIGIN), "the tag editor again")
    subprocess.run(["xdotool", "type", "--delay", "40", "dy"], check=True)
    game.key("Return")
    edits = wait_until(lambda: service.received("/Browse/EditTag.json"), "the tag to be added")
    assert [edit["target"] for edit in edits] == ["/Browse/EditTag.json?Op=add&ID=123&Tag=muddy&Key=k-1"]
    game.key("Escape")
    wait_until(lambda: not window_shown(game, TAGS_ORIGIN), "the tag editor to close")
    wait_until(lambda: game.lit(*TAGS_LINE) > one_tag, "the new tag on the tag line")
    assert game.quit() == 0


def test_an_unsigned_update_ends_the_game_and_installs_nothing(play, service):
    package = b"BuTT\x05\x00\x00\x00" + bytes(range(40))
    service.answer([("/Startup.json", STARTUP_REPLY, {}), ("/QZB/Startup.json", STARTUP_REPLY, {}),
                    ("/QZB" + BUILD_FILE, package, {"delay": 1.0})])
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
