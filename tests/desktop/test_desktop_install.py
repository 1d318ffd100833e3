"""The first start's offer to install the game on the desktop, accepted in a home that has
never seen it: the desktop's own tools do the registering, and afterwards the desktop knows
the save file type and its icon, lists the game in its menus, and opens save files and save
links with this very program. What the tools left behind is read from the home, and the
desktop's answer about its default handlers is asked of its own tool."""
import os
import subprocess

import pytest
from PIL import Image

from test_game import DISPLAY, GAME, PROMPT_FRAME, FRAME_GREY, Game, display_to_ourselves, wait_until  # noqa: F401

pytestmark = pytest.mark.skipif(not GAME or not DISPLAY, reason="needs an X11 display and the game")

SAVE_TYPE = "application/vnd.quazelbox.save"
LINK_TYPE = "x-scheme-handler/qzsave"
# The description files the game hands the tools in its folder, and takes away again.
HANDED_OVER = ["quazelbox-save.xml", "quazelbox-qzb-qzsave.desktop", "quazelbox-qzb-open.desktop",
               "quazelbox-qzb.desktop", "quazelbox-save-32.png", "quazelbox-save-16.png", "quazelbox.png"]
# The prompts and messages are centred; the confirmation is 250 pixels wide with its
# confirm button, 76 wide, at the bottom right; the messages are 200 wide.
PROMPT_RIGHT = PROMPT_FRAME[0] + 249
MESSAGE_BOX = (708, 400, 908, 540)
INFORMATION_TITLE = (140, 140, 255)
ERROR_TITLE = (255, 64, 32)


@pytest.fixture
def fresh_home(tmp_path):
    """A home of its own, with the variables the desktop's tools read pointing into it.
    The tools install for the whole machine when run as root, as the test may be: told to
    install for the user they use the home, as they do for any player who is not root."""
    home = tmp_path / "home"
    home.mkdir()
    environment = {name: value for name, value in os.environ.items()
                   if not name.startswith("XDG_") and name not in ("DESKTOP_SESSION", "KDE_FULL_SESSION",
                                                                   "GNOME_DESKTOP_SESSION_ID")}
    environment.update(HOME=str(home), XDG_DATA_HOME=str(home / "share"), XDG_CONFIG_HOME=str(home / "config"),
                       XDG_UTILS_INSTALL_MODE="user")
    return home, environment


def prompt_bottom(game):
    """The last row of the confirmation's frame, found down its left edge."""
    image = game.grab()
    y = PROMPT_FRAME[1]
    while image.getpixel((PROMPT_FRAME[0], y + 1))[:3] == FRAME_GREY:
        y += 1
    return y


def title_pixels(game, colour):
    region = game.grab().crop(MESSAGE_BOX).convert("RGB")
    return sum(1 for pixel in region.getdata() if pixel == colour)


def query_default(environment, mime_type):
    return subprocess.run(["xdg-mime", "query", "default", mime_type], env=environment, capture_output=True,
                          text=True, check=True).stdout.strip()


def test_continue_registers_the_game_with_the_desktop(fresh_home, tmp_path):
    home, environment = fresh_home
    folder = tmp_path / "game"
    folder.mkdir()
    game = Game(folder, environment=environment)
    try:
        wait_until(game.prompt_shown, "the installation offer")
        game.click(PROMPT_RIGHT - 38, prompt_bottom(game) - 8)
        wait_until(lambda: title_pixels(game, INFORMATION_TITLE) > 20, "the message that it is done", timeout=30)
        assert title_pixels(game, ERROR_TITLE) == 0, "no error message"
        game.grab().save(tmp_path / "installed.png")
    finally:
        game.close()

    share = home / "share"
    applications = share / "applications"
    command = "'" + GAME.replace("'", "'\\''") + "'"
    for entry, exec_line in (("quazelbox-qzb.desktop", command),
                             ("quazelbox-qzb-open.desktop", command + " open %f"),
                             ("quazelbox-qzb-qzsave.desktop", command + " qzsave %u")):
        lines = (applications / entry).read_text().splitlines()
        assert "Exec=" + exec_line in lines, entry
        assert "Path=" + os.path.dirname(GAME) in lines, entry
    assert "NoDisplay=true" not in (applications / "quazelbox-qzb.desktop").read_text(), "listed in the menus"

    # The file type is in the user's MIME database, compiled, with both patterns.
    assert (share / "mime" / "packages" / "quazelbox-save.xml").is_file()
    globs = (share / "mime" / "globs2").read_text().splitlines()
    for pattern in ("*.czv", "*.stm"):
        assert any(line.endswith(f":{SAVE_TYPE}:{pattern}") for line in globs), pattern
    assert "Quazelbox save" in (share / "mime" / "application" / "vnd.quazelbox.save.xml").read_text()

    for size, context, name in ((32, "mimetypes", "application-vnd.quazelbox.save"),
                                (16, "mimetypes", "application-vnd.quazelbox.save"), (48, "apps", "quazelbox")):
        with Image.open(share / "icons" / "hicolor" / f"{size}x{size}" / context / f"{name}.png") as icon:
            assert icon.size == (size, size), name

    # The desktop answers that this program opens save files and save links.
    assert query_default(environment, SAVE_TYPE) == "quazelbox-qzb-open.desktop"
    assert query_default(environment, LINK_TYPE) == "quazelbox-qzb-qzsave.desktop"

    assert not [name for name in HANDED_OVER if (folder / name).exists()], "the game's folder is left tidy"
