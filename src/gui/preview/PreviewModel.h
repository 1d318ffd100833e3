#pragma once

#include <memory>
#include <string>
#include <vector>

class Download;
class PreviewView;
class SaveComment;
class SaveInfo;

// Everything the save preview knows of one online save: its bytes, its record, one page
// of its comments and what the screen may offer. Three downloads fetch them side by side
// on the download manager's worker; the main thread polls them once a tick, so nothing
// here waits for the network. The record becomes openable once both the bytes and the
// record are in and the bytes decode: it then carries the GameSave.
class PreviewModel
{
public:
	// The service's comment pages hold this many comments.
	static constexpr int CommentsPerPage = 20;
	// The record id with which the service answers for a save that does not exist.
	static constexpr int MissingSaveID = 404;

	using CommentList = std::vector<std::unique_ptr<SaveComment>>;

	PreviewModel();
	virtual ~PreviewModel();
	PreviewModel(const PreviewModel &) = delete;
	PreviewModel &operator=(const PreviewModel &) = delete;

	// The view is told everything the model holds at once.
	void AddObserver(PreviewView *observer);

	// Starts loading the save, version date 0 being the latest; called once.
	void UpdateSave(int saveID, int saveDate);
	// Fetches another page, counted from 1; nothing while a page is still on its way.
	void UpdateComments(int pageNumber);
	// Once a tick: takes in whatever download has finished.
	void Update();

	// Throws PreviewModelException when the service refuses.
	void SetFavourite(bool favourite);
	// The player's comment was taken: it counts before the service's next record does.
	void CommentAdded();

	void SetDoOpen(bool open) { doOpen = open; }
	bool GetDoOpen() const { return doOpen; }
	bool GetCanOpen() const { return canOpen; }
	void SetCommentBoxEnabled(bool enabled);
	bool GetCommentBoxEnabled() const { return commentBoxEnabled; }

	// Null until the record has come; the model keeps it.
	SaveInfo *GetSaveInfo() const { return saveInfo.get(); }
	// Null while no page is held.
	const CommentList *GetComments() const { return comments.get(); }
	int GetCommentsPageNum() const { return commentsPageNumber; }
	// At least 1.
	int GetCommentsPageCount() const;
	bool GetCommentsLoaded() const { return commentsLoaded; }

private:
	// A running download; letting go of it gives it up.
	struct CancelDownload
	{
		void operator()(Download *download) const;
	};
	using DownloadSlot = std::unique_ptr<Download, CancelDownload>;
	// What a finished download brought: status, the body or nothing, and the client's
	// verdict on the status, which is what a failure shows.
	struct Reply
	{
		int status = 0;
		std::vector<unsigned char> body;
		bool hasBody = false;
		std::string statusError;

		bool Succeeded() const { return status == 200 && hasBody; }
	};

	static DownloadSlot StartDownload(const std::string &url, bool signedForUser);
	// The finished download's reply, emptying the slot; nothing while it runs.
	static bool TakeReply(DownloadSlot &slot, Reply &reply);
	void StartSaveDataDownload(int saveID, int saveDate);
	void StartCommentsDownload();
	void ReceiveSaveData(Reply reply);
	void ReceiveSaveInfo(Reply reply);
	void ReceiveComments(Reply reply);
	bool ParseSaveInfo(const std::string &text);
	bool ParseComments(const std::string &text);
	// The service stood its placeholder in for a missing save: show the placeholder's world.
	void FetchPlaceholderData();
	void OnSaveReady();
	void ReportLoadingError(const std::string &error);

	void notifySaveChanged();
	void notifyCommentsChanged();
	void notifyCommentsPageChanged();
	void notifyCommentBoxEnabledChanged();

	bool doOpen = false;
	bool canOpen = true;
	std::vector<PreviewView *> observers;
	std::unique_ptr<SaveInfo> saveInfo;
	std::unique_ptr<std::vector<unsigned char>> saveData;
	std::unique_ptr<CommentList> comments;
	DownloadSlot saveDataDownload;
	DownloadSlot saveInfoDownload;
	DownloadSlot commentsDownload;
	int saveID = 0;
	// 0 is the latest version.
	int saveDate = 0;
	bool commentBoxEnabled = false;
	// The page asked for last has come, or failed: at most one page is on its way.
	bool commentsLoaded = false;
	// The save's number of comments, for paging.
	int commentTotal = 0;
	// From 1.
	int commentsPageNumber = 1;
};
