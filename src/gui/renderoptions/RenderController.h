#pragma once

#include <memory>

class ControllerCallback;
class Renderer;
class RenderModel;
class RenderView;

// The render options screen: the frozen world redrawn every frame in the modes the player
// picks below it. The opener shows the view and deletes the controller once it has
// exited; the renderer keeps the modes chosen.
class RenderController
{
public:
	// Takes the callback, which may be null.
	RenderController(Renderer *renderer, ControllerCallback *callback);
	virtual ~RenderController();
	RenderController(const RenderController &) = delete;
	RenderController &operator=(const RenderController &) = delete;

	RenderView *GetView() const { return view.get(); }
	bool HasExited() const { return exited; }

	void SetRenderMode(unsigned int mode);
	void UnsetRenderMode(unsigned int mode);
	void SetDisplayMode(unsigned int mode);
	void UnsetDisplayMode(unsigned int mode);
	void SetColourMode(unsigned int mode);
	void LoadRenderPreset(int index);
	void Exit();

private:
	std::unique_ptr<RenderView> view;
	std::unique_ptr<RenderModel> model;
	std::unique_ptr<ControllerCallback> callback;
	bool exited = false;
};
