#pragma once

#include <memory>

class ControllerCallback;
class GameModel;
class OptionsModel;
class OptionsView;

// The simulation options screen. Every change takes effect at once, with no way to take
// it back, except the depth of the red and cyan picture, which waits for the screen to
// close. The opener shows the view and deletes the controller once it has exited.
class OptionsController
{
public:
	// Takes the callback, which may be null.
	OptionsController(GameModel *gameModel, ControllerCallback *callback);
	virtual ~OptionsController();
	OptionsController(const OptionsController &) = delete;
	OptionsController &operator=(const OptionsController &) = delete;

	OptionsView *GetView() const { return view.get(); }
	bool HasExited() const { return exited; }

	void SetHeatSimulation(bool on);
	void SetAmbientHeatSimulation(bool on);
	void SetNewtonianGravity(bool on);
	void SetWaterEqualisation(bool on);
	void SetAirMode(int mode);
	void SetGravityMode(int mode);
	void SetEdgeMode(int mode);
	// Refuses a desktop too small for a window twice the size, with a message.
	void SetScale(bool large);
	void SetFullscreen(bool fullscreen);
	void SetFastQuit(bool fastQuit);
	void SetShowAvatars(bool show);
	void Set3DDepth(int depth);
	int GetPending3DDepth() const { return pendingDepth; }

	// Closes the view, applies the depth and the pointer's visibility with it, and tells
	// the opener.
	void Exit();

private:
	// Destroyed in reverse: the model, which holds the view as an observer, goes first.
	std::unique_ptr<ControllerCallback> callback;
	std::unique_ptr<OptionsView> view;
	std::unique_ptr<OptionsModel> model;
	int pendingDepth;
	bool exited = false;
};
