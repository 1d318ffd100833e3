// The preview's comment column: one page of comments in a scrolling list that turns the
// page at either end, and the box in which a logged-in player writes one. The box grows
// upwards as the text gets longer, sliding to its new size, and warns under it of what
// the comment should not say.
#include "gui/preview/PreviewView.h"

#include "client/Client.h"
#include "client/SaveComment.h"
#include "client/SaveInfo.h"
#include "common/Random.h"
#include "graphics/Canvas.h"
#include "gui/interface/Button.h"
#include "gui/interface/Label.h"
#include "gui/interface/ScrollPanel.h"
#include "gui/interface/Style.h"
#include "gui/interface/Textbox.h"
#include "gui/interface/WindowManager.h"
#include "gui/preview/CommentWarning.h"
#include "gui/preview/PreviewController.h"
#include "gui/preview/PreviewModel.h"
#include "gui/widgets/AvatarButton.h"

namespace
{
constexpr int W = PreviewView::Width;
constexpr int H = PreviewView::Height;
// The comment box's one-line form, in the bottom row left of "Submit".
constexpr int boxLeft = 804;
constexpr int boxTop = H - 19;
constexpr int boxWidth = W - 848;
constexpr int boxHeight = 17;
// Its multi-line form reaches over the space of "Submit".
constexpr int grownBoxWidth = W - 808;
// Room the one-line box leaves around its text.
constexpr int boxTextPadding = 14;
// A shown warning stays hidden while the box reaches this close to the bottom edge.
constexpr int warningClearance = 14;
// Each tick the box moves this fraction of the way that is left, and at least a pixel.
constexpr int animationDivisor = 5;
// The panel's bar column, where a release pages at either end of the list.
constexpr int barColumnWidth = 5;

const ui::Colour ownCommentColour(255, 255, 100, 255);
const ui::Colour authorCommentColour(255, 100, 100, 255);
const ui::Colour commentTextColour(180, 180, 180, 255);

// Moves the value a fifth of the way to the target, and at least one step.
bool StepTowards(int &value, float target)
{
	const int difference = int(target) - value;
	if (!difference)
		return false;
	int step = difference / animationDivisor;
	if (!step)
		step = difference > 0 ? 1 : -1;
	value += step;
	return true;
}
} // namespace

class PreviewView::LoginAction : public ui::ButtonAction
{
public:
	explicit LoginAction(PreviewView *view) : view(view) {}
	void Clicked(ui::Button *) override { view->controller->ShowLogin(); }

private:
	PreviewView *view;
};

class PreviewView::SubmitCommentAction : public ui::ButtonAction
{
public:
	explicit SubmitCommentAction(PreviewView *view) : view(view) {}
	void Clicked(ui::Button *) override { view->SubmitComment(); }

private:
	PreviewView *view;
};

class PreviewView::AutoCommentSizeAction : public ui::TextboxAction
{
public:
	explicit AutoCommentSizeAction(PreviewView *view) : view(view) {}
	void TextChanged(ui::Textbox *) override
	{
		view->CheckComment();
		view->CommentBoxAutoHeight();
	}

private:
	PreviewView *view;
};

void PreviewView::NotifyCommentsPageChanged(PreviewModel *sender)
{
	pageInfo->SetText("Page " + std::to_string(sender->GetCommentsPageNum()) + " of " +
	                  std::to_string(sender->GetCommentsPageCount()));
}

void PreviewView::RemoveCommentWidgets()
{
	while (commentsPanel->GetChildCount())
		commentsPanel->RemoveChildAt(commentsPanel->GetChildCount() - 1, true);
	commentComponents.clear();
	commentTextComponents.clear();
	commentsPanel->InnerSize = {0, 0};
}

void PreviewView::NotifyCommentsChanged(PreviewModel *sender)
{
	RemoveCommentWidgets();
	const PreviewModel::CommentList *comments = sender->GetComments();
	if (!comments)
		return;
	int top = 0;
	for (const std::unique_ptr<SaveComment> &comment : *comments)
		top += AddComment(*sender, *comment, top);
	commentsPanel->InnerSize = {commentsPanel->Size.X, top + 4};
	if (scrollToEndOfNextList) {
		scrollToEndOfNextList = false;
		commentsPanel->SetScrollPosition(top);
	}
}

int PreviewView::AddComment(PreviewModel &model, const SaveComment &comment, int top)
{
	const int left = showAvatars ? 31 : 5;
	const int width = showAvatars ? W - 839 : W - 813;
	auto add = [&](ui::Component *widget) {
		commentsPanel->AddChild(widget);
		commentComponents.push_back(widget);
	};
	if (showAvatars) {
		auto *avatar = new ui::AvatarButton({2, top + 7}, {26, 26}, comment.authorName);
		AttachProfileAction(avatar);
		add(avatar);
	}

	auto *name = new ui::Label({left, top + 3}, {width, 16}, comment.authorNameFormatted);
	name->Appearance.HorizontalAlign = ui::Style::AlignLeft;
	name->Appearance.VerticalAlign = ui::Style::AlignBottom;
	const User user = Client::Ref().GetAuthUser();
	const SaveInfo *save = model.GetSaveInfo();
	if (user.UserID && comment.authorName == user.Username)
		name->TextColour = ownCommentColour;
	else if (save && comment.authorName == save->GetUserName())
		name->TextColour = authorCommentColour;
	add(name);

	auto *text = new ui::Label({left, top + 21}, {width, -1}, comment.comment);
	text->SetMultiline(true);
	text->TextColour = commentTextColour;
	text->Appearance.HorizontalAlign = ui::Style::AlignLeft;
	text->Appearance.VerticalAlign = ui::Style::AlignTop;
	add(text);
	commentTextComponents.push_back(text);
	return 20 + text->Size.Y;
}

void PreviewView::PageAtListEnds(bool forward, bool backward)
{
	if (forward && commentsPanel->GetScrollLimit() == 1)
		controller->NextCommentPage();
	if (backward && commentsPanel->GetScrollLimit() == -1 && controller->PrevCommentPage())
		scrollToEndOfNextList = true;
}

void PreviewView::OnMouseWheel(int, int, int delta)
{
	PageAtListEnds(delta<0, delta> 0);
}

// A release in the list's bar column, not on the "Submit" below it.
void PreviewView::OnMouseUp(int x, int y, unsigned)
{
	const int top = Position.Y + commentsPanel->Position.Y;
	if (x >= Position.X + CommentsLeft + commentsPanel->Size.X - barColumnWidth && y >= top &&
	    y < top + commentsPanel->Size.Y)
		PageAtListEnds(true, true);
}

void PreviewView::RemoveCommentArea()
{
	for (ui::Component *component :
	     {static_cast<ui::Component *>(addCommentBox), static_cast<ui::Component *>(commentAreaButton),
	      static_cast<ui::Component *>(commentWarningLabel)}) {
		if (!component)
			continue;
		RemoveComponent(component);
		ui::WindowManager::Instance().DeleteLater(component);
	}
	addCommentBox = nullptr;
	commentAreaButton = nullptr;
	commentWarningLabel = nullptr;
	commentWarningShown = false;
	commentBoxHeight = 20;
	commentsPanel->Size.Y = H - 20;
}

void PreviewView::NotifyCommentBoxEnabledChanged(PreviewModel *sender)
{
	RemoveCommentArea();
	if (sender->GetCommentBoxEnabled())
		AddCommentBox();
	else
		AddLoginButton();
}

void PreviewView::AddCommentBox()
{
	commentBoxTargetX = boxLeft;
	commentBoxTargetY = boxTop;
	commentBoxTargetWidth = boxWidth;
	commentBoxTargetHeight = boxHeight;

	addCommentBox = new ui::Textbox({boxLeft, boxTop}, {boxWidth, boxHeight}, "", "Add Comment");
	addCommentBox->SetMultiline(true);
	addCommentBox->Appearance.HorizontalAlign = ui::Style::AlignLeft;
	addCommentBox->SetActionCallback(new AutoCommentSizeAction(this));
	AddComponent(addCommentBox);

	commentAreaButton = new ui::Button({W - 40, H - 19}, {40, 19}, "Submit");
	commentAreaButton->SetActionCallback(new SubmitCommentAction(this));
	AddComponent(commentAreaButton);

	// Its text is always set before it shows.
	commentWarningLabel = new ui::Label({boxLeft, boxTop}, {boxWidth, 16}, "If you see this it is a bug");
	commentWarningLabel->TextColour = ui::Colour(255, 0, 0, 255);
	commentWarningLabel->Appearance.HorizontalAlign = ui::Style::AlignLeft;
	commentWarningLabel->Visible = false;
	AddComponent(commentWarningLabel);
}

void PreviewView::AddLoginButton()
{
	commentAreaButton = new ui::Button({800, H - 19}, {W - 800, 19}, "Login to comment");
	commentAreaButton->SetActionCallback(new LoginAction(this));
	AddComponent(commentAreaButton);
}

void PreviewView::CheckComment()
{
	if (!commentWarningLabel)
		return;
	const CommentWarning warning = ChooseCommentWarning(addCommentBox->GetText(), userIsAuthor);
	switch (warning) {
	case CommentWarning::ReportsTheft:
	case CommentWarning::BadLanguage:
		// A warning already shown keeps its words while the player types on.
		if (!commentWarningShown)
			commentWarningLabel->SetText(CommentWarningText(warning, Random() % 2 == 1));
		commentWarningShown = true;
		break;
	case CommentWarning::AsksForVotes:
		commentWarningLabel->SetText(CommentWarningText(warning, true));
		commentWarningShown = true;
		break;
	case CommentWarning::None:
		commentWarningShown = false;
		commentWarningLabel->Visible = false;
		break;
	}
}

void PreviewView::CommentBoxAutoHeight()
{
	if (!addCommentBox)
		return;
	const int textWidth = Canvas::MeasureTextWidth(addCommentBox->GetText());
	if (!commentWarningShown && textWidth + boxTextPadding < boxWidth) {
		commentBoxHeight = 20;
		addCommentBox->Appearance.VerticalAlign = ui::Style::AlignMiddle;
		commentBoxTargetX = boxLeft;
		commentBoxTargetY = boxTop;
		commentBoxTargetWidth = boxWidth;
		commentBoxTargetHeight = boxHeight;
		if (commentWarningLabel)
			commentWarningLabel->Visible = false;
		return;
	}
	// The height the text needs; the animation takes the box there.
	addCommentBox->Appearance.VerticalAlign = ui::Style::AlignTop;
	const int currentHeight = addCommentBox->Size.Y;
	addCommentBox->AutoHeight();
	const int textHeight = addCommentBox->Size.Y;
	addCommentBox->Size.Y = currentHeight;

	commentBoxTargetX = boxLeft;
	commentBoxTargetY = float(H - textHeight - 23);
	commentBoxTargetWidth = grownBoxWidth;
	commentBoxTargetHeight = float(textHeight + 2);
	commentBoxHeight = textHeight + 24;
	if (commentWarningLabel && commentWarningShown && !commentWarningLabel->Visible &&
	    addCommentBox->Position.Y + addCommentBox->Size.Y < H - warningClearance)
		commentWarningLabel->Visible = true;
}

void PreviewView::AnimateCommentBox()
{
	if (!addCommentBox)
		return;
	StepTowards(addCommentBox->Position.X, commentBoxTargetX);
	StepTowards(addCommentBox->Position.Y, commentBoxTargetY);
	if (StepTowards(addCommentBox->Size.X, commentBoxTargetWidth)) {
		addCommentBox->InvalidateLayout();
		CommentBoxAutoHeight();
		addCommentBox->UpdateCursorPosition();
	}
	if (StepTowards(addCommentBox->Size.Y, commentBoxTargetHeight))
		addCommentBox->InvalidateLayout();
	commentsPanel->Size.Y = addCommentBox->Position.Y - 1;
}

void PreviewView::SubmitComment()
{
	if (!addCommentBox)
		return;
	const std::string comment = addCommentBox->GetText();
	commentAreaButton->Enabled = false;
	addCommentBox->SetText("");
	addCommentBox->SetPlaceholder("Submitting comment");
	FocusComponent(nullptr);

	if (!controller->SubmitComment(comment))
		addCommentBox->SetText(comment);

	addCommentBox->SetPlaceholder("Add comment");
	commentAreaButton->Enabled = true;
	// A warning about the text just sent does not stay over the emptied box.
	CheckComment();
	CommentBoxAutoHeight();
}
