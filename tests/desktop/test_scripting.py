"""A player's scripts on a real display: the game starts in a fresh folder with an
autorun.lua that adds an element of its own, hooks a key and opens a window. The window
shows and closes, the new element paints, the key reaches the script; in the console a Lua
line and a "!" line are answered, and an endless line is stopped through the question the
game asks about it."""
import subprocess
import time

import pytest

from test_game import DISPLAY, GAME, PARKED, PROMPT_FRAME, FRAME_GREY, display_to_ourselves, games, wait_until  # noqa: F401

pytestmark = pytest.mark.skipif(not GAME or not DISPLAY, reason="needs an X11 display and the game")

AUTORUN = """
local blue = elem.allocate("DESK", "BLUE")
elem.property(blue, "Name", "BLUE")
elem.property(blue, "Colour", 0xFF0000FF)
elem.property(blue, "MenuSection", elem.SC_SOLIDS)
qzb.selectedl = "DESK_PT_BLUE"

qzb.register_keypress(function(character, key, modifiers, event)
    if character == "k" and event == 1 then
        local file = io.open("key-seen.txt", "w")
        file:write(key)
        file:close()
        return false
    end
end)

local window = Window(600, 300, 300, 120)
window:addComponent(Label(10, 10, 280, 16, "Hello from a script"))
window:onTryExit(function() ui.closeWindow(window) end)
ui.showWindow(window)
"""

# The script window's white frame: its top-left corner and a point along its top.
WINDOW_CORNER = (600, 300)
WINDOW_TOP = (750, 300)
WHITE = (255, 255, 255)
# Where the test paints, well inside the world.
STROKE = ((300, 600), (500, 600))
STROKE_BOX = (290, 580, 510, 620)
# The console covers the top 150 pixels of the window, dimming the world; its newest
# answer sits on the right half of the row above the command line.
CONSOLE_BOX = (0, 0, 1617, 150)
ANSWER_ROW = (810, 118, 1616, 134)
DUST_AT = (1000, 400)
DUST_BOX = (990, 390, 1010, 420)


def shot(game, tmp_path, name):
    game.grab().save(tmp_path / f"scripting-{name}.png")


def blue(game, left, top, right, bottom):
    region = game.grab().crop((left, top, right, bottom)).convert("RGB")
    return sum(1 for r, g, b in region.getdata() if b > 200 and r < 60 and g < 60)


def window_shown(game):
    image = game.grab()
    return image.getpixel(WINDOW_CORNER)[:3] == WHITE and image.getpixel(WINDOW_TOP)[:3] == WHITE


def console_line(game, text):
    """Types a line into the console's command line and enters it."""
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)
    game.key("Return")


def answer_width(game):
    """How far the newest answer reaches to the right, in pixels (0 for none)."""
    left, top, right, bottom = ANSWER_ROW
    region = game.grab().crop(ANSWER_ROW).convert("RGB")
    width = right - left
    columns = [i % width for i, pixel in enumerate(region.getdata()) if sum(pixel) > 300]
    return max(columns) + 1 if columns else 0


def test_a_script_of_the_players_own(games, tmp_path):
    (tmp_path / "quazel.pref").write_text("{}")
    (tmp_path / "autorun.lua").write_text(AUTORUN)
    game = games()

    # The window the script opened sits over the game screen until Escape asks it to go.
    wait_until(lambda: window_shown(game), "the script's window")
    shot(game, tmp_path, "window")
    game.move(*PARKED)
    game.key("Escape")
    wait_until(lambda: not window_shown(game), "the window to close")

    # Paused, the element the script made paints in its own colour from the left button.
    game.key("space")
    wait_until(game.paused_shown, "the world to pause")
    game.drag(*STROKE)
    wait_until(lambda: blue(game, *STROKE_BOX) > 100, "a stroke of the script's element")
    shot(game, tmp_path, "element")

    # The hooked key reaches the script.
    game.key("k")
    seen = tmp_path / "key-seen.txt"
    wait_until(seen.exists, "the key handler's file")
    assert seen.read_text() == str(ord("k"))

    # The console answers a Lua line with its value, and a "!" line with the new
    # particle's index; the particle is there once the console closes.
    game.key("grave")
    wait_until(lambda: game.lit(*CONSOLE_BOX) > 500, "the console")
    console_line(game, "6*7")
    wait_until(lambda: answer_width(game) > 0, "the answer to the Lua line")
    short_answer = answer_width(game)
    console_line(game, "nosuchname()")
    wait_until(lambda: answer_width(game) > 3 * short_answer, "the error of a call of nothing")
    console_line(game, "!create dust %d,%d" % DUST_AT)
    wait_until(lambda: 0 < answer_width(game) < 3 * short_answer, "the index of the new particle")
    shot(game, tmp_path, "console")

    # An endless line: after three seconds the game asks, and "Stop" ends the script.
    started = time.monotonic()
    console_line(game, "while true do end")
    wait_until(game.prompt_shown, "the time-out question", timeout=15)
    assert time.monotonic() - started > 2.5
    shot(game, tmp_path, "timeout")
    game.key("Return")
    wait_until(lambda: not game.prompt_shown(), "the question to go")
    wait_until(lambda: answer_width(game) > 3 * short_answer, "the time-out error as the answer")
    shot(game, tmp_path, "stopped")

    # The game goes on: the console closes and the particle made by the "!" line shows.
    game.key("Escape")
    wait_until(lambda: answer_width(game) == 0, "the console to close")
    game.move(*PARKED)
    assert game.lit(*DUST_BOX) > 0
    assert game.quit() == 0


def test_a_script_that_ends_the_game_ends_it_cleanly(games, tmp_path):
    # The game opens a second display connection at start-up for its error screen; ending
    # through the C library's exit, as a script's os.exit does, must not leave the display
    # a request about a window that is gone by then.
    (tmp_path / "autorun.lua").write_text(
        "local frames = 0\n"
        "qzb.register_step(function() frames = frames + 1 if frames == 5 then os.exit(0) end end)\n")
    # Not a first start, so no question waits in front of the script.
    (tmp_path / "quazel.pref").write_text("{}")
    game = games(screen_first=False)
    assert game.process.wait(timeout=30) == 0, game.process.stderr.read().decode(errors="replace")
