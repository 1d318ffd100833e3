#include "shell/Clipboard.h"
#include "shell/EventQueue.h"

#include <SDL/SDL.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Last: Xlib's macros must not meet the game's headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

extern char **environ;

namespace
{
using namespace std::chrono_literals;

// Another program on the same display, made with plain Xlib: it can own the clipboard
// and answer (or not answer) requests for it from a thread of its own.
class OtherProgram
{
public:
	enum class Answer
	{
		Nothing,
		InPieces
	};

	OtherProgram() : display(XOpenDisplay(nullptr))
	{
		window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
		clipboard = XInternAtom(display, "CLIPBOARD", False);
	}
	~OtherProgram()
	{
		stop = true;
		if (server.joinable())
			server.join();
		XDestroyWindow(display, window);
		XCloseDisplay(display);
	}

	void DisownClipboard()
	{
		XSetSelectionOwner(display, clipboard, 0, CurrentTime);
		XSync(display, False);
	}

	void OwnClipboard(Answer answer)
	{
		XSetSelectionOwner(display, clipboard, window, CurrentTime);
		XSync(display, False);
		server = std::thread([this, answer] { Serve(answer); });
	}

private:
	Display *display;
	Window window;
	Atom clipboard;
	std::atomic<bool> stop = false;
	std::thread server;

	void Serve(Answer answer)
	{
		while (!stop) {
			if (!XPending(display)) {
				std::this_thread::sleep_for(2ms);
				continue;
			}
			XEvent event;
			XNextEvent(display, &event);
			if (event.type != SelectionRequest || answer == Answer::Nothing)
				continue;
			const XSelectionRequestEvent &request = event.xselectionrequest;
			const long announcedSize = 1 << 20;
			XChangeProperty(display, request.requestor, request.property, XInternAtom(display, "INCR", False), 32,
			                PropModeReplace, reinterpret_cast<const unsigned char *>(&announcedSize), 1);
			XEvent reply{};
			reply.xselection.type = SelectionNotify;
			reply.xselection.requestor = request.requestor;
			reply.xselection.selection = request.selection;
			reply.xselection.target = request.target;
			reply.xselection.property = request.property;
			reply.xselection.time = request.time;
			XSendEvent(display, request.requestor, False, 0, &reply);
			XFlush(display);
		}
	}
};

// A display server resets when its last client leaves, and turns away whoever connects
// meanwhile; SDL's first connection only probes the display and closes again, so a test
// alone on the display could be turned away by its own probe, the more often the busier
// the machine. The suite keeps a connection of its own open throughout, taken first and
// retried while the server is resetting for someone else.
class HeldDisplay
{
public:
	HeldDisplay()
	{
		const auto deadline = std::chrono::steady_clock::now() + 10s;
		while (!(display = XOpenDisplay(nullptr)) && std::chrono::steady_clock::now() < deadline)
			std::this_thread::sleep_for(50ms);
	}
	~HeldDisplay()
	{
		if (display)
			XCloseDisplay(display);
	}
	HeldDisplay(const HeldDisplay &) = delete;
	HeldDisplay &operator=(const HeldDisplay &) = delete;
	bool Reached() const { return display != nullptr; }

private:
	Display *display = nullptr;
};

class ClipboardTest : public ::testing::Test
{
protected:
	static void SetUpTestSuite()
	{
		if (!DisplayGiven())
			return;
		held.emplace();
		if (!held->Reached()) {
			unreachable = "no connection in 10 seconds";
			return;
		}
		if (SDL_Init(SDL_INIT_VIDEO) != 0 || !SDL_SetVideoMode(64, 64, 32, 0) || !ConnectClipboard())
			unreachable = std::string("no window: ") + SDL_GetError();
	}
	static void TearDownTestSuite()
	{
		SDL_Quit();
		held.reset();
	}

	void SetUp() override
	{
		// Without a display there is nothing to test; one that is given must work.
		if (!DisplayGiven())
			GTEST_SKIP() << "needs an X11 display";
		ASSERT_EQ(unreachable, "") << "the display " << std::getenv("DISPLAY") << " is given but cannot be reached";
		// The display has one clipboard: tests running at the same time in other processes
		// would take it from each other.
		clipboardLock = open(ClipboardLockPath().c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
		flock(clipboardLock, LOCK_EX);
		DropHeldEvents();
	}
	void TearDown() override
	{
		if (clipboardLock >= 0)
			close(clipboardLock);
	}

	static std::string ClipboardLockPath()
	{
		std::string display = std::getenv("DISPLAY");
		std::replace(display.begin(), display.end(), '/', '_');
		return "/tmp/quazel-clipboard-" + display + ".lock";
	}

	// Serves the window's clipboard traffic, as the frame loop does, until the command has
	// ended; gives what it wrote.
	enum class Output
	{
		Captured,
		Ignored
	};

	static std::string RunServing(std::vector<std::string> command, const std::string &input = "",
	                              Output output = Output::Captured)
	{
		int toChild[2], fromChild[2];
		if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0)
			return "pipe failed";
		posix_spawn_file_actions_t actions;
		posix_spawn_file_actions_init(&actions);
		posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
		// A program that goes on in the background would keep a captured output open.
		if (output == Output::Captured)
			posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
		else
			posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
		posix_spawn_file_actions_addclose(&actions, toChild[1]);
		posix_spawn_file_actions_addclose(&actions, fromChild[0]);
		std::vector<char *> arguments;
		arguments.reserve(command.size() + 1);
		for (auto &part : command)
			arguments.push_back(part.data());
		arguments.push_back(nullptr);
		pid_t child;
		posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
		posix_spawn_file_actions_destroy(&actions);
		close(toChild[0]);
		close(fromChild[1]);
		if (write(toChild[1], input.data(), input.size()) != ssize_t(input.size()))
			return "write failed";
		close(toChild[1]);

		int status = 0;
		const auto deadline = std::chrono::steady_clock::now() + 5s;
		while (waitpid(child, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < deadline)
			ServeFor(5ms);
		std::string written;
		char buffer[256];
		for (ssize_t n; (n = read(fromChild[0], buffer, sizeof(buffer))) > 0;)
			written.append(buffer, size_t(n));
		close(fromChild[0]);
		return written;
	}

	static void ServeFor(std::chrono::milliseconds duration)
	{
		const auto until = std::chrono::steady_clock::now() + duration;
		while (std::chrono::steady_clock::now() < until) {
			SDL_Event event;
			while (NextEvent(event))
				if (event.type == SDL_SYSWMEVENT)
					HandleWindowSystemMessage(*event.syswm.msg);
			SDL_Delay(1);
		}
	}

	static SDL_Event KeyEvent(SDLKey key)
	{
		SDL_Event event{};
		event.type = SDL_KEYDOWN;
		event.key.keysym.sym = key;
		return event;
	}

	static bool DisplayGiven()
	{
		const char *display = std::getenv("DISPLAY");
		return display && *display;
	}

	static inline std::optional<HeldDisplay> held;
	// Why a given display could not be used; empty when it can.
	static inline std::string unreachable;
	int clipboardLock = -1;
};
} // namespace

TEST_F(ClipboardTest, OtherProgramsGetTheCopiedTextInEveryOfferedForm)
{
	// The text goes out with its terminating zero byte, as other copies of the game expect.
	const std::string text = "abc h\xC3\xA9llo";
	const std::string sent(text.c_str(), text.size() + 1);
	ClipboardCopy(text);
	EXPECT_EQ(RunServing({"xclip", "-o", "-selection", "clipboard"}), sent);
	EXPECT_EQ(RunServing({"xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING"}), sent);
	EXPECT_EQ(RunServing({"xclip", "-o", "-selection", "clipboard", "-t", "STRING"}), sent);
	EXPECT_EQ(RunServing({"xclip", "-o", "-selection", "clipboard", "-t", "TARGETS"}),
	          "TARGETS\nSTRING\nUTF8_STRING\n");
	// Nothing is offered as an image.
	EXPECT_EQ(RunServing({"xclip", "-o", "-selection", "clipboard", "-t", "image/png"}), "");
}

TEST_F(ClipboardTest, PastesWhatAnotherProgramCopiedAndForgetsItsOwnOffer)
{
	ClipboardCopy("ours");
	RunServing({"xclip", "-i", "-selection", "clipboard", "-loops", "1"}, "from elsewhere", Output::Ignored);
	for (int i = 0; i < 100 && !OfferedClipboardText().empty(); i++)
		ServeFor(10ms);
	EXPECT_EQ(OfferedClipboardText(), "");
	EXPECT_EQ(ClipboardPaste(), "from elsewhere");
}

TEST_F(ClipboardTest, PastesItsOwnTextBackThroughTheServer)
{
	ClipboardCopy("round trip");
	EXPECT_EQ(ClipboardPaste(), "round trip");
	ClipboardCopy("");
	EXPECT_EQ(ClipboardPaste(), "");
}

TEST_F(ClipboardTest, AnEmptyClipboardPastesNothingAtOnce)
{
	OtherProgram other;
	other.DisownClipboard();
	const auto start = std::chrono::steady_clock::now();
	EXPECT_EQ(ClipboardPaste(), "");
	EXPECT_LT(std::chrono::steady_clock::now() - start, 100ms);
}

TEST_F(ClipboardTest, ASilentOwnerCostsOneSecondAndTheInputMeanwhileWaitsInOrder)
{
	OtherProgram other;
	other.OwnClipboard(OtherProgram::Answer::Nothing);
	SDL_Event first = KeyEvent(SDLK_a), second = KeyEvent(SDLK_b);
	SDL_PushEvent(&first);
	SDL_PushEvent(&second);

	const auto start = std::chrono::steady_clock::now();
	EXPECT_EQ(ClipboardPaste(), "");
	const auto waited = std::chrono::steady_clock::now() - start;
	EXPECT_GE(waited, 990ms);
	EXPECT_LT(waited, 1500ms);

	std::vector<SDLKey> keys;
	SDL_Event event;
	while (NextEvent(event))
		if (event.type == SDL_KEYDOWN)
			keys.push_back(event.key.keysym.sym);
	EXPECT_EQ(keys, (std::vector<SDLKey>{SDLK_a, SDLK_b}));
}

TEST_F(ClipboardTest, TextSentInPiecesPastesNothing)
{
	OtherProgram other;
	other.OwnClipboard(OtherProgram::Answer::InPieces);
	const auto start = std::chrono::steady_clock::now();
	EXPECT_EQ(ClipboardPaste(), "");
	EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
}

// The X11 and SDL libraries keep a few small strings for the life of the process.
extern "C" const char *__lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier): the leak checker's hook
{
	return "leak:libX11.so\nleak:libSDL-1.2.so\n";
}
