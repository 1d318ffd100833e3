"""A connection of the tests' own to the X11 display, kept open while a module's tests run.
A display server whose last client leaves starts afresh and turns away whoever connects
meanwhile; while this connection is held it never does, so the programs the tests start
are let in. The display given in DISPLAY must be reached: a test that cannot reach it
fails rather than skips."""
import contextlib
import ctypes
import os
import time


@contextlib.contextmanager
def held_display(timeout=10.0):
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    # Someone else's program may just have let go of the display and left it starting afresh.
    deadline = time.monotonic() + timeout
    connection = xlib.XOpenDisplay(None)
    while not connection and time.monotonic() < deadline:
        time.sleep(0.1)
        connection = xlib.XOpenDisplay(None)
    assert connection, f"the display {os.environ.get('DISPLAY')} is given but never let us in"
    try:
        yield
    finally:
        xlib.XCloseDisplay(connection)
