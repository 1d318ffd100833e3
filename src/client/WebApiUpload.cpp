#include "client/Client.h"
#include "client/SaveInfo.h"
#include "client/WebExchange.h"
#include "save/GameSave.h"

namespace
{
// "OK", one separator, then the new id; 0 when there is none.
int SavedID(const char *body)
{
	const std::string text = body ? body : "";
	return text.size() > 3 ? ParseInteger(text.substr(3)) : 0;
}
} // namespace

Client::CallResult Client::UploadSave(SaveInfo &save)
{
	const std::optional<User> user = RequireUser();
	if (!user)
		return Failed;
	if (!save.GetGameSave()) {
		SetLastError("Empty game save");
		return Failed;
	}
	save.SetID(0);
	unsigned length = 0;
	const std::unique_ptr<unsigned char[]> encoded = save.GetGameSave()->Encode(length);
	if (!encoded) {
		SetLastError("Cannot serialize game save");
		return Failed;
	}
	const std::vector<FormPart> parts = {
	    {"Name", save.GetName()},
	    {"Description", save.GetDescription()},
	    {"Data:save.bin", std::string(reinterpret_cast<const char *>(encoded.get()), length)},
	    {"Publish", save.GetPublished() ? "Public" : "Private"},
	};
	const WebReply reply = WebPost("http://" + serviceHost + "/Save.api", parts, Credentials(*user));
	if (CheckServerResponse(reply.Body(), reply.status, false) != OK)
		return Failed;
	const int id = SavedID(reply.Body());
	if (id == 0) {
		SetLastError("Server did not return Save ID");
		return Failed;
	}
	save.SetID(id);
	return OK;
}
