/*
 * Fetches a save's world, its record and one page of comments as three separate downloads and
 * tells the views what has come. Nothing here waits: Update() has to be called regularly, and it
 * takes each reply once it is done. World and record may arrive in either order, and whichever
 * comes second triggers OnSaveReady(), which decodes the world and attaches it to the record.
 * Comments follow their own path and can show before the save does. Dropping or replacing a
 * download slot cancels what was running in it.
 */
#include "gui/preview/PreviewModel.h"

#include "client/Client.h"
#include "client/JsonReply.h"
#include "client/ReplyReaders.h"
#include "client/SaveComment.h"
#include "client/SaveInfo.h"
#include "client/SavePaths.h"
#include "client/http/Download.h"
#include "common/Text.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/preview/PreviewModelException.h"
#include "gui/preview/PreviewView.h"
#include "save/GameSave.h"
#include "save/ParseException.h"

#include <algorithm>
#include <cstdint>

namespace
{
// The id of the save whose world the service shows for a missing one; 0 shows none.
constexpr char placeholderPreference[] = "PlaceholderSaveID";

// Turns a page counted from 1 into the index of its first comment: with 20 to a page, page 1
// starts at 0 and page 3 at 40.
std::string CommentsPath(int saveID, int page)
{
	const int start = (page - 1) * PreviewModel::CommentsPerPage;
	return SaveCommentsPath(saveID, start, PreviewModel::CommentsPerPage);
}

std::string ServiceUrl(const std::string &path)
{
	return "http://" + Client::Ref().ServiceHost() + path;
}

std::string StaticUrl(const std::string &path)
{
	return "http://" + Client::Ref().StaticHost() + path;
}

// What the player is told of a download that failed, made by the client's check from the
// status alone. The check leaves its text in this thread's own copy of the last error, so
// a worker's call meanwhile cannot take its place.
std::string CheckedStatusText(int status)
{
	// A redirect passes the check, as the service took the request, but brings no save.
	if (Client::Ref().CheckServerResponse(nullptr, status, true) == Client::OK)
		return Client::StatusErrorText(status);
	return Client::GetThreadLastError();
}
} // namespace

// The deleter of a download slot. It cancels and does not delete, as the download manager owns the
// object.
void PreviewModel::CancelDownload::operator()(Download *download) const
{
	download->Cancel();
}

PreviewModel::PreviewModel() = default;

// The downloads still running are given up first: their slots are declared last.
PreviewModel::~PreviewModel() = default;

// The view gets every notification at once, possibly before a save has been asked for, so it must
// cope with a missing record and missing comments.
void PreviewModel::AddObserver(PreviewView *observer)
{
	observers.push_back(observer);
	observer->NotifySaveChanged(this);
	observer->NotifyCommentsChanged(this);
	observer->NotifyCommentsPageChanged(this);
	observer->NotifyCommentBoxEnabledChanged(this);
}

PreviewModel::DownloadSlot PreviewModel::StartDownload(const std::string &url, bool signedForUser)
{
	DownloadSlot download(new Download(url, false));
	if (signedForUser) {
		// The user is read anew for each signed request, so a login made while the preview is open
		// counts from the next one on. The headers have to be set before Start().
		const User user = Client::Ref().GetAuthUser();
		download->SetAuthHeaders(IntegerToString(user.UserID), user.SessionID);
	}
	download->Start();
	return download;
}

bool PreviewModel::TakeReply(DownloadSlot &slot, Reply &reply)
{
	// An empty slot and a running download both give false, which lets Update() poll without
	// knowing which downloads exist.
	if (!slot || !slot->IsDone())
		return false;
	int length = 0;
	MallocString body = slot->Finish(&length, &reply.status);
	// Finished without keep-alive, the download belongs to the manager again.
	static_cast<void>(slot.release());
	reply.statusError = CheckedStatusText(reply.status);
	if (body) {
		reply.hasBody = true;
		// The lower bound of 0 keeps a negative length from forming a backward range. A reply
		// without a body leaves hasBody as it was, which tells it apart from an empty one.
		reply.body.assign(body.get(), body.get() + std::max(length, 0));
	}
	return true;
}

void PreviewModel::StartSaveDataDownload(int id, int date)
{
	saveDataDownload = StartDownload(StaticUrl(SaveDataPath(id, date)), false);
}

void PreviewModel::StartCommentsDownload()
{
	commentsDownload = StartDownload(ServiceUrl(CommentsPath(saveID, commentsPageNumber)), true);
}

void PreviewModel::UpdateSave(int id, int date)
{
	saveID = id;
	saveDate = date;
	// All old content goes before the views are told, so they clear themselves and never mix the
	// former save with the new one.
	saveInfo.reset();
	saveData.reset();
	comments.reset();
	notifySaveChanged();
	notifyCommentsChanged();

	StartSaveDataDownload(saveID, saveDate);
	saveInfoDownload = StartDownload(ServiceUrl(SaveInfoPath(saveID, saveDate)), true);
	if (!doOpen) {
		commentsLoaded = false;
		StartCommentsDownload();
	}
}

void PreviewModel::UpdateComments(int pageNumber)
{
	// One page at a time: a request made while another is loading is dropped, not queued.
	if (!commentsLoaded)
		return;
	commentsLoaded = false;
	comments.reset();
	commentsPageNumber = pageNumber;
	if (!doOpen)
		StartCommentsDownload();
	notifyCommentsChanged();
	notifyCommentsPageChanged();
}

// The world is taken before the record, so when both finish in the same tick the record finds the
// world waiting. If the record then turns out to be that of a missing save, FetchPlaceholderData()
// can throw the world away and refill the slot.
void PreviewModel::Update()
{
	if (Reply reply; TakeReply(saveDataDownload, reply))
		ReceiveSaveData(std::move(reply));
	if (Reply reply; TakeReply(saveInfoDownload, reply))
		ReceiveSaveInfo(std::move(reply));
	if (Reply reply; TakeReply(commentsDownload, reply))
		ReceiveComments(std::move(reply));
}

void PreviewModel::ReceiveSaveData(Reply reply)
{
	if (!reply.Succeeded()) {
		ReportLoadingError(reply.statusError);
		return;
	}
	saveData = std::make_unique<std::vector<unsigned char>>(std::move(reply.body));
	// Without the record the world just waits; ReceiveSaveInfo() then completes the pair.
	if (saveInfo)
		OnSaveReady();
}

void PreviewModel::ReceiveSaveInfo(Reply reply)
{
	if (!reply.Succeeded()) {
		ReportLoadingError(reply.statusError);
		return;
	}
	if (!ParseSaveInfo(std::string(reply.body.begin(), reply.body.end()))) {
		ReportLoadingError("Could not parse save info");
		return;
	}
	// Tested after parsing, because parsing may have discarded the world in favour of the
	// placeholder's; OnSaveReady() then waits for that download.
	if (saveData)
		OnSaveReady();
}

void PreviewModel::ReceiveComments(Reply reply)
{
	comments.reset();
	// A page that fails shows as an empty one, and paging goes on.
	if (reply.Succeeded())
		ParseComments(std::string(reply.body.begin(), reply.body.end()));
	commentsLoaded = true;
	notifyCommentsChanged();
	notifyCommentsPageChanged();
}

bool PreviewModel::ParseSaveInfo(const std::string &text)
{
	// Cleared first, so that a reply that does not parse leaves no record, and OnSaveReady()
	// cannot run on an old one.
	saveInfo.reset();
	try {
		saveInfo = ReadSaveRecord(ParseReply(ReplyText(text.c_str())));
	} catch (const std::exception &) {
		return false;
	}
	// The service answered with the record for missing saves though another was asked for. A
	// player who asked for that very save gets its own world.
	if (saveInfo->GetID() == MissingSaveID && saveID != MissingSaveID)
		FetchPlaceholderData();
	return true;
}

void PreviewModel::FetchPlaceholderData()
{
	const int placeholderID = Client::Ref().GetPrefInteger(placeholderPreference, 0);
	if (!placeholderID)
		return;
	// Both the running download and a world already received are dropped, or the wrong one could
	// be paired with the record. With a preference of 0 the function has returned above and the
	// first download stays in use.
	saveDataDownload.reset();
	saveData.reset();
	StartSaveDataDownload(placeholderID, 0);
}

// Comment by comment, so that those before one that does not read still show.
bool PreviewModel::ParseComments(const std::string &text)
{
	comments = std::make_unique<CommentList>();
	try {
		ForEachElement(ParseReply(ReplyText(text.c_str())), [&](const Json::Value &element) {
			// ReadComments() is given an array of one, so an exception from one element stops the
			// loop with the earlier comments already in the list.
			Json::Value single(Json::arrayValue);
			single.append(element);
			for (std::unique_ptr<SaveComment> &comment : ReadComments(single))
				comments->push_back(std::move(comment));
		});
	} catch (const std::exception &) {
		return false;
	}
	return true;
}

// Needs both saveInfo and saveData, which its two callers check. When the world does not decode,
// the record stays without a GameSave, canOpen is cleared and the views are still notified, so the
// save's details show all the same.
void PreviewModel::OnSaveReady()
{
	commentTotal = saveInfo->comments;
	try {
		auto save = std::make_unique<GameSave>(*saveData);
		if (save->newerVersion)
			new ErrorMessage("This save is from a newer version",
			                 "Please update QZB in game or at http://" + Client::Ref().ServiceHost());
		saveInfo->SetGameSave(std::move(save));
	} catch (const ParseException &error) {
		new ErrorMessage("Error", error.what());
		canOpen = false;
	}
	notifySaveChanged();
	notifyCommentsPageChanged();
	// Comments that came before the save are announced again, now that the record is there; those
	// still loading will be announced on arrival.
	if (commentsLoaded)
		notifyCommentsChanged();
}

void PreviewModel::ReportLoadingError(const std::string &error)
{
	for (PreviewView *observer : observers)
		observer->SaveLoadingError(error);
}

void PreviewModel::SetFavourite(bool favourite)
{
	if (!saveInfo)
		return;
	// The service is asked first. A refusal throws before the record is touched, so the local mark
	// changes only with the service's consent.
	if (Client::Ref().FavouriteSave(saveID, favourite) != Client::OK)
		throw PreviewModelException(
		    std::string(favourite ? "Error, could not fav. the save: " : "Error, could not unfav. the save: ") +
		    Client::GetThreadLastError());
	saveInfo->favourite = favourite;
	notifySaveChanged();
}

// Keeps two counts in step: the one in the record and commentTotal, which the page count is worked
// out from. Before the record has come just the latter grows, and OnSaveReady() replaces it with
// the record's figure.
void PreviewModel::CommentAdded()
{
	if (saveInfo)
		saveInfo->comments++;
	commentTotal++;
}

void PreviewModel::SetCommentBoxEnabled(bool enabled)
{
	// Setting the same state again is silent, so a view hears only of real switches.
	if (enabled == commentBoxEnabled)
		return;
	commentBoxEnabled = enabled;
	notifyCommentBoxEnabledChanged();
}

int PreviewModel::GetCommentsPageCount() const
{
	// Wide enough for any count the service may send.
	const std::int64_t pages = (std::int64_t(commentTotal) + CommentsPerPage - 1) / CommentsPerPage;
	// Rounded up, and at least 1: with 20 to a page, 0 and 20 comments give 1 page and 21 give 2.
	// An empty save thus still has a first page to show.
	return int(std::max<std::int64_t>(pages, 1));
}

void PreviewModel::notifySaveChanged()
{
	for (PreviewView *observer : observers)
		observer->NotifySaveChanged(this);
}

void PreviewModel::notifyCommentsChanged()
{
	for (PreviewView *observer : observers)
		observer->NotifyCommentsChanged(this);
}

void PreviewModel::notifyCommentsPageChanged()
{
	for (PreviewView *observer : observers)
		observer->NotifyCommentsPageChanged(this);
}

void PreviewModel::notifyCommentBoxEnabledChanged()
{
	for (PreviewView *observer : observers)
		observer->NotifyCommentBoxEnabledChanged(this);
}
