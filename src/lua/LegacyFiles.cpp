// The legacy API's two file writers: screenshots, and scripts downloaded from the script
// service. A downloaded script comes without any digest, so nothing but the player can
// vouch for it: the player is always asked first, and shown where it comes from.
#include "client/Client.h"
#include "client/http/HTTP.h"
#include "common/SafeFile.h"
#include "graphics/Canvas.h"
#include "graphics/ImageFormats.h"
#include "gui/dialogues/ConfirmPrompt.h"
#include "lua/LegacyLists.h"
#include "lua/LuaArguments.h"
#include "lua/LuaScriptInterface.h"
#include "lua/ScriptState.h"
#include "lua/ScriptText.h"
#include "render/Renderer.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace
{
// Screenshot formats, by the script's number; anything else is PNG.
constexpr int formatBmp = 1;
constexpr int formatPpm = 2;

constexpr int httpOk = 200;
// What the service sends for a script id it does not have.
constexpr std::string_view unknownScriptReply = "Invalid script ID\r\n";

// Counts up through the run; names already taken are skipped, never overwritten.
int screenshotCounter = 0;

std::unique_ptr<PixelImage> CaptureScreen(bool wholeWindow)
{
	if (wholeWindow)
		return Script().canvas->CaptureFrame();
	return Script().renderer->CaptureFrame();
}

std::vector<unsigned char> Encode(const PixelImage &image, int format, const char *&extension)
{
	if (format == formatBmp) {
		extension = ".bmp";
		return ImageToBmp(image);
	}
	if (format == formatPpm) {
		extension = ".ppm";
		return ImageToPpm(image);
	}
	extension = ".png";
	return ImageToPng(image);
}

bool Exists(const std::string &path)
{
	std::error_code error;
	return std::filesystem::exists(path, error) || error == std::errc::permission_denied;
}

// Each run counts from 0 again: a name already taken is skipped, so no earlier picture is lost.
std::string NextScreenshotName(const char *extension)
{
	for (;;) {
		char name[64];
		std::snprintf(name, sizeof name, "screenshot_%06d%s", screenshotCounter++, extension);
		if (!Exists(name))
			return name;
	}
}

int Screenshot(lua_State *L)
{
	const bool wholeWindow = lua::OptionalInt(L, 1, 0) != 0;
	const int format = lua::OptionalInt(L, 2, 0);
	const std::unique_ptr<PixelImage> image = CaptureScreen(wholeWindow);
	const char *extension = "";
	const std::vector<unsigned char> bytes = image ? Encode(*image, format, extension) : std::vector<unsigned char>();
	const std::string name = NextScreenshotName(extension);
	if (bytes.empty() || Client::WriteFile(bytes, name) != 0) {
		lua_pushnil(L);
		return 1;
	}
	lua::PushText(L, name);
	return 1;
}

std::string ScriptAddress(int id)
{
	return "http://" + Client::Ref().UpdateHost() + "/scripts/main.lua?get=" + std::to_string(id);
}

// The body as the service sent it, or a script error for anything but a script.
std::string Download(lua_State *L, const std::string &address)
{
	int status = 0, length = 0;
	const MallocString body = http_get(address, &status, &length);
	if (length < 1 || !body)
		luaL_error(L, "Server did not return data");
	if (status != httpOk)
		luaL_error(L, "%s", http_status_text(status));
	// The script ends at its first zero byte.
	std::string script(body.get(), strnlen(body.get(), size_t(length)));
	if (std::string_view(body.get(), size_t(length)) == unknownScriptReply)
		luaL_error(L, "Invalid Script ID");
	return script;
}

void RunDownloadedScript(lua_State *L, const std::string &file)
{
	if (luaL_loadfile(L, file.c_str()) != 0 || lua_pcall(L, 0, 0, 0) != 0) {
		Script().host->Log(CommandInterface::LogError, LastScriptError(L));
		lua_pop(L, 1);
	}
}

int GetScript(lua_State *L)
{
	const int id = lua::CheckInt(L, 1);
	const std::string file = luaL_checkstring(L, 2);
	const bool run = lua::OptionalInt(L, 3, 0) != 0;
	// Whatever a script says here, the player is asked.
	lua::OptionalInt(L, 4, 1);

	const std::string address = ScriptAddress(id);
	if (!ConfirmPrompt::Blocking("Do you want to install script?", address, "Install"))
		return 0;
	const std::string script = Download(L, address);
	if (Client::FileExists(file) && !ConfirmPrompt::Blocking("File already exists, overwrite?", file, "Overwrite"))
		return 0;
	if (!WriteFileSafely(file, script))
		return luaL_error(L, "Unable to write to file");
	if (run)
		RunDownloadedScript(L, file);
	return 0;
}
} // namespace

const luaL_Reg lua::legacy::fileFunctions[] = {
    {"getscript", GetScript},
    {"screenshot", Screenshot},
    {nullptr, nullptr},
};
