#pragma once

#include <string>
#include <string_view>

class Raster;

// When the program meets a fault it cannot recover from (a crash signal, or an exception
// that escapes the screens), it does not vanish: the last picture is veiled in blue with
// "ERROR", the cause and a request to report it, and stays until the window is closed.

// The web address the report text asks players to visit; empty leaves it out. Copied
// now, since nothing may be allocated once a fault has happened.
void SetFatalErrorWebsite(const std::string &address);

// Installs HandleFatalSignal for SIGSEGV, SIGFPE, SIGILL and SIGABRT. Call it on the main
// thread: the screen is shown from there when it can be.
void InstallFatalSignalHandlers();

// Shows the screen with the signal's description; other signals return at once.
void HandleFatalSignal(int signal);

// Shows the screen and keeps it until the window is closed, then ends the process with
// status 255 without any shutdown. A second fault while it shows ends the process.
[[noreturn]] void ShowFatalErrorScreen(const char *details);

// The frame loop calls this at the top of every pass: when another thread has failed, the
// main thread stands still for good so that the failed thread can take over the screen.
void StandStillIfAnotherThreadFailed();

// The screen's picture: the veil over what the canvas holds, and the three texts.
void DrawFatalErrorScreen(Raster &canvas, int width, int height, std::string_view details, std::string_view website);
