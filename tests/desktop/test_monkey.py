"""A short, seeded monkey at the game's window: random clicks, drags, wheel turns and keys
over every screen it finds, on a display of its own, against the stand-in service and
stand-in desktop tools. Under the sanitizers it also proves no report and no leak."""
import os
import subprocess

import pytest

GAME = os.environ.get("QZ_GAME")
MONKEY = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "monkey.py")

pytestmark = pytest.mark.skipif(not GAME, reason="needs the game")


@pytest.mark.parametrize("seed", [11])
def test_a_minute_of_random_input_leaves_no_fault_and_a_clean_exit(tmp_path, seed):
    environment = {name: value for name, value in os.environ.items() if name != "DISPLAY"}
    result = subprocess.run(["/usr/bin/python3", MONKEY, "--game", GAME, "--seconds", "75", "--seed", str(seed),
                             "--keep-in", str(tmp_path)],
                            env=environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                            timeout=240)
    assert result.returncode == 0, result.stdout
    assert "monkey: passed" in result.stdout
