"""The online save browser and the upload dialogue on a real X11 display, against the
stand-in for the online service: a page of saves shows with its thumbnails and tags, and a
painted world goes up to the service, which keeps it. What the game sent is read from the
stand-in's log, what it showed from the screen."""
import bz2
import json
import os
import struct

import pytest

from stand_in import Service, preferences_for
from test_game import DISPLAY, GAME, PARKED, Game, display_to_ourselves, wait_until  # noqa: F401

pytestmark = pytest.mark.skipif(not GAME or not DISPLAY, reason="needs an X11 display and the game")

OPEN_BUTTON = (9, 931)
SAVE_BUTTON = (90, 932)
# The first tile of the front page sits under the tag cloud, 249 pixels down.
FIRST_TILE = (2, 250, 323, 472)
LAST_TILE = (1294, 698, 1615, 920)
USER = {"ID": 7, "Username": "alice", "SessionID": "s-1", "SessionKey": "k-1", "Elevation": "None"}
NAMES = ["Clock", "Volcano", "Reactor", "Waterfall", "Castle", "Rocket", "Bridge", "Lava lamp", "Tower", "Forest",
         "City", "Snowman", "Geyser", "Dam", "Computer", "Fireworks", "Garden", "Ship", "Cave", "Train"]


def thumbnail(index):
    """A packed picture of 213 x 120: a sky above a ground, in colours of their own for each save."""
    width, height = 213, 120
    red, green, blue = bytearray(), bytearray(), bytearray()
    for y in range(height):
        for x in range(width):
            ground = y > 70 + (x * (index + 3)) % 30
            red.append((40 + index * 11) % 256 if ground else 30)
            green.append(160 if ground else (60 + index * 7) % 256)
            blue.append(40 if ground else 200)
    return b"QZi\x01" + struct.pack("<HH", width, height) + bz2.compress(bytes(red + green + blue))


def page():
    saves = [{"ID": 1000 + i, "Created": 1766000000, "Updated": 1766900000, "ScoreUp": 40 - i, "ScoreDown": i % 5,
              "Username": ["bob", "carol", "dan", "erin"][i % 4], "Name": name, "Version": 2, "Published": True}
             for i, name in enumerate(NAMES)]
    return {"Count": 380, "Saves": saves}


TAGS = {"TagTotal": 12, "Tags": [{"Tag": tag, "Count": 90 - 7 * i} for i, tag in enumerate(
    ["electronics", "explosion", "art", "game", "nature", "machine", "city", "fire", "water", "space", "music",
     "physics"])]}


@pytest.fixture
def service(tmp_path):
    started = Service(str(tmp_path / "service"))
    replies = [("/Startup.json", {"Session": True}, {}), ("/Browse.json", page(), {}),
               ("/Browse/Tags.json", TAGS, {}), ("/Save.api", "OK 4242", {})]
    replies += [(f"/{1000 + i}_2_small.qzi", thumbnail(i), {}) for i in range(len(NAMES))]
    started.answer(replies)
    yield started
    started.stop()


@pytest.fixture
def game(tmp_path, service):
    folder = tmp_path / "game"
    folder.mkdir()
    (folder / "quazel.pref").write_text(json.dumps({**preferences_for(service), "User": USER}))
    started = Game(str(folder))
    yield started
    started.close()


def shot(game, name):
    folder = os.environ.get("QZ_SHOTS")
    if folder:
        game.grab().crop((0, 0, 1617, 940)).save(os.path.join(folder, name))


def colours_in(game, box):
    image = game.grab().crop(box)
    return len(set(image.getdata()))


def test_the_front_page_shows_its_saves_with_their_thumbnails_and_tags(game, service):
    game.click(*OPEN_BUTTON)
    wait_until(lambda: len(service.received("/1014_2_small.qzi")) == 1, "the fifteenth thumbnail")
    for tile in (FIRST_TILE, LAST_TILE):
        wait_until(lambda: colours_in(game, tile) > 20, "the tiles' pictures")
    assert service.received("/Browse.json")[0]["target"] == "/Browse.json?Start=0&Count=20&Search_Query="
    assert not service.received("/1015_2_small.qzi"), "the front page shows fifteen"
    shot(game, "online-search.png")
    game.key("Escape")


def test_a_painted_world_is_uploaded_under_the_typed_name(game, service):
    game.move(*PARKED)
    game.key("space")
    wait_until(game.paused_shown, "the world to pause")
    game.drag((300, 300), (900, 300))
    game.click(*SAVE_BUTTON)
    wait_until(lambda: game.grab().getpixel((588, 370))[:3] == (255, 255, 255), "the upload dialogue")
    game.key("D", "u", "s", "t", "space", "l", "i", "n", "e")
    # The thumbnail of the world, right of the fields, once the renderer has made it.
    wait_until(lambda: colours_in(game, (817, 396, 1020, 510)) > 2, "the thumbnail")
    shot(game, "online-upload.png")
    game.key("Return")
    wait_until(lambda: service.received("/Save.api"), "the upload")
    parts = {part["name"]: part for part in service.received("/Save.api")[0]["parts"]}
    assert bytes.fromhex(parts["Name"]["data_hex"]).decode() == "Dust line"
    assert bytes.fromhex(parts["Data"]["data_hex"])[:4] == b"OZV1"


PREVIEW_ORIGIN = (303, 170)
PREVIEW_OPEN = (328, 760)
# Below the greeting text, which fades out over the top of the world.
BAND = (280, 580, 920, 620)


def shape(image):
    """The pixels of a picture that are not dark."""
    pixels = image.convert("RGB").getdata()
    return {index for index, pixel in enumerate(pixels) if sum(pixel) > 90}


def upload_dust_line(game, service):
    """Paints a line of dust in the paused world and uploads it; gives the save's body as sent."""
    game.move(*PARKED)
    game.key("space")
    wait_until(game.paused_shown, "the world to pause")
    game.drag((300, 600), (900, 600))
    game.click(*SAVE_BUTTON)
    wait_until(lambda: game.grab().getpixel((588, 370))[:3] == (255, 255, 255), "the upload dialogue")
    game.key("D", "u", "s", "t", "space", "l", "i", "n", "e")
    wait_until(lambda: colours_in(game, (817, 396, 1020, 510)) > 2, "the thumbnail")
    game.key("Return")
    wait_until(lambda: service.received("/Save.api"), "the upload")
    # The note with the new save's id.
    wait_until(lambda: game.grab().getpixel((678, 405))[:3] == (200, 200, 200), "the save's id")
    game.key("Return")
    parts = {part["name"]: part for part in service.received("/Save.api")[0]["parts"]}
    return bytes.fromhex(parts["Data"]["data_hex"])


def test_an_uploaded_world_comes_back_the_same_through_the_browser(game, service, tmp_path):
    body = upload_dust_line(game, service)
    wait_until(lambda: game.grab().getpixel((588, 370))[:3] != (255, 255, 255), "the dialogue to close")
    game.move(*PARKED)
    shot(game, "online-roundtrip-painted.png")
    wait_until(lambda: game.dust(*BAND) > 1000, "the painted line")
    painted = game.grab().crop(BAND)
    game.close()

    record = {"ID": 4242, "ScoreUp": 1, "ScoreDown": 0, "Username": "alice", "Name": "Dust line",
              "Description": "", "DateCreated": 1766900000, "Date": 1766900000, "Comments": 0, "Views": 1,
              "Version": 0, "Tags": []}
    listing = {"Count": 1, "Saves": [{"ID": 4242, "Created": 1766900000, "Updated": 1766900000, "ScoreUp": 1,
                                      "ScoreDown": 0, "Username": "alice", "Name": "Dust line", "Version": 0,
                                      "Published": True}]}
    service.answer([("/Startup.json", {"Session": True}, {}), ("/Browse.json", listing, {}),
                    ("/Browse/Tags.json", TAGS, {}), ("/Browse/View.json", record, {}),
                    ("/Browse/Comments.json", [], {}), ("/4242.czv", body, {}), ("/4242_0.czv", body, {})])
    again = Game(str(tmp_path / "game"))
    try:
        again.move(*PARKED)
        assert again.dust(*BAND) == 0, "a new game starts with an empty world"
        again.click(*OPEN_BUTTON)
        wait_until(lambda: service.received("/Browse.json"), "the search")
        again.move(*PARKED)
        shot(again, "online-roundtrip-search.png")
        again.click(160, 360)
        wait_until(lambda: again.grab().getpixel(PREVIEW_ORIGIN)[:3] == (255, 255, 255), "the preview")
        shot(again, "online-roundtrip-preview.png")
        again.click(*PREVIEW_OPEN)
        wait_until(lambda: again.grab().getpixel(PREVIEW_ORIGIN)[:3] != (255, 255, 255), "the preview to close")
        again.move(*PARKED)
        shot(again, "online-roundtrip-open.png")
        wait_until(lambda: again.dust(*BAND) > 1000, "the save's world")
        # Dust's colour varies a little from grain to grain; where the grains lie may not.
        assert shape(again.grab().crop(BAND)) == shape(painted)
    finally:
        again.close()


NEXT_PAGE = (1589, 930)


def test_the_next_page_asks_from_the_twentieth_save_and_shows_other_tiles(game, service):
    game.click(*OPEN_BUTTON)
    wait_until(lambda: colours_in(game, FIRST_TILE) > 20, "the first page's pictures")
    first = game.grab().crop(FIRST_TILE)
    second = {"Count": 380, "Saves": [{**save, "ID": save["ID"] + 1000, "Name": save["Name"] + " two"}
                                      for save in page()["Saves"]]}
    service.answer([("/Startup.json", {"Session": True}, {}), ("/Browse.json", second, {}),
                    ("/Browse/Tags.json", TAGS, {})]
                   + [(f"/{2000 + i}_2_small.qzi", thumbnail(19 - i), {}) for i in range(len(NAMES))])
    game.click(*NEXT_PAGE)
    wait_until(lambda: len(service.received("/Browse.json")) == 2, "the second page")
    assert service.received("/Browse.json")[1]["target"] == "/Browse.json?Start=20&Count=20&Search_Query="
    wait_until(lambda: service.received("/2000_2_small.qzi"), "the second page's first thumbnail")
    wait_until(lambda: colours_in(game, FIRST_TILE) > 20
               and game.grab().crop(FIRST_TILE).tobytes() != first.tobytes(), "the second page's pictures")
    shot(game, "online-search-page-two.png")
    game.key("Escape")


PREVIEW_FAVOURITE = (378, 761)
VOTE_UP = (207, 931)


def test_a_save_is_favoured_from_its_preview_and_voted_up_from_the_game(game, service):
    body = upload_dust_line(game, service)
    record = {"ID": 1000, "ScoreUp": 40, "ScoreDown": 0, "Username": "bob", "Name": "Clock",
              "Description": "A clock of dust.", "DateCreated": 1766000000, "Date": 1766900000, "Comments": 0,
              "Views": 10, "Version": 2, "Tags": []}
    service.answer([("/Startup.json", {"Session": True}, {}), ("/Browse.json", page(), {}),
                    ("/Browse/Tags.json", TAGS, {}), ("/Browse/View.json", record, {}),
                    ("/Browse/Comments.json", [], {}), ("/1000.czv", body, {}), ("/1000_2.czv", body, {}),
                    ("/Browse/Favourite.json", {"Status": 1}, {}), ("/Vote.api", "OK", {})]
                   + [(f"/{1000 + i}_2_small.qzi", thumbnail(i), {}) for i in range(len(NAMES))])
    game.click(*OPEN_BUTTON)
    wait_until(lambda: colours_in(game, FIRST_TILE) > 20, "the tiles' pictures")
    game.click(160, 360)
    wait_until(lambda: game.grab().getpixel(PREVIEW_ORIGIN)[:3] == (255, 255, 255), "the preview")
    wait_until(lambda: service.received("/Browse/View.json"), "the save's record")
    wait_until(lambda: service.received("/1000_2.czv"), "the save itself")
    wait_until(lambda: game.lit(304, 171, 1103, 620) > 200, "the save's picture")
    game.click(*PREVIEW_FAVOURITE)
    favourites = wait_until(lambda: service.received("/Browse/Favourite.json"), "the favourite")
    shot(game, "online-favourite.png")
    assert "ID=1000" in favourites[0]["target"] and "Mode=Remove" not in favourites[0]["target"]

    game.click(*PREVIEW_OPEN)
    wait_until(lambda: game.grab().getpixel(PREVIEW_ORIGIN)[:3] != (255, 255, 255), "the preview to close")
    game.click(*VOTE_UP)
    votes = wait_until(lambda: service.received("/Vote.api"), "the vote")
    game.move(*PARKED)
    shot(game, "online-vote.png")
    parts = {part["name"]: bytes.fromhex(part["data_hex"]) for part in votes[0]["parts"]}
    assert parts["ID"] == b"1000" and parts["Action"] == b"Up"
    assert dict(votes[0]["headers"]).get("X-Auth-User-Id") == "7"
