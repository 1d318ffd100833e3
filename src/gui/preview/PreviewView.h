#pragma once

#include "gui/interface/Window.h"

#include <memory>
#include <string>
#include <vector>

class PixelImage;
class PreviewController;
class PreviewModel;
class SaveComment;

namespace ui
{
class AvatarButton;
class Button;
class Component;
class Label;
class ScrollPanel;
class Textbox;
} // namespace ui

// The save preview's window: the save's picture with its name, author, dates, views,
// votes and description below it, one page of comments on the right with a box to post
// one, and the open, favourite, report and browser buttons along the bottom. Below the
// window sits the save's id, in a box that copies it. It shows what the model holds and
// passes what the player does to the controller.
class PreviewView : public ui::Window
{
public:
	static constexpr int Width = 1010;
	static constexpr int Height = 600;
	// The picture's area at the top left, and the comment column right of it.
	static constexpr int ThumbnailWidth = 800;
	static constexpr int ThumbnailHeight = 450;
	static constexpr int CommentsLeft = 801;

	PreviewView();
	~PreviewView() override;

	// Builds the save-id box, which needs the controller's save id.
	void AttachController(PreviewController *controller);

	void NotifySaveChanged(PreviewModel *sender);
	void NotifyCommentsChanged(PreviewModel *sender);
	void NotifyCommentsPageChanged(PreviewModel *sender);
	void NotifyCommentBoxEnabledChanged(PreviewModel *sender);
	// Shown by the next tick, which then ends the preview; a later error replaces it.
	void SaveLoadingError(std::string error);

	void DispatchDraw() override;
	void OnTick(float dt) override;
	void OnDraw() override;
	void OnTryExit(int reason) override;
	void OnMouseUp(int x, int y, unsigned button) override;
	void OnMouseWheel(int x, int y, int delta) override;
	void OnKeyPress(int key, char16_t character, bool shift, bool ctrl, bool alt) override;

	// The picture scaled to fill the picture area as far as its aspect allows; one that
	// fills it exactly stays as it is.
	static std::unique_ptr<PixelImage> FitThumbnail(std::unique_ptr<PixelImage> image);

	// Chooses the comment warning for the box's text.
	void CheckComment();
	// Where the comment box is heading, from its text.
	void CommentBoxAutoHeight();
	void SubmitComment();

	// What the player sees, for tests.
	const PixelImage *GetThumbnail() const { return thumbnail.get(); }
	ui::Button *GetOpenButton() const { return openButton; }
	ui::Button *GetFavButton() const { return favButton; }
	ui::Button *GetReportButton() const { return reportButton; }
	ui::Button *GetBrowserButton() const { return browserOpenButton; }
	ui::Button *GetCommentAreaButton() const { return commentAreaButton; }
	ui::Textbox *GetCommentBox() const { return addCommentBox; }
	ui::Label *GetCommentWarning() const { return commentWarningLabel; }
	ui::Label *GetSaveNameLabel() const { return saveNameLabel; }
	ui::Label *GetAuthorLabel() const { return authorDateLabel; }
	ui::AvatarButton *GetAuthorAvatar() const { return avatarButton; }
	ui::Label *GetPageLabel() const { return pageInfo; }
	ui::Label *GetDescriptionLabel() const { return saveDescriptionLabel; }
	ui::Label *GetViewsLabel() const { return viewsLabel; }
	ui::Label *GetSaveIDHint() const { return saveIDHint; }
	ui::ScrollPanel *GetCommentsPanel() const { return commentsPanel; }
	const std::vector<ui::Label *> &GetCommentTextLabels() const { return commentTextComponents; }
	const std::vector<ui::Component *> &GetCommentWidgets() const { return commentComponents; }
	int GetCommentBoxHeight() const { return commentBoxHeight; }

private:
	class LoginAction;
	class SubmitCommentAction;
	class AutoCommentSizeAction;
	class AvatarAction;

	void AddBottomButtons();
	void AddSaveLabels();
	void ShowSaveInfo(PreviewModel &model);
	void ClearSaveInfo(PreviewModel &model);
	void RenderThumbnail(PreviewModel &model);
	void DrawVoteBars();
	void DrawCommentSeparators();
	void DrawLoadingBox();
	void RemoveCommentArea();
	void AddCommentBox();
	void AddLoginButton();
	void RemoveCommentWidgets();
	// The widgets of one comment at the given top; returns the height they take.
	int AddComment(PreviewModel &model, const SaveComment &comment, int top);
	void AnimateCommentBox();
	// Paging by the mouse at either end of the list.
	void PageAtListEnds(bool forward, bool backward);
	void ShowLoadingError();
	// A click on the avatar opens its user's profile.
	void AttachProfileAction(ui::AvatarButton *avatar);
	void OpenProfile(const std::string &username);

	PreviewController *controller = nullptr;
	std::unique_ptr<PixelImage> thumbnail;
	ui::Button *openButton;
	ui::Button *browserOpenButton;
	ui::Button *favButton;
	ui::Button *reportButton;
	// "Submit" while the comment box is there, "Login to comment" while it is not.
	ui::Button *commentAreaButton = nullptr;
	ui::Textbox *addCommentBox = nullptr;
	ui::Label *commentWarningLabel = nullptr;
	ui::Label *saveNameLabel;
	ui::Label *authorDateLabel;
	// Only while avatars are shown.
	ui::AvatarButton *avatarButton = nullptr;
	ui::Label *pageInfo;
	ui::Label *saveDescriptionLabel;
	ui::Label *viewsLabel;
	ui::Label *saveIDHint = nullptr;
	ui::ScrollPanel *commentsPanel;
	// Every widget of the comment list, and the comments' text labels alone.
	std::vector<ui::Component *> commentComponents;
	std::vector<ui::Label *> commentTextComponents;
	int votesUp = 0;
	int votesDown = 0;
	// The logged-in player wrote this save.
	bool userIsAuthor = false;
	bool loadingErrorPending = false;
	std::string loadingError;
	// The preference, read once.
	bool showAvatars;
	// Going back a page opens it at its last comment.
	bool scrollToEndOfNextList = false;
	// The height kept at the bottom of the comment column for the comment area.
	int commentBoxHeight = 20;
	// Where the comment box is animating to.
	float commentBoxTargetX = 0;
	float commentBoxTargetY = 0;
	float commentBoxTargetWidth = 0;
	float commentBoxTargetHeight = 0;
	bool commentWarningShown = false;
};
