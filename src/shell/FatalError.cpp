#include "shell/FatalError.h"

#include "common/Geometry.h"
#include "common/Platform.h"
#include "graphics/Canvas.h"
#include "gui/interface/WindowManager.h"
#include "shell/FatalScreenWindow.h"

#include <SDL/SDL.h>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>
#include <utility>

// The failed thread does only what is safe inside a signal handler: it claims the screen,
// turns quit requests into an exit, writes the report, wakes the screen's thread through
// a pipe and stands still. The screen's thread, waiting since start-up, draws the screen
// over the last picture and puts it on the window through a display connection of its
// own, so that a thread stopped inside an X11 call, holding its connection's lock, blocks
// nothing.

namespace
{
constexpr int fatalExitStatus = 255;
constexpr const char *reportRequest =
    "An unrecoverable fault has occurred, please report the error by visiting the website below";
constexpr const char *detailsPrefix = "Details: ";
// The veil over the last picture.
constexpr int veilRed = 17, veilGreen = 114, veilBlue = 169, veilAlpha = 210;
constexpr int titleAbove = 100;
constexpr int textGap = 4;
// The screen is put on the window again this often: whatever the game's own connection
// had sent before the fault may still reach the window after it. In between it waits
// without keeping a processor busy.
constexpr int refreshMilliseconds = 250;
// How long the screen's thread waits for the main thread to stand still after another
// thread failed, before it takes the canvas anyway (the main thread may itself be stuck
// waiting for the failed one).
constexpr long mainThreadGraceMilliseconds = 250;
// A screen not on the window by then never will be: the report on standard error stands
// alone and the program ends.
constexpr long screenDeadlineMilliseconds = 5000;
// SDL's own clean-up (it gives the desktop back its video mode after full screen) gets
// this long on the way out; it may be stuck behind the failed thread.
constexpr unsigned cleanUpSeconds = 1;

// What the pipe tells the screen's thread.
constexpr char faultByte = 'f';
constexpr char quitByte = 'q';
constexpr char stopByte = 's';

// Fixed storage: after a fault the allocator may be the broken part.
constexpr size_t textCapacity = 2048;

struct FixedText
{
	std::array<char, textCapacity> bytes{};
	size_t length = 0;

	FixedText &operator<<(std::string_view text)
	{
		for (char character : text)
			if (length + 1 < bytes.size())
				bytes[length++] = character;
		return *this;
	}
	std::string_view View() const { return {bytes.data(), length}; }
};

// A main thread that overflows its stack has none left to run the handler on; it gets
// this one.
constexpr size_t alternateStackSize = 64 * 1024;
alignas(16) std::array<char, alternateStackSize> alternateStack;

std::array<char, 256> website{};

// Everything the handlers touch, set up before they are installed.
struct FatalState
{
	std::atomic<bool> screenTaken = false;
	std::atomic<bool> screenShowing = false;
	std::atomic<bool> screenShown = false;
	std::atomic<bool> mainStandsStill = false;
	pthread_t mainThread{};
	pthread_t failedThread{};
	pthread_t screenThread{};
	std::atomic<bool> screenThreadKnown = false;
	// The failed thread has filled in the details and woken the screen's thread.
	std::atomic<bool> faultPosted = false;
	int wakeReader = -1;
	int wakeWriter = -1;
	FixedText details;
	// The screen's own connection to the display; null when none could be had.
	std::unique_ptr<FatalScreenWindow> window;
	// The screen's picture, window-sized.
	std::unique_ptr<Pixel[]> screenPicture;
};
// Never destroyed: a game that ends through the C library's exit (a display that went
// away, a script) leaves the screen's connection to end with the process. Closing it in
// the exit would wait for an answer from a display that may be gone, and run the
// lost-display handlers again in the middle of the exit.
FatalState &state = *new FatalState;

const char *DescriptionOf(int signal)
{
	switch (signal) {
	case SIGSEGV:
		return "Memory read/write error";
	case SIGFPE:
		return "Floating point exception";
	case SIGILL:
		return "Program execution exception";
	case SIGABRT:
		return "Unexpected program abort";
	default:
		return nullptr;
	}
}

bool OnScreenThread()
{
	return state.screenThreadKnown && pthread_equal(state.screenThread, pthread_self());
}

// A thread that stands still, or waits inside its fault's handler, leaves quit requests
// and the alarm to the threads still running: signals may wait unseen for a thread that
// never leaves a handler.
void LeaveQuitRequestsToOthers()
{
	sigset_t quitSignals;
	sigemptyset(&quitSignals);
	for (int signal : {SIGTERM, SIGINT, SIGALRM})
		sigaddset(&quitSignals, signal);
	pthread_sigmask(SIG_BLOCK, &quitSignals, nullptr);
}

[[noreturn]] void StandStillForever()
{
	LeaveQuitRequestsToOthers();
	for (;;)
		pause();
}

void Tell(std::string_view text)
{
	while (!text.empty()) {
		const ssize_t written = write(STDERR_FILENO, text.data(), text.size());
		if (written < 0 && errno == EINTR)
			continue;
		if (written <= 0)
			return;
		text.remove_prefix(size_t(written));
	}
}

void Wake(char byte)
{
	while (write(state.wakeWriter, &byte, 1) < 0 && errno == EINTR) {
	}
}

void SleepMillisecondsSafely(long milliseconds)
{
	timespec left{milliseconds / 1000, (milliseconds % 1000) * 1000000};
	while (nanosleep(&left, &left) != 0 && errno == EINTR) {
	}
}

[[noreturn]] void EndAtOnce()
{
	_exit(fatalExitStatus);
}

void EndOnSignal(int)
{
	EndAtOnce();
}

// A quit request goes to the screen's thread, which ends the program; should that thread
// be stuck, the alarm ends it shortly after.
void QuitRequested(int)
{
	alarm(cleanUpSeconds + 1);
	Wake(quitByte);
}

void SetHandler(int signal, void (*handler)(int))
{
	struct sigaction action = {};
	action.sa_handler = handler;
	sigemptyset(&action.sa_mask);
	sigaction(signal, &action, nullptr);
}

// From the first fault on, SDL's own quit handling can no longer be counted on.
void ListenForQuitRequests()
{
	SetHandler(SIGALRM, EndOnSignal);
	SetHandler(SIGTERM, QuitRequested);
	SetHandler(SIGINT, QuitRequested);
}

[[noreturn]] void Quit()
{
	alarm(cleanUpSeconds);
	SDL_Quit();
	EndAtOnce();
}

void WaitForMainThread()
{
	for (long waited = 0; !state.mainStandsStill && waited < mainThreadGraceMilliseconds; waited += 5)
		Platform::SleepMilliseconds(5);
}

// Waits for the display, for a quit request, or for the time to put the screen up again.
void WaitForNews(FatalScreenWindow &window)
{
	// Showing the picture waits for the display's answer, and whatever the display said in
	// the meantime (the window's end among it) is already read into the connection's queue,
	// where the descriptor no longer tells of it.
	if (window.TakeNews() == FatalScreenWindow::News::Destroyed)
		Quit();
	pollfd watched[] = {{state.wakeReader, POLLIN, 0}, {window.Descriptor(), POLLIN, 0}};
	if (poll(watched, 2, refreshMilliseconds) <= 0)
		return;
	if (watched[0].revents & POLLIN) {
		char byte = 0;
		if (read(state.wakeReader, &byte, 1) == 1 && byte == quitByte)
			Quit();
	}
	if (window.TakeNews() == FatalScreenWindow::News::Destroyed)
		Quit();
}

// The screen is drawn over a copy of the canvas, not the canvas itself: the canvas's
// workers may still be finishing a fill that the failed thread had handed them, and the
// main thread may take a moment to stand still. The canvas is looked at again at every
// showing, and a changed one drawn again, so the picture settles on the last frame as it
// was left.
// The reads race with those writers by design, so the thread checker is kept away from
// them: left to look, it takes many seconds over the million racing pixels. One pixel at
// a time, since a block copy would go through the checker's own copying routine.
__attribute__((no_sanitize("thread"))) uint64_t FingerprintOf(const Pixel *canvas)
{
	const volatile Pixel *source = canvas;
	uint64_t fingerprint = 0;
	for (int i = 0; i < WINDOWW * WINDOWH; i++)
		fingerprint = fingerprint * 0x100000001B3 + source[i];
	return fingerprint;
}

__attribute__((no_sanitize("thread"))) void CopyLastPicture(const Pixel *canvas, Pixel *picture)
{
	const volatile Pixel *source = canvas;
	for (int i = 0; i < WINDOWW * WINDOWH; i++)
		picture[i] = source[i];
}

void ComposeErrorScreen(const Canvas &canvas, const ui::WindowManager &manager)
{
	Pixel *picture = state.screenPicture.get();
	CopyLastPicture(canvas.Pixels(), picture);
	Raster screen(picture);
	DrawFatalErrorScreen(screen, manager.Width, manager.Height, state.details.View(), website.data());
}

// Runs on the screen's thread, or inside the handler when the fault hit that thread
// while it was waiting.
[[noreturn]] void KeepScreen()
{
	state.screenShowing = true;
	if (!pthread_equal(state.failedThread, state.mainThread))
		WaitForMainThread();
	const ui::WindowManager &manager = ui::WindowManager::Instance();
	const Canvas *canvas = manager.DrawingCanvas;
	if (!canvas || !state.window)
		EndAtOnce();
	FatalScreenWindow &window = *state.window;
	window.TakeOver(fatalExitStatus, manager.Scale == 2 ? 2 : 1);
	bool kept = false;
	uint64_t keptFingerprint = 0;
	for (;;) {
		const uint64_t fingerprint = FingerprintOf(canvas->Pixels());
		if (!kept || fingerprint != keptFingerprint) {
			ComposeErrorScreen(*canvas, manager);
			window.Keep(state.screenPicture.get());
			kept = true;
			keptFingerprint = fingerprint;
		}
		if (!window.Show())
			EndAtOnce();
		state.screenShown = true;
		WaitForNews(window);
	}
}

void WaitForFaults()
{
	for (;;) {
		char byte = 0;
		const ssize_t got = read(state.wakeReader, &byte, 1);
		if (got < 0 && errno == EINTR)
			continue;
		if (got <= 0 || byte == stopByte)
			return;
		if (byte == faultByte)
			KeepScreen();
	}
}

// A fault on the screen's thread while it shows the screen ends the program. One that
// lands on it before it has begun, while another thread's fault is on its way, must not
// leave the player without the screen: the thread shows it here once the first fault's
// details are in.
[[noreturn]] void FailedOnScreenThreadMeanwhile()
{
	if (state.screenShowing)
		EndAtOnce();
	for (long waited = 0; !state.faultPosted; waited++) {
		if (waited >= screenDeadlineMilliseconds)
			EndAtOnce();
		SleepMillisecondsSafely(1);
	}
	KeepScreen();
}

// The failed thread waits until the screen is up, and ends the program when it never is.
[[noreturn]] void WatchForTheScreen()
{
	LeaveQuitRequestsToOthers();
	for (long waited = 0; !state.screenShown; waited += 10) {
		if (waited >= screenDeadlineMilliseconds)
			EndAtOnce();
		SleepMillisecondsSafely(10);
	}
	StandStillForever();
}
} // namespace

void SetFatalErrorWebsite(const std::string &address)
{
	website.fill('\0');
	address.copy(website.data(), website.size() - 1);
}

FatalSignalHandlers::FatalSignalHandlers()
{
	state.mainThread = pthread_self();
	state.window = FatalScreenWindow::Open();
	int ends[2];
	if (state.window && pipe2(ends, O_CLOEXEC) == 0) {
		state.screenPicture = std::make_unique<Pixel[]>(WINDOWW * WINDOWH);
		state.wakeReader = ends[0];
		state.wakeWriter = ends[1];
		screenKeeper = std::thread(WaitForFaults);
		state.screenThread = screenKeeper.native_handle();
		state.screenThreadKnown = true;
	}
	stack_t stack = {};
	stack.ss_sp = alternateStack.data();
	stack.ss_size = alternateStack.size();
	sigaltstack(&stack, nullptr);
	struct sigaction action = {};
	action.sa_handler = HandleFatalSignal;
	action.sa_flags = SA_ONSTACK;
	sigemptyset(&action.sa_mask);
	for (int signal : {SIGSEGV, SIGFPE, SIGILL, SIGABRT})
		sigaction(signal, &action, nullptr);
}

FatalSignalHandlers::~FatalSignalHandlers()
{
	for (int signal : {SIGSEGV, SIGFPE, SIGILL, SIGABRT})
		SetHandler(signal, SIG_DFL);
	if (screenKeeper.joinable()) {
		Wake(stopByte);
		screenKeeper.join();
		state.screenThreadKnown = false;
	}
	for (int *end : {&state.wakeReader, &state.wakeWriter})
		if (*end >= 0)
			close(std::exchange(*end, -1));
	state.window.reset();
	state.screenPicture.reset();
}

void HandleFatalSignal(int signal)
{
	if (const char *description = DescriptionOf(signal))
		ShowFatalErrorScreen(description);
}

void DrawFatalErrorScreen(Raster &canvas, int width, int height, std::string_view details, std::string_view address)
{
	canvas.FillRect(0, 0, width, height, veilRed, veilGreen, veilBlue, veilAlpha);
	const std::string_view title = "ERROR";
	FixedText detailsText, reportText;
	detailsText << detailsPrefix << details;
	reportText << reportRequest;
	if (!address.empty())
		reportText << "\n" << address;

	int reportWidth, reportHeight, titleWidth, titleHeight, detailsWidth, detailsHeight;
	Canvas::MeasureTextSize(reportText.View(), reportWidth, reportHeight);
	Canvas::MeasureTextSize(title, titleWidth, titleHeight);
	Canvas::MeasureTextSize(detailsText.View(), detailsWidth, detailsHeight);
	// One left edge for all three, the report text centred.
	const int x = width / 2 - reportWidth / 2;
	const int titleY = height / 2 - titleAbove;
	const int detailsY = titleY + titleHeight + textGap;
	const int reportY = detailsY + detailsHeight + textGap;
	canvas.DrawText(x, titleY, title, 255, 255, 255, 255);
	canvas.DrawText(x, detailsY, detailsText.View(), 255, 255, 255, 255);
	canvas.DrawText(x, reportY, reportText.View(), 255, 255, 255, 255);
}

void ShowFatalErrorScreen(const char *details)
{
	if (state.screenTaken.exchange(true)) {
		// Any other thread that fails meanwhile waits, so as not to take the screen from
		// the first.
		if (OnScreenThread())
			FailedOnScreenThreadMeanwhile();
		StandStillForever();
	}
	state.failedThread = pthread_self();
	ListenForQuitRequests();
	const std::string_view cause = details ? details : "";
	Tell("Fatal error: ");
	Tell(cause);
	Tell("\n");
	state.details << cause;
	if (state.wakeWriter < 0)
		EndAtOnce();
	state.faultPosted = true;
	if (OnScreenThread())
		KeepScreen();
	Wake(faultByte);
	WatchForTheScreen();
}

void StandStillIfAnotherThreadFailed()
{
	if (!state.screenTaken)
		return;
	state.mainStandsStill = true;
	StandStillForever();
}
