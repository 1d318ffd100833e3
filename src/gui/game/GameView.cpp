/*
 * Builds the main window's bottom bar and turns clicks on it into calls on the game controller; it
 * also composes the introduction text and passes the debug switch to the renderer. The constructor
 * makes the buttons while the controller pointer is still null, so each action refers to the
 * view's pointer and looks at it again at each click. The open and save buttons watch the view's
 * ctrl flag in the same way, which is how one button serves both online and local files. Buttons
 * added to the window belong to it, while the colour selector's buttons belong to the view
 * whenever they are outside it.
 */
#include "gui/game/GameView.h"

#include "client/Client.h"
#include "common/Geometry.h"
#include "graphics/FontSymbols.h"
#include "graphics/PixelImage.h"
#include "gui/game/GameController.h"
#include "gui/game/SplitButton.h"
#include "gui/interface/Button.h"
#include "gui/widgets/ToolButton.h"
#include "render/Renderer.h"

namespace
{
// The bottom bar's row, and the height of its buttons.
constexpr int BarY = WINDOWH - 16;
// With the row starting at WINDOWH - 16, a height of 15 ends at WINDOWH - 2 and leaves one pixel
// row free at the window's lower edge.
constexpr int BarButtonHeight = 15;
// Where the save and login buttons divide into their two halves.
constexpr int SplitAt = 19;
// The tool row's scroll bar lights up grey under the mouse.
constexpr ui::Colour ScrollBarLit{200, 200, 200, 255};

// Asked afresh at each click, so signing in or out takes effect without touching the buttons.
bool SignedIn()
{
	return Client::Ref().GetAuthUser().UserID != 0;
}

std::string OneGlyph(unsigned char glyph)
{
	// The count comes first and the character second: this is a string of one character, not a
	// conversion of the glyph's number to digits.
	return std::string(1, char(glyph));
}

// The bottom bar's actions hold the view's own controller pointer, since the controller
// is given to the view after the buttons are made.
class ControllerAction : public ui::ButtonAction
{
public:
	explicit ControllerAction(GameController *&controller) : controller(controller) {}

protected:
	// A reference to a pointer, so it must be bound to the view's member. Bound to a local copy,
	// it would never see SetController and would dangle once that copy was gone.
	GameController *&controller;
};

// Keeps a callable of its own and runs it with the controller. A click that comes before
// SetController does nothing.
template<class F> class SimpleAction : public ControllerAction
{
public:
	SimpleAction(GameController *&controller, F clicked) : ControllerAction(controller), clicked(std::move(clicked)) {}
	void Clicked(ui::Button *) override
	{
		if (controller)
			clicked(*controller);
	}

private:
	F clicked;
};

// Deduces F from its argument, so that a lambda can be passed straight in without its type being
// named.
template<class F> ui::ButtonAction *MakeAction(GameController *&controller, F clicked)
{
	return new SimpleAction<F>(controller, std::move(clicked));
}

ui::Button *MakeBarButton(ui::Point position, ui::Point size, int icon, std::string toolTip)
{
	auto *button = new ui::Button(position, size, "", std::move(toolTip));
	button->SetIcon(icon);
	return button;
}
} // namespace

// The bottom bar's actions that need more than one controller call.
class SearchAction : public ControllerAction
{
public:
	// The flag is taken by reference, so the choice depends on ctrl at the moment of the click and
	// not on its state when the button was made.
	SearchAction(GameController *&controller, const bool &ctrlHeld) : ControllerAction(controller), ctrlHeld(ctrlHeld)
	{}
	void Clicked(ui::Button *) override
	{
		if (!controller)
			return;
		if (ctrlHeld)
			controller->OpenLocalBrowse();
		else
			controller->OpenSearch("");
	}

private:
	const bool &ctrlHeld;
};

class ReloadAction : public ControllerAction
{
public:
	using ControllerAction::ControllerAction;
	void Clicked(ui::Button *) override
	{
		if (controller)
			controller->ReloadSim();
	}
	void AltClicked(ui::Button *) override
	{
		if (controller)
			controller->OpenSavePreview();
	}
};

// Online while signed in and ctrl is up; to the hard drive otherwise.
class SaveSimulationAction : public SplitButtonAction
{
public:
	SaveSimulationAction(GameController *&controller, const bool &ctrlHeld) : controller(controller), ctrlHeld(ctrlHeld)
	{}
	void LeftClicked(SplitButton *) override
	{
		if (!controller)
			return;
		// Signed in with ctrl up, this half saves under the current save and the other half opens
		// the save window. With ctrl down or nobody signed in, both halves open the local save
		// window and differ only in the flag they pass.
		if (!ctrlHeld && SignedIn())
			controller->SaveAsCurrent();
		else
			controller->OpenLocalSaveWindow(true);
	}
	void RightClicked(SplitButton *) override
	{
		if (!controller)
			return;
		if (!ctrlHeld && SignedIn())
			controller->OpenSaveWindow();
		else
			controller->OpenLocalSaveWindow(false);
	}

private:
	// SplitButtonAction is a different base from ui::ButtonAction, so ControllerAction cannot be
	// used here and the reference is held again, with the same null check before use.
	GameController *&controller;
	const bool &ctrlHeld;
};

// The left half opens the login screen whether or not someone is signed in. The right half asks
// for the profile, and OpenProfile itself turns to the login screen when there is no user.
class LoginAction : public SplitButtonAction
{
public:
	explicit LoginAction(GameController *&controller) : controller(controller) {}
	void LeftClicked(SplitButton *) override
	{
		if (controller)
			controller->OpenLogin();
	}
	void RightClicked(SplitButton *) override
	{
		if (controller)
			controller->OpenProfile();
	}

private:
	GameController *&controller;
};

// The introduction is composed once here and stored; DrawIntro draws this stored text each frame,
// so a later change of the service host would not show in it.
GameView::GameView() : ui::Window({0, 0}, {WINDOWW, WINDOWH}), introMessage(IntroText())
{
	// Holds until the first SetSample, which replaces the whole sample.
	sample.inside = true;
	AddBottomBar();

	// Made but not added to the window, so the view owns it for now and the destructor may have to
	// delete it.
	colourPickerButton = new ui::Button({792, 901}, {16, 16}, "", "Pick Colour");
	colourPickerButton->SetActionCallback(MakeAction(controller, [](GameController &c) { c.OpenColourPicker(); }));
}

// This body runs before the base class's destructor, so buttons still in the window have their
// parent set and are left to it. Deleting them here as well would free them twice.
GameView::~GameView()
{
	// The colour selector's buttons belong to the window only while they are in it.
	if (!colourPickerButton->GetParentWindow())
		delete colourPickerButton;
	// Each preset is checked by itself, with the same rule as the picker button.
	for (ToolButton *button : colourPresetButtons)
		if (!button->GetParentWindow())
			delete button;
}

// The controller is still null here, so nothing in this method may call it; the actions only store
// a reference. The left group has fixed positions and the right group is measured from Size.X.
// Neighbours mostly leave one column between them: the open button covers columns 1 to 17 and the
// reload button starts at 19. A change to one width therefore means moving the buttons beside it.
void GameView::AddBottomBar()
{
	toolScrollBar = new ui::Button({0, 921}, {XRES, 2}, "", "");
	// Hover and pressed get the same colour, so the bar does not change its look when the mouse
	// button goes down on it.
	toolScrollBar->Appearance.BorderHover = ScrollBarLit;
	toolScrollBar->Appearance.BorderActive = ScrollBarLit;
	AddComponent(toolScrollBar);

	openButton = MakeBarButton({1, BarY}, {17, BarButtonHeight}, Icons::Open,
	                           "Find & open a simulation. Hold Ctrl to load offline saves.");
	openButton->SetActionCallback(new SearchAction(controller, ctrlHeld));
	AddComponent(openButton);

	reloadButton = MakeBarButton({19, BarY}, {17, BarButtonHeight}, Icons::Reload, "Reload the simulation");
	reloadButton->Appearance.Margin.Left += 2;
	reloadButton->SetActionCallback(new ReloadAction(controller));
	AddComponent(reloadButton);

	// Both tips are left empty because they depend on the sign-in state and ctrl.
	// SetSaveButtonTips is called further down, once the member points to the button.
	saveButton = new SplitButton({37, BarY}, {150, BarButtonHeight}, "[untitled simulation]", "", "", SplitAt);
	saveButton->Appearance.HorizontalAlign = ui::Style::AlignLeft;
	saveButton->SetIcon(Icons::Save);
	saveButton->SetSplitActionCallback(new SaveSimulationAction(controller, ctrlHeld));
	SetSaveButtonTips();
	AddComponent(saveButton);

	// At 39 wide it covers columns 188 to 226, and the dislike button starts at 226, so the two
	// share one border column instead of leaving a gap.
	upVoteButton = MakeBarButton({188, BarY}, {39, BarButtonHeight}, Icons::VoteUp, "Like this save");
	upVoteButton->Appearance.Margin.Top += 2;
	upVoteButton->Appearance.Margin.Left += 2;
	upVoteButton->SetActionCallback(MakeAction(controller, [](GameController &c) { c.Vote(1); }));
	AddComponent(upVoteButton);

	downVoteButton = MakeBarButton({226, BarY}, {15, BarButtonHeight}, Icons::VoteDown, "Dislike this save");
	downVoteButton->Appearance.Margin.Bottom += 2;
	downVoteButton->Appearance.Margin.Left += 2;
	downVoteButton->SetActionCallback(MakeAction(controller, [](GameController &c) { c.Vote(-1); }));
	AddComponent(downVoteButton);

	tagsButton = new ui::Button({242, BarY}, {227, BarButtonHeight}, "[no tags set]", "Add simulation tags");
	tagsButton->Appearance.HorizontalAlign = ui::Style::AlignLeft;
	tagsButton->SetIcon(Icons::Tags);
	tagsButton->SetActionCallback(MakeAction(controller, [](GameController &c) { c.OpenTags(); }));
	AddComponent(tagsButton);

	clearButton = MakeBarButton({Size.X - 159, BarY}, {17, BarButtonHeight}, Icons::Erase, "Erase everything");
	clearButton->Appearance.Margin.Left += 2;
	clearButton->SetActionCallback(MakeAction(controller, [](GameController &c) { c.ClearSim(); }));
	AddComponent(clearButton);

	loginButton = new SplitButton({Size.X - 141, BarY}, {92, BarButtonHeight}, "[sign in]",
	                              "Sign into simulation server", "Edit Profile", SplitAt);
	loginButton->Appearance.HorizontalAlign = ui::Style::AlignLeft;
	loginButton->SetIcon(Icons::Login);
	loginButton->SetSplitActionCallback(new LoginAction(controller));
	AddComponent(loginButton);

	optionsButton =
	    MakeBarButton({Size.X - 48, BarY}, {15, BarButtonHeight}, Icons::SimulationOptions, "Simulation options");
	optionsButton->Appearance.Margin.Left += 2;
	optionsButton->SetActionCallback(MakeAction(controller, [](GameController &c) { c.OpenOptions(); }));
	AddComponent(optionsButton);

	renderOptionsButton =
	    MakeBarButton({Size.X - 32, BarY}, {15, BarButtonHeight}, Icons::RenderOptions, "Renderer options");
	renderOptionsButton->Appearance.Margin.Left += 2;
	renderOptionsButton->SetActionCallback(MakeAction(controller, [](GameController &c) { c.OpenRenderOptions(); }));
	AddComponent(renderOptionsButton);

	pauseButton =
	    MakeBarButton({Size.X - 16, BarY}, {15, BarButtonHeight}, Icons::Pause, "Pause/Resume the simulation");
	pauseButton->SetTogglable(true);
	// The click passes on the button's own toggle state and does not ask for a flip, so the
	// simulation is told the state the button holds. The lambda captures this because MakeAction
	// hands it only the controller.
	pauseButton->SetActionCallback(
	    MakeAction(controller, [this](GameController &c) { c.SetPaused(pauseButton->GetToggleState()); }));
	AddComponent(pauseButton);

	// The one button made here that is not kept in a member: after this method only the window
	// holds it. It sits above the bar's row, at a fixed position.
	auto *elementSearchButton =
	    new ui::Button({1601, 908}, {15, 15}, OneGlyph(Glyphs::ElementSearch), "Search for elements");
	elementSearchButton->Appearance.Margin = {0, 2, 3, 2};
	elementSearchButton->SetActionCallback(MakeAction(controller, [](GameController &c) { c.OpenElementSearch(); }));
	AddComponent(elementSearchButton);
}

void GameView::SetDebugHUD(bool enabled)
{
	// Stored even without a renderer, so the HUD's debug lines work from this flag alone; the
	// renderer's copy is set only if there is one at the time of the call.
	debugHudShown = enabled;
	if (ren)
		ren->debugMode = enabled;
}

// Static, and so free of any member of the view, which lets the constructor call it in its
// initialiser list.
std::string GameView::IntroText()
{
	const std::string &host = Client::Ref().ServiceHost();
	// An empty host gives an empty address, and the two tests below use that to drop both the
	// address in the title and the whole registration paragraph.
	const std::string webAddress = host.empty() ? "" : "http://" + host;
	// An address the game has no value for is left out, with its lead-in.
	std::string text = "\blQuazelbox - Version 92.1";
	if (!webAddress.empty())
		text += " - " + webAddress;
	text += "\n";
	// The count comes first: the rule glyph is repeated 19 times to underline the title.
	text += std::string(19, char(Glyphs::Rule)) + "\n\n";
	text += "\bgControl+C/V/X are Copy, Paste and cut respectively.\n";
	text += "\bgTo choose a material, hover over one of the icons on the right, it will show a selection of elements "
	        "in that group.\n";
	// Adjacent literals join into one string, so each line needs its own \n; without it two hints
	// would run together.
	text += "\bgPick your material from the menu using mouse left/right buttons.\n"
	        "Draw freeform lines by dragging your mouse left/right button across the drawing area.\n"
	        "Shift+drag will create straight lines of particles.\n"
	        "Ctrl+drag will result in filled rectangles.\n"
	        "Ctrl+Shift+click will flood-fill a closed area.\n"
	        "Use the mouse scroll wheel, or '[' and ']', to change the tool size for particles.\n"
	        "Middle click or Alt+Click to \"sample\" the particles.\n"
	        "Ctrl+Z will act as Undo.\n\n";
	text += "\boUse 'Z' for a zoom tool. Click to make the drawable zoom window stay around. Use the wheel to change "
	        "the zoom strength.\n"
	        "The spacebar can be used to pause physics. Use 'F' to step ahead by one frame.\n"
	        "Use 'S' to save parts of the window as 'stamps'. 'L' loads the most recent stamp, 'K' shows a library "
	        "of stamps you saved.\n"
	        "Use 'P' to take a screenshot and save it into the current directory.\n"
	        "Use 'H' to toggle the HUD. Use 'D' to toggle debug mode in the HUD.\n\n";
	text += "Contributors: "
	        "\bgThe Quazelbox developers, who wrote the game and keep it running,\n"
	        "\bgeveryone who shared a save, a script or a stamp,\n"
	        "\bgand every player who reported a fault or suggested a change.\n\n";
	if (!webAddress.empty())
		text += "\bgTo use online features such as saving, you need to register at: \br" + webAddress +
		        "/Register.html\n\n";
	text += "\bt92.1.332 LIN64 SSE2";
	return text;
}
