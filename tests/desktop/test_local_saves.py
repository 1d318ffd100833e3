"""A world kept in a local save file and found again the next day: the player paints right
across the world, saves it under a name, quits, starts the game again, finds the file by
typing part of its name into the save browser, opens it and sees the same world. Damaged
and foreign files in the folder stay out of the way. A file opened by its path, from the
command line or the desktop, goes by the name the browser gives it: kept, that name saves
a file of the save folder over itself and brings any other into the folder. A save that is
a link to a file elsewhere is saved into that file; one the player may not write is refused
and kept."""
import os
import shutil
import stat
import subprocess
import tempfile

import pytest

from test_game import DISPLAY, GAME, PARKED, Game, display_to_ourselves, games, wait_until  # noqa: F401

pytestmark = pytest.mark.skipif(not GAME or not DISPLAY, reason="needs an X11 display and the game")

# The world's area, and a band around the stroke painted across its whole width.
WORLD_WIDTH = 1600
STROKE_Y = 400
STROKE_BAND = (0, STROKE_Y - 20, WORLD_WIDTH, STROKE_Y + 20)
SECOND_STROKE_Y = 600
# On the bottom bar: the save button's text, which asks for a name, the disk at its left
# end, which saves over the open file, and the open button.
SAVE_BUTTON = (90, 932)
SAVE_AGAIN = (46, 932)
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


# Root may write any file, so the game runs as "nobody" when the tests are root.
PLAYER = 65534 if os.geteuid() == 0 else None
# Three strokes at heights of their own, each across the middle of the world.
FIRST_Y, SECOND_Y, THIRD_Y = 250, 450, 650


def stroke_band(y):
    return (300, y - 20, 1300, y + 20)


@pytest.fixture
def player_folder():
    """A working folder the player owns, where the player's game can reach it."""
    folder = tempfile.mkdtemp(prefix="quazel-links-")
    os.chmod(folder, 0o755)
    yield folder
    for root, directories, _ in os.walk(folder):
        for directory in directories:
            os.chmod(os.path.join(root, directory), 0o755)
    shutil.rmtree(folder)


def give_to_player(*paths):
    if PLAYER is not None:
        for path in paths:
            os.chown(path, PLAYER, PLAYER)


def paint(game, y):
    game.drag((300, y), (1300, y), steps=8)
    wait_until(lambda: game.lit(*stroke_band(y)) > 1000, "the stroke")


def pause(game):
    game.move(*PARKED)
    if not game.paused_shown():
        game.key("space")
    wait_until(game.paused_shown, "the world to pause")


def others_beside(path):
    return sorted(name for name in os.listdir(os.path.dirname(path)) if name != os.path.basename(path))


def test_a_save_through_a_link_reaches_its_file_and_a_file_the_player_may_not_write_is_kept(player_folder):
    started = []

    def start(*arguments):
        started.append(Game(player_folder, arguments, user=PLAYER))
        return started[-1]

    try:
        play_through_links(player_folder, start)
    finally:
        for game in started:
            game.close()


def play_through_links(folder, start):
    give_to_player(folder)
    game = start()
    wait_until(game.prompt_shown, "the installation offer")
    dismiss_first_run_offer(game)
    pause(game)
    paint(game, FIRST_Y)
    game.click(*SAVE_BUTTON)
    wait_until(lambda: frame_at(game, SAVE_DIALOGUE_FRAME), "the save dialogue")
    game.key(*"castle")
    game.key("Return")
    link = os.path.join(folder, "Saves", "castle.czv")
    wait_until(lambda: os.path.isfile(link), "the save file")
    assert game.quit() == 0

    # The save is moved to a folder of the player's elsewhere and a link left in its place.
    elsewhere = os.path.join(folder, "elsewhere")
    os.mkdir(elsewhere)
    give_to_player(elsewhere)
    castle = os.path.join(elsewhere, "castle.czv")
    os.rename(link, castle)
    os.symlink("../elsewhere/castle.czv", link)

    game = start("open", "Saves/castle.czv")
    pause(game)
    wait_until(lambda: game.lit(*stroke_band(FIRST_Y)) > 1000, "the saved world")
    paint(game, SECOND_Y)
    first = open(castle, "rb").read()
    game.click(*SAVE_AGAIN)
    wait_until(lambda: open(castle, "rb").read() != first, "the save through the link")
    assert os.path.islink(link) and os.readlink(link) == "../elsewhere/castle.czv"
    assert others_beside(castle) == [], "nothing left beside the file"
    assert not game.error_shown()

    # Read-only: refused with the message, and left as it was.
    os.chmod(castle, 0o444)
    second = open(castle, "rb").read()
    paint(game, THIRD_Y)
    game.click(*SAVE_AGAIN)
    wait_until(game.error_shown, "the message that the save failed")
    assert open(castle, "rb").read() == second
    assert stat.S_IMODE(os.stat(castle).st_mode) == 0o444
    assert os.path.islink(link)
    game.key("Return")
    wait_until(lambda: not game.error_shown(), "the message to close")

    # Writable again, in a folder that takes no new files: saved, in place, rights kept.
    os.chmod(castle, 0o640)
    os.chmod(elsewhere, 0o555)
    game.click(*SAVE_AGAIN)
    wait_until(lambda: open(castle, "rb").read() != second, "the save in the closed folder")
    assert not game.error_shown()
    assert stat.S_IMODE(os.stat(castle).st_mode) == 0o640
    assert others_beside(castle) == []
    assert game.quit() == 0

    # The next day the link opens the world with all three strokes.
    game = start("open", "Saves/castle.czv")
    pause(game)
    for y in (FIRST_Y, SECOND_Y, THIRD_Y):
        wait_until(lambda: game.lit(*stroke_band(y)) > 1000, f"the stroke at {y}")
    assert game.quit() == 0
