// The game's entry: the one place that knows in which order the process-wide pieces come
// to life and go away. Arguments, the data directory, the preferences, the window, the
// clipboard, the window manager, the fault screen and the game screen come up in that
// order; at the end every window leaves the screen before the game screen, the drawing
// surface and the client go.
#include "client/Client.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "common/Geometry.h"
#include "common/Text.h"
#include "graphics/Canvas.h"
#include "gui/dialogues/ConfirmPrompt.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/game/GameController.h"
#include "gui/game/GameView.h"
#include "gui/interface/Style.h"
#include "gui/interface/WindowManager.h"
#include "lua/LuaHostFactory.h"
#include "save/GameSave.h"
#include "shell/Clipboard.h"
#include "shell/FatalError.h"
#include "shell/FrameLoop.h"
#include "shell/ScreenOutput.h"
#include "shell/ShellHost.h"
#include "shell/ShellState.h"
#include "simulation/FloatModes.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace
{
using Arguments = std::map<std::string, std::string>;

// A desktop larger than twice the window, with room to spare, starts at double size.
constexpr int largeDesktopWidth = 2 * WINDOWW + 50;
constexpr int largeDesktopHeight = 2 * WINDOWH + 50;
// Set on a first run on such a desktop; the end of the first frame asks whether to keep it.
bool showLargeScreenPrompt = false;

bool StartsWith(const std::string &text, const std::string &prefix)
{
	return text.compare(0, prefix.size(), prefix) == 0;
}

// "scale:N", "proxy:HOST[:PORT]", "kiosk", "open FILE", "ddir DIR" and "qzsave LINK";
// "nohud", "sound" and "scripts" are accepted and change nothing. A later argument of a
// kind overrides an earlier one; everything after a save link is ignored.
Arguments ParseArguments(int argc, char **argv)
{
	Arguments arguments = {{"scale", ""},      {"proxy", ""},      {"nohud", "false"},
	                       {"sound", "false"}, {"kiosk", "false"}, {"scripts", "false"},
	                       {"open", ""},       {"ddir", ""},       {"qzsave", ""}};
	for (int i = 1; i < argc; i++) {
		const std::string argument = argv[i];
		const bool hasNext = i + 1 < argc;
		if (StartsWith(argument, "scale:"))
			arguments["scale"] = argument.substr(6);
		else if (StartsWith(argument, "proxy:"))
			arguments["proxy"] = argument.substr(6);
		else if (StartsWith(argument, "nohud"))
			arguments["nohud"] = "true";
		else if (StartsWith(argument, "kiosk"))
			arguments["kiosk"] = "true";
		else if (StartsWith(argument, "sound"))
			arguments["sound"] = "true";
		else if (argument == "scripts")
			arguments["scripts"] = "true";
		else if (argument == "open" && hasNext)
			arguments["open"] = argv[++i];
		else if (argument == "ddir" && hasNext)
			arguments["ddir"] = argv[++i];
		else if (argument == "qzsave" && hasNext) {
			arguments["qzsave"] = argv[i + 1];
			break;
		}
	}
	return arguments;
}

// The preferences, stamps and saves are read from the data folder. One that cannot be
// entered leaves the game in the folder it was started from, as if none had been named.
void EnterDataFolder(const std::string &folder)
{
	if (folder.empty())
		return;
	std::error_code refused;
	std::filesystem::current_path(folder, refused);
}

// The proxy to start the web layer with: the argument (stored for later runs; "false"
// clears it), else the stored one.
std::string SettleProxy(const std::string &argument)
{
	Client &client = Client::Ref();
	if (argument.empty())
		return client.GetPrefString("Proxy", "");
	std::string proxy = argument == "false" ? "" : argument;
	client.SetPref("Proxy", proxy);
	return proxy;
}

// The address the fatal-error screen asks players to report at: the one this build was
// given, or else the online service the player set up.
std::string FatalErrorWebsite(const std::string &serviceHost)
{
	std::string built = QZ_WEBSITE;
	if (!built.empty() || serviceHost.empty())
		return built;
	return "http://" + serviceHost;
}

void ShowLargeScreenPrompt()
{
	const ShellState &shell = Shell();
	const std::string message = "Switching to double size mode since your screen was determined to be large enough: " +
	                            std::to_string(shell.desktopWidth) + "x" + std::to_string(shell.desktopHeight) +
	                            " detected, " + std::to_string(2 * WINDOWW) + "x" + std::to_string(2 * WINDOWH) +
	                            " required" +
	                            "\nTo undo this, hit Cancel. You can toggle double size mode in settings at any time.";
	if (!ConfirmPrompt::Blocking("Large screen detected", message, "Confirm")) {
		Client::Ref().SetPref("Scale", 1);
		ui::WindowManager::Instance().Scale = 1;
	}
}

void OpenFileArgument(GameController &controller, const std::string &path)
{
	if (!Client::FileExists(path)) {
		new ErrorMessage("Error", "Could not open file");
		return;
	}
	try {
		std::vector<unsigned char> bytes = Client::ReadFile(path);
		if (bytes.empty()) {
			new ErrorMessage("Error", "Could not read file");
			return;
		}
		// Offered for saving by its browser name, so that a file of the save folder is
		// saved back over itself and any other into the save folder.
		SaveFile file(path);
		file.SetDisplayName(SaveFileDisplayName(path));
		file.SetGameSave(std::make_unique<GameSave>(std::move(bytes)));
		controller.LoadSaveFile(&file);
	} catch (const std::exception &error) {
		new ErrorMessage("Error", std::string("Could not open save file:\n") + error.what());
	}
}

// The id of a "qzsave:ID[#name]" link.
int SaveLinkID(const std::string &link)
{
	const std::string prefix = "qzsave:";
	if (!StartsWith(link, prefix))
		throw std::runtime_error("Invalid save link");
	const std::string idText = link.substr(prefix.size(), link.find('#', prefix.size()) - prefix.size());
	if (idText.empty())
		throw std::runtime_error("No Save ID");
	const int id = ParseInteger(idText);
	if (!id)
		throw std::runtime_error("Invalid Save ID");
	return id;
}

void DrawLoadingBox()
{
	ui::WindowManager &manager = ui::WindowManager::Instance();
	Canvas &canvas = *manager.DrawingCanvas;
	const int width = manager.Width, height = manager.Height;
	const std::string text = "Loading save...";
	canvas.FillRect(width / 2 - 101, height / 2 - 26, 202, 52, 0, 0, 0, 210);
	canvas.DrawRect(width / 2 - 100, height / 2 - 25, 200, 50, 255, 255, 255, 180);
	const ui::Colour colour = ui::StyleColour::InformationTitle;
	canvas.DrawText(width / 2 - Canvas::MeasureTextWidth(text) / 2, height / 2 - 5, text, colour.Red, colour.Green,
	                colour.Blue, colour.Alpha);
	if (manager.Scale == 2)
		BlitScreenScaled(canvas.Pixels(), 2);
	else
		BlitScreen(canvas.Pixels());
}

void OpenSaveLink(GameController &controller, const std::string &link)
{
	DrawLoadingBox();
	try {
		const int id = SaveLinkID(link);
		Client &client = Client::Ref();
		std::unique_ptr<SaveInfo> save = client.GetSave(id, 0);
		if (!save)
			throw std::runtime_error("Could not load save info");
		std::vector<unsigned char> bytes = client.GetSaveData(id, 0);
		if (bytes.empty())
			throw std::runtime_error("Could not load save\n" + client.GetLastError());
		save->SetGameSave(std::make_unique<GameSave>(std::move(bytes)));
		controller.LoadSave(save.get());
	} catch (const std::exception &error) {
		new ErrorMessage("Error", error.what());
	}
}

// The part of start-up that a fault screen guards: the game screen, what the command line
// opens, and the loop.
void RunGame(std::unique_ptr<GameController> &controller, const Arguments &arguments)
{
	controller = std::make_unique<GameController>(LuaHostFactory());
	ui::WindowManager::Instance().ShowWindow(controller->GetView());
	if (!arguments.at("open").empty())
		OpenFileArgument(*controller, arguments.at("open"));
	if (!arguments.at("qzsave").empty())
		OpenSaveLink(*controller, arguments.at("qzsave"));
	HandPointerToWindows();
	RunFrameLoop();
}
} // namespace

int main(int argc, char **argv)
{
	const Arguments arguments = ParseArguments(argc, argv);
	EnterDataFolder(arguments.at("ddir"));

	Client &client = Client::Ref();
	int scale = client.GetPrefInteger("Scale", 1);
	bool fullscreen = client.GetPrefBool("Fullscreen", false);
	if (arguments.at("kiosk") == "true") {
		client.SetPref("Fullscreen", true);
		fullscreen = true;
	}
	if (!arguments.at("scale").empty()) {
		scale = ParseInteger(arguments.at("scale"));
		client.SetPref("Scale", scale);
	}
	client.Initialise(SettleProxy(arguments.at("proxy")));
	if (scale != 1 && scale != 2)
		scale = 1;

	InitialiseVideo();
	const ShellState &shell = Shell();
	if (client.IsFirstRun() && shell.desktopWidth > largeDesktopWidth && shell.desktopHeight > largeDesktopHeight) {
		client.SetPref("Scale", 2);
		showLargeScreenPrompt = true;
		scale = 2;
	}
	ApplyVideoMode(scale, fullscreen);
	if (!ConnectClipboard()) {
		std::fputs("X11 setup failed, X11 window info not found", stderr);
		std::exit(-1);
	}

	ShellHost host;
	ui::WindowManager &manager = ui::WindowManager::Instance();
	manager.SetHost(&host);
	auto canvas = std::make_unique<Canvas>();
	manager.DrawingCanvas = canvas.get();
	manager.Scale = shell.currentScale;
	manager.Fullscreen = shell.currentFullscreen;
	manager.SetMaxSize(shell.desktopWidth, shell.desktopHeight);
	manager.Begin(WINDOWW, WINDOWH);
	manager.FastQuit = client.GetPrefBool("FastQuit", true);
	SetFatalErrorWebsite(FatalErrorWebsite(client.ServiceHost()));
	const FatalSignalHandlers fatalSignalHandlers;
	UseTheWorldsFloatModes();

	SetFrameLoopCallbacks({[] { Client::Ref().Tick(); },
	                       [] {
		                       if (showLargeScreenPrompt) {
			                       showLargeScreenPrompt = false;
			                       ShowLargeScreenPrompt();
		                       }
	                       }});
	std::unique_ptr<GameController> controller;
	try {
		RunGame(controller, arguments);
	} catch (const std::exception &error) {
		ShowFatalErrorScreen(error.what());
	}

	client.SetPref("Scale", manager.Scale);
	manager.CloseAllWindows();
	controller.reset();
	manager.DrawingCanvas = nullptr;
	canvas.reset();
	manager.SetHost(nullptr);
	client.Shutdown();
	return 0;
}

// The X11 and SDL libraries keep a few small strings for the life of the process.
extern "C" const char *__lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier): the leak checker's hook
{
	return "leak:libX11.so\nleak:libSDL-1.2.so\n";
}
