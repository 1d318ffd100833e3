#include "shell/FatalError.h"

#include "common/Platform.h"
#include "graphics/Canvas.h"
#include "gui/interface/WindowManager.h"
#include "shell/ScreenOutput.h"

#include <SDL/SDL.h>
#include <array>
#include <atomic>
#include <csignal>
#include <pthread.h>
#include <unistd.h>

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
// The screen stays up without keeping a processor busy.
constexpr long screenRefreshMilliseconds = 20;
// How long a failed worker waits for the main thread to stand still before it takes
// the screen anyway (the main thread may itself be stuck waiting for the worker).
constexpr long mainThreadGraceMilliseconds = 250;

// Fixed storage: after a fault the allocator may be the broken part.
constexpr size_t textCapacity = 2048;
std::array<char, 256> website{};

// A main thread that overflows its stack has none left to run the handler on; it gets
// this one, big enough for drawing the screen and SDL's work.
constexpr size_t alternateStackSize = 512 * 1024;
alignas(16) std::array<char, alternateStackSize> alternateStack;

std::atomic<bool> screenTaken = false;
std::atomic<bool> mainStandsStill = false;
pthread_t mainThread;
std::atomic<bool> mainThreadKnown = false;
pthread_t screenThread;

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

bool OnMainThread()
{
	return mainThreadKnown && pthread_equal(mainThread, pthread_self());
}

[[noreturn]] void StandStillForever()
{
	for (;;)
		pause();
}

void Tell(std::string_view text)
{
	while (!text.empty()) {
		const ssize_t written = write(STDERR_FILENO, text.data(), text.size());
		if (written <= 0)
			return;
		text.remove_prefix(size_t(written));
	}
}

void WaitForMainThread()
{
	for (long waited = 0; !mainStandsStill && waited < mainThreadGraceMilliseconds; waited += 5)
		Platform::SleepMilliseconds(5);
}

void ShowFrame(Canvas &canvas)
{
	if (ui::WindowManager::Instance().Scale == 2)
		BlitScreenScaled(canvas.Pixels(), 2);
	else
		BlitScreen(canvas.Pixels());
}

[[noreturn]] void End()
{
	SDL_Quit();
	_exit(fatalExitStatus);
}
} // namespace

void SetFatalErrorWebsite(const std::string &address)
{
	website.fill('\0');
	address.copy(website.data(), website.size() - 1);
}

void InstallFatalSignalHandlers()
{
	mainThread = pthread_self();
	mainThreadKnown = true;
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
	if (screenTaken.exchange(true)) {
		// A fault while the screen is being shown ends it; any other thread that fails
		// meanwhile waits, so as not to take the screen from the first.
		if (pthread_equal(screenThread, pthread_self()))
			_exit(fatalExitStatus);
		StandStillForever();
	}
	screenThread = pthread_self();
	const std::string_view cause = details ? details : "";
	Tell("Fatal error: ");
	Tell(cause);
	Tell("\n");

	ui::WindowManager &manager = ui::WindowManager::Instance();
	Canvas *canvas = manager.DrawingCanvas;
	if (!canvas)
		End();
	if (!OnMainThread())
		WaitForMainThread();
	// A panel may have been drawing with a narrower clip when the fault came.
	canvas->ResetTarget();
	canvas->SetClipRect(Raster::ClipRect{});
	DrawFatalErrorScreen(*canvas, manager.Width, manager.Height, cause, website.data());

	for (;;) {
		SDL_Event event;
		if (SDL_PollEvent(&event)) {
			if (event.type == SDL_QUIT)
				End();
			continue;
		}
		ShowFrame(*canvas);
		Platform::SleepMilliseconds(screenRefreshMilliseconds);
	}
}

void StandStillIfAnotherThreadFailed()
{
	if (!screenTaken)
		return;
	mainStandsStill = true;
	StandStillForever();
}
