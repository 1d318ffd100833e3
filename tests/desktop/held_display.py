"""A connection of the tests' own to the X11 display, kept open while a module's tests run.
A display server whose last client leaves starts afresh and turns away whoever connects
meanwhile; while this connection is held it never does, so the programs the tests start
are let in. The display given in DISPLAY must be reached: a test that cannot reach it
fails rather than skips."""
import contextlib
import ctypes
import os
import time


class HeldDisplay:
    """The held connection, through which a test can also ask the server about the display."""

    def __init__(self, xlib, connection):
        self.xlib, self.connection = xlib, connection

    def clipboard_owner(self):
        """The window that holds the clipboard now, as the server knows it (0 for none)."""
        clipboard = self.xlib.XInternAtom(self.connection, b"CLIPBOARD", False)
        return self.xlib.XGetSelectionOwner(self.connection, clipboard)


@contextlib.contextmanager
def held_display(timeout=10.0):
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XGetSelectionOwner.restype = ctypes.c_ulong
    xlib.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    # Someone else's program may just have let go of the display and left it starting afresh.
    deadline = time.monotonic() + timeout
    connection = xlib.XOpenDisplay(None)
    while not connection and time.monotonic() < deadline:
        time.sleep(0.1)
        connection = xlib.XOpenDisplay(None)
    assert connection, f"the display {os.environ.get('DISPLAY')} is given but never let us in"
    try:
        yield HeldDisplay(xlib, connection)
    finally:
        xlib.XCloseDisplay(connection)
