"""The stand-in for the online service as the desktop tests run it: a process of its own
with a state folder, canned replies written there and the requests it received read back."""
import json
import os
import subprocess

from test_game import wait_until

SERVICE = os.path.join(os.path.dirname(__file__), "..", "client", "service", "stand_in_service.py")


class Service:
    def __init__(self, state):
        self.state = state
        os.makedirs(state)
        self.process = subprocess.Popen(["/usr/bin/python3", SERVICE, "--state", state],
                                        stderr=subprocess.DEVNULL)
        port = os.path.join(state, "port")
        wait_until(lambda: os.path.exists(port), "the stand-in service")
        with open(port) as file:
            self.host = "127.0.0.1:" + file.read().strip()

    def answer(self, replies):
        """Replies as (path, body, extra): a body that is no text or bytes goes as JSON,
        bytes go as they are; extra holds "status", "delay" and the like."""
        entries = []
        for path, body, extra in replies:
            if isinstance(body, bytes):
                entry = {"path": path, "body_hex": body.hex()}
            else:
                entry = {"path": path, "body": body if isinstance(body, str) else json.dumps(body)}
            entries.append({**entry, **extra})
        with open(os.path.join(self.state, "replies.json.new"), "w") as file:
            json.dump(entries, file)
        os.replace(os.path.join(self.state, "replies.json.new"), os.path.join(self.state, "replies.json"))

    def received(self, path):
        try:
            with open(os.path.join(self.state, "requests.jsonl")) as file:
                return [entry for entry in map(json.loads, file) if entry["path"] == path]
        except FileNotFoundError:
            return []

    def stop(self):
        self.process.terminate()
        self.process.wait()


def preferences_for(service):
    """Every host of the game is the stand-in."""
    return {"ServiceHost": service.host, "StaticHost": service.host, "UpdateHost": service.host}
