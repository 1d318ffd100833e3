"""A world kept in a local save file and found again the next day: the player paints right
across the world, saves it under a name, quits, starts the game again, finds the file by
typing part of its name into the save browser, opens it and sees the same world. Damaged
and foreign files in the folder stay out of the way."""
import subprocess

import pytest

from test_game import DISPLAY, GAME, PARKED, display_to_ourselves, games, wait_until  # noqa: F401

pytestmark = pytest.mark.skipif(not GAME or not DISPLAY, reason="needs an X11 display and the game")

# The world's area, and a band around the stroke painted across its whole width.
WORLD_WIDTH = 1600
STROKE_Y = 400
STROKE_BAND = (0, STROKE_Y - 20, WORLD_WIDTH, STROKE_Y + 20)
# The left part of the save button, and the open button, on the bottom bar.
SAVE_BUTTON = (90, 932)
OPEN_BUTTON = (9, 932)
# The save browser is 450 x 300 and centred; its first tile's middle, and a pixel of the
# white frame of the dialogues (the save dialogue's is 220 x 200).
FIRST_TILE = (642, 406)
BROWSER_FRAME = (583, 470)
SAVE_DIALOGUE_FRAME = (698, 470)
WHITE = (255, 255, 255)


def frame_at(game, point):
    return game.grab().getpixel(point)[:3] == WHITE


def dismiss_first_run_offer(game):
    if game.prompt_shown():
        game.move(*PARKED)
        game.key("Escape")
        wait_until(lambda: not game.prompt_shown(), "the offer to go away")


def test_a_world_saved_under_a_name_opens_again_the_next_day(games, tmp_path):
    game = games()
    wait_until(game.prompt_shown, "the installation offer")
    dismiss_first_run_offer(game)

    # Paused, a stroke of dust right across the world stays as it was painted.
    game.move(*PARKED)
    game.key("space")
    wait_until(game.paused_shown, "the world to pause")
    game.drag((4, STROKE_Y), (WORLD_WIDTH - 5, STROKE_Y), steps=16)
    wait_until(lambda: game.lit(*STROKE_BAND) > 3000, "the stroke across the world")
    wait_until(lambda: game.picture_settles(STROKE_BAND), "the paused world to stand still")
    painted = game.grab().crop(STROKE_BAND).tobytes()

    game.click(*SAVE_BUTTON)
    wait_until(lambda: frame_at(game, SAVE_DIALOGUE_FRAME), "the save dialogue")
    game.key(*"evening")
    game.key("Return")
    saved = tmp_path / "Saves" / "evening.czv"
    wait_until(saved.is_file, "the save file")
    wait_until(lambda: not frame_at(game, SAVE_DIALOGUE_FRAME), "the dialogue to close")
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
