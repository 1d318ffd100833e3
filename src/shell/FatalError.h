#pragma once

#include <string>
#include <string_view>
#include <thread>

class Raster;

// When the program meets a fault it cannot recover from (a crash signal, or an exception
// that escapes the screens), it does not vanish: the last picture is veiled in blue with
// "ERROR", the cause and a request to report it, and stays until the window is closed.

// The web address the report text asks players to visit; empty leaves it out. Copied
// now, since nothing may be allocated once a fault has happened.
void SetFatalErrorWebsite(const std::string &address);

// While it lives, a crash signal on any thread, or ShowFatalErrorScreen, brings up the
// screen. It opens the screen's own connection to the display and starts the thread that
// will draw the screen, then installs HandleFatalSignal for SIGSEGV, SIGFPE, SIGILL and
// SIGABRT. Create it on the main thread once the video mode is set and the window manager
// has its canvas: the screen is shown from its own thread, never from the one that failed,
// which may be stopped in the middle of a call on the window's usual connection.
class FatalSignalHandlers
{
public:
	FatalSignalHandlers();
	~FatalSignalHandlers();
	FatalSignalHandlers(const FatalSignalHandlers &) = delete;
	FatalSignalHandlers &operator=(const FatalSignalHandlers &) = delete;

private:
	// Waits for a fault, then shows the screen until the program ends.
	std::thread screenKeeper;
};

// Shows the screen with the signal's description; other signals return at once.
void HandleFatalSignal(int signal);

// Shows the screen and keeps it until a quit request (the window closed, or SIGTERM or
// SIGINT), then ends the process with status 255 without any shutdown. The report goes to
// standard error first; when the screen cannot be shown the process ends at once with
// 255. A second fault while the screen is being shown ends the process.
[[noreturn]] void ShowFatalErrorScreen(const char *details);

// The frame loop calls this at the top of every pass: when another thread has failed, the
// main thread stands still for good, drawing nothing more, so that the screen can have
// the canvas and the window.
void StandStillIfAnotherThreadFailed();

// The screen's picture: the veil over what the canvas holds, and the three texts.
void DrawFatalErrorScreen(Raster &canvas, int width, int height, std::string_view details, std::string_view website);
