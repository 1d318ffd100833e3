"""A world kept in a local save file and found again the next day: the player paints right
across the world, saves it under a name, quits, starts the game again, finds the file by
typing part of its name into the save browser, opens it and sees the same world. Damaged
and foreign files in the folder stay out of the way. A file opened by its path, from the
command line or the desktop, goes by the name the browser gives it: kept, that name saves
a file of the save folder over itself and brings any other into the folder."""
import subprocess

import pytest

from test_game import DISPLAY, GAME, PARKED, display_to_ourselves, games, wait_until  # noqa: F401

pytestmark = pytest.mark.skipif(not GAME or not DISPLAY, reason="needs an X11 display and the game")

# The world's area, and a band around the stroke painted across its whole width.
WORLD_WIDTH = 1600
STROKE_Y = 400
STROKE_BAND = (0, STROKE_Y - 20, WORLD_WIDTH, STROKE_Y + 20)
SECOND_STROKE_Y = 600
# The left part of the save button, and the open button, on the bottom bar.
SAVE_BUTTON = (90, 932)
OPEN_BUTTON = (9, 932)
# The name on the save button, right of its icon.
SAVE_NAME_BOX = (52, 925, 184, 937)
# The save browser is 450 x 300 and centred; its first tile's middle, and a pixel of the
# white frame of the dialogues (the save dialogue's is 220 x 200).
FIRST_TILE = (642, 406)
BROWSER_FRAME = (583, 470)
SAVE_DIALOGUE_FRAME = (698, 470)
WHITE = (255, 255, 255)


def frame_at(game, point):
    return game.grab().getpixel(point)[:3] == WHITE


def save_name_shown(game):
    game.move(*PARKED)
    wait_until(lambda: game.picture_settles(SAVE_NAME_BOX), "the save button to stand still")
    return game.grab().crop(SAVE_NAME_BOX).tobytes()


def keep_offered_name(game):
    """Opens the save dialogue and saves under the name it offers."""
    game.click(*SAVE_BUTTON)
    wait_until(lambda: frame_at(game, SAVE_DIALOGUE_FRAME), "the save dialogue")
    game.key("Return")


def dismiss_first_run_offer(game):
    if game.prompt_shown():
        game.move(*PARKED)
        game.key("Escape")
        wait_until(lambda: not game.prompt_shown(), "the offer to go away")


def first_evening_stroke(games):
    """A first run, the offer declined; paused, a stroke of dust right across the world
    stays as it was painted."""
    game = games()
    wait_until(game.prompt_shown, "the installation offer")
    dismiss_first_run_offer(game)
    game.move(*PARKED)
    game.key("space")
    wait_until(game.paused_shown, "the world to pause")
    game.drag((4, STROKE_Y), (WORLD_WIDTH - 5, STROKE_Y), steps=16)
    return game


def save_as(game, folder, name):
    game.click(*SAVE_BUTTON)
    wait_until(lambda: frame_at(game, SAVE_DIALOGUE_FRAME), "the save dialogue")
    game.key(*name)
    game.key("Return")
    saved = folder / "Saves" / (name + ".czv")
    wait_until(saved.is_file, "the save file")
    wait_until(lambda: not frame_at(game, SAVE_DIALOGUE_FRAME), "the dialogue to close")
    return saved


def test_a_world_saved_under_a_name_opens_again_the_next_day(games, tmp_path):
    game = first_evening_stroke(games)
    wait_until(lambda: game.lit(*STROKE_BAND) > 3000, "the stroke across the world")
    wait_until(lambda: game.picture_settles(STROKE_BAND), "the paused world to stand still")
    painted = game.grab().crop(STROKE_BAND).tobytes()
    save_as(game, tmp_path, "evening")
    assert game.quit() == 0

    # Each of these matches the search below, so only the browser's checks keep them out.
    (tmp_path / "Saves" / "evening damaged.czv").write_bytes(b"OZV1 and then nothing much")
    (tmp_path / "Saves" / "evening picture.czv").write_bytes(b"\x89PNG\r\n\x1a\n")
    (tmp_path / "Saves" / "evening notes.txt").write_text("not a save")

    game = games()
    dismiss_first_run_offer(game)
    game.move(*PARKED)
    assert game.lit(*STROKE_BAND) == 0, "a new day starts with an empty world"

    # Ctrl on the open button finds local saves; the search narrows them to one.
    game.move(*OPEN_BUTTON)
    subprocess.run(["xdotool", "keydown", "ctrl", "click", "1", "keyup", "ctrl"], check=True)
    wait_until(lambda: frame_at(game, BROWSER_FRAME), "the save browser")
    game.key(*"even")
    wait_until(lambda: game.lit(FIRST_TILE[0] - 50, FIRST_TILE[1] - 35, FIRST_TILE[0] + 50,
                                FIRST_TILE[1] + 35) > 200, "the tile of the save")
    second_tile = (FIRST_TILE[0] + 110, FIRST_TILE[1])
    assert game.lit(second_tile[0] - 50, second_tile[1] - 35, second_tile[0] + 50, second_tile[1] + 35) == 0, \
        "damaged and foreign files are left out"
    game.click(*FIRST_TILE)
    wait_until(lambda: not frame_at(game, BROWSER_FRAME), "the browser to close")
    game.move(*PARKED)
    wait_until(lambda: game.picture_settles(STROKE_BAND), "the opened world to stand still")
    assert game.grab().crop(STROKE_BAND).tobytes() == painted
    assert game.quit() == 0


def test_a_world_opened_by_path_is_saved_under_the_name_the_browser_gives_it(games, tmp_path):
    # The evening before: a world saved as "castle" through the dialogue.
    game = first_evening_stroke(games)
    castle = save_as(game, tmp_path, "castle")
    castle_name = save_name_shown(game)
    assert game.quit() == 0
    elsewhere = tmp_path / "elsewhere"
    elsewhere.mkdir()
    tower = elsewhere / "tower.czv"
    tower_bytes = castle.read_bytes()
    tower.write_bytes(tower_bytes)

    # Opened by its path, the file is the same "castle": kept, the name saves over it.
    game = games("open", "Saves/castle.czv")
    wait_until(lambda: save_name_shown(game) == castle_name, "the bar to name the save castle")
    earlier = castle.read_bytes()
    wait_until(game.paused_shown, "the world to stay paused as it was saved")
    game.drag((4, SECOND_STROKE_Y), (WORLD_WIDTH - 5, SECOND_STROKE_Y), steps=16)
    keep_offered_name(game)
    wait_until(game.prompt_shown, "the question whether to overwrite castle")
    game.key("Return")
    wait_until(lambda: castle.read_bytes() != earlier, "castle to be saved again")
    wait_until(lambda: not frame_at(game, SAVE_DIALOGUE_FRAME), "the dialogue to close")
    assert game.quit() == 0
    assert sorted(path.relative_to(tmp_path).as_posix() for path in tmp_path.rglob("*.czv")) == \
        ["Saves/castle.czv", "elsewhere/tower.czv"]

    # A file from elsewhere, opened the way the desktop does, by its full path, is saved
    # into the save folder under its own name, and the file it came from stays as it was.
    game = games("open", str(tower))
    tower_name = save_name_shown(game)
    keep_offered_name(game)
    saved = tmp_path / "Saves" / "tower.czv"
    wait_until(saved.is_file, "the save file tower")
    wait_until(lambda: not frame_at(game, SAVE_DIALOGUE_FRAME), "the dialogue to close")
    assert save_name_shown(game) == tower_name, "the bar named the file as the dialogue did"
    assert tower.read_bytes() == tower_bytes
    assert game.quit() == 0
