#pragma once

#include <vector>

class Renderer;
class RenderView;

// The renderer's modes as the render options screen sees them. It keeps nothing of its
// own: every change goes into the renderer's mode lists, and each view then reads the
// combined words again.
class RenderModel
{
public:
	RenderModel() = default;
	virtual ~RenderModel() = default;
	RenderModel(const RenderModel &) = delete;
	RenderModel &operator=(const RenderModel &) = delete;

	// Appends the view and brings it up to date.
	void AddObserver(RenderView *view);
	void SetRenderer(Renderer *renderer);
	Renderer *GetRenderer() const { return renderer; }

	// Without a renderer the setters change nothing but still notify, and the getters give 0.
	void SetRenderMode(unsigned int mode);
	void UnsetRenderMode(unsigned int mode);
	unsigned int GetRenderMode() const;
	// Adding a display mode turns off the air display that was on.
	void SetDisplayMode(unsigned int mode);
	void UnsetDisplayMode(unsigned int mode);
	unsigned int GetDisplayMode() const;
	void SetColourMode(unsigned int mode);
	unsigned int GetColourMode() const;
	// One of the renderer's presets, 0..10.
	void LoadRenderPreset(int index);

private:
	void NotifyObservers(void (RenderView::*notification)(RenderModel *));
	void NotifyRenderChanged();
	void NotifyDisplayChanged();
	void NotifyColourChanged();
	void NotifyAll(RenderView *view);

	std::vector<RenderView *> observers;
	Renderer *renderer = nullptr;
};
