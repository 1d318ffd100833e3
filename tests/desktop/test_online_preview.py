"""An online save previewed on a real X11 display, against the stand-in for the online
service: its picture, its record and its comments show, a player signs in from the preview
and comments, and the save opens into the game. A service that fails or stalls leaves the
game going. What the game sent is read from the stand-in's log, what it showed from the
screen."""
import json
import os
import subprocess

import pytest

from stand_in import Service, preferences_for
from test_game import DISPLAY, GAME, PARKED, Game, display_to_ourselves, wait_until  # noqa: F401

pytestmark = pytest.mark.skipif(not GAME or not DISPLAY, reason="needs an X11 display and the game")

# The preview is 1010 x 600, centred in the 1617 x 940 window; its picture takes the
# 800 x 450 at its top left, the comments the column right of it.
PREVIEW_ORIGIN = (303, 170)
PICTURE_BOX = (304, 171, 1103, 620)
COMMENTS_BOX = (1105, 171, 1311, 740)
OPEN_BUTTON = (328, 760)
LOGIN_TO_COMMENT = (1208, 760)
COMMENT_BOX = (1180, 759)
SUBMIT = (1293, 760)
# The reload button on the bottom bar; its right button previews the open online save.
RELOAD_BUTTON = (27, 931)
SAVE_BUTTON = (90, 932)
# The login window's corner.
LOGIN_ORIGIN = (708, 426)
WHITE = (255, 255, 255)
STROKES = (((300, 300), (900, 300)), ((400, 600), (1200, 640)))

RECORD = {"ID": 123, "ScoreUp": 27, "ScoreDown": 4, "Username": "bob", "Name": "Two strokes of dust",
          "Description": "Dust painted in two strokes. Unpause it and watch it pile up on the floor.",
          "DateCreated": 1700000000, "Date": 1766900000, "Comments": 23, "Views": 4120, "Version": 5,
          "Tags": ["dust"]}
COMMENTS = [{"UserID": str(10 + i), "Username": name, "FormattedUsername": name, "Text": text}
            for i, (name, text) in enumerate([
                ("carol", "Lovely how it piles up at the bottom."),
                ("dan", "I added some water and it turned to mud, great fun."),
                ("bob", "Thanks everyone, a bigger version is coming soon."),
                ("erin", "What happens if you set it on fire? It burns nicely and the smoke rises."),
            ])]
LOGIN_REPLY = {"Status": 1, "UserID": 7, "SessionID": "s-1", "SessionKey": "k-1", "Elevation": "None"}


@pytest.fixture
def service(tmp_path):
    started = Service(str(tmp_path / "service"))
    started.answer([("/Startup.json", {"Session": True}, {})])
    yield started
    started.stop()


@pytest.fixture
def play(tmp_path, service):
    """The game in a folder whose preferences name the stand-in, played there before."""
    folder = tmp_path / "game"
    folder.mkdir()
    (folder / "quazel.pref").write_text(json.dumps(preferences_for(service)))
    started = []

    def start(*arguments):
        started.append(Game(str(folder), arguments))
        return started[-1]

    yield start, folder
    for game in started:
        game.close()


def shot(game, name):
    """Keeps a picture of the screen where QZ_SHOTS says, for a person to look at."""
    folder = os.environ.get("QZ_SHOTS")
    if folder:
        game.grab().crop((0, 0, 1617, 940)).save(os.path.join(folder, name))


def preview_shown(game):
    return game.grab().getpixel(PREVIEW_ORIGIN)[:3] == WHITE


def world_of_two_strokes(start, folder):
    """A world painted and kept in a local file, as the service would serve it."""
    game = start()
    game.move(*PARKED)
    game.key("space")
    wait_until(game.paused_shown, "the world to pause")
    for stroke in STROKES:
        game.drag(*stroke)
    game.click(*SAVE_BUTTON)
    wait_until(lambda: game.grab().getpixel((698, 470))[:3] == WHITE, "the save dialogue")
    game.key(*"clock")
    game.key("Return")
    saved = folder / "Saves" / "clock.czv"
    wait_until(saved.is_file, "the save file")
    assert game.quit() == 0
    return saved.read_bytes()


def open_preview_of_current_save(game):
    subprocess.run(["xdotool", "mousemove", str(RELOAD_BUTTON[0]), str(RELOAD_BUTTON[1]), "click", "3"],
                   check=True)


def test_a_previewed_save_shows_its_comments_takes_one_and_opens(play, service):
    start, folder = play
    world = world_of_two_strokes(start, folder)
    service.answer([("/Startup.json", {"Session": True}, {}), ("/123.czv", world, {}),
                    ("/Browse/View.json", RECORD, {}), ("/Browse/Comments.json", COMMENTS, {}),
                    ("/Login.json", LOGIN_REPLY, {})])
    game = start("qzsave", "qzsave:123")
    open_preview_of_current_save(game)
    wait_until(lambda: preview_shown(game), "the preview")
    wait_until(lambda: game.lit(*PICTURE_BOX) > 2000, "the save's picture")
    wait_until(lambda: game.lit(*COMMENTS_BOX) > 1500, "the comments")
    shot(game, "online-preview-desktop-filled.png")
    assert len(service.received("/Browse/Comments.json")) == 1
    assert "Start=0&Count=20" in service.received("/Browse/Comments.json")[0]["target"]

    # Signing in from the preview gives it the comment box.
    game.click(*LOGIN_TO_COMMENT)
    wait_until(lambda: game.grab().getpixel(LOGIN_ORIGIN)[:3] == WHITE, "the login window")
    game.key(*"alice", "Tab", *"secret", "Return")
    wait_until(lambda: service.received("/Login.json"), "the login")
    wait_until(lambda: preview_shown(game), "the preview again")
    # Both the post and the page fetched after it read an empty list.
    service.answer([("/Browse/Comments.json", [], {})])
    game.click(*COMMENT_BOX)
    game.key(*"nice", "space", *"clock")
    game.click(*SUBMIT)
    posts = wait_until(lambda: [post for post in service.received("/Browse/Comments.json")
                                if post["method"] == "POST"], "the comment")
    assert bytes.fromhex(posts[0]["parts"][0]["data_hex"]) == b"nice clock"
    assert dict(posts[0]["headers"]).get("X-Auth-User-Id") == "7"
    shot(game, "online-preview-desktop-commented.png")

    game.click(*OPEN_BUTTON)
    wait_until(lambda: not preview_shown(game), "the preview to close")
    game.move(*PARKED)
    assert game.lit(280, 280, 920, 320) > 1000, "the save's world is open"
    assert game.quit() == 0


@pytest.mark.parametrize("reply", [{"status": 500}, {"status": 200, "body": "<html>nonsense</html>"}])
def test_a_failing_service_ends_the_preview_and_the_game_goes_on(play, service, reply):
    start, folder = play
    world = world_of_two_strokes(start, folder)
    service.answer([("/123.czv", world, {}), ("/Browse/View.json", RECORD, {})])
    game = start("qzsave", "qzsave:123")
    service.answer([("/123.czv", world, {}), ("/Browse/View.json", reply.get("body", "oops"),
                                              {"status": reply["status"]})])
    open_preview_of_current_save(game)
    wait_until(game.error_shown, "the error")
    shot(game, "online-preview-desktop-error.png")
    game.key("Escape")
    wait_until(lambda: not preview_shown(game), "the preview to end")
    assert game.process.poll() is None
    assert game.quit() == 0


def test_a_preview_closed_while_the_service_stalls_leaves_the_game_going(play, service):
    start, folder = play
    world = world_of_two_strokes(start, folder)
    service.answer([("/123.czv", world, {}), ("/Browse/View.json", RECORD, {})])
    game = start("qzsave", "qzsave:123")
    service.answer([("/123.czv", world, {"delay": 5}), ("/Browse/View.json", RECORD, {"delay": 5}),
                    ("/Browse/Comments.json", COMMENTS, {"delay": 5})])
    open_preview_of_current_save(game)
    wait_until(lambda: preview_shown(game), "the preview")
    game.move(*PARKED)
    game.key("Escape")
    wait_until(lambda: not preview_shown(game), "the preview to close")
    game.key("space")
    wait_until(lambda: not game.paused_shown(), "the world to run again")
    assert game.quit() == 0
