/*
 * Applies mode changes to the renderer and has the views read the outcome. Each setter changes the
 * renderer first and then calls the matching RenderView method on each observer, so a view that
 * asks the getter back during that call gets the new word. Observers are plain pointers, so a view
 * must outlive the model's last notification.
 */
#include "gui/renderoptions/RenderModel.h"

#include "gui/renderoptions/RenderView.h"
#include "render/Renderer.h"

void RenderModel::NotifyAll(RenderView *view)
{
	view->NotifyRendererChanged(this);
	view->NotifyRenderChanged(this);
	view->NotifyDisplayChanged(this);
	view->NotifyColourChanged(this);
}

void RenderModel::AddObserver(RenderView *view)
{
	observers.push_back(view);
	NotifyAll(view);
}

void RenderModel::SetRenderer(Renderer *newRenderer)
{
	renderer = newRenderer;
	for (RenderView *view : observers)
		NotifyAll(view);
}

void RenderModel::NotifyObservers(void (RenderView::*notification)(RenderModel *))
{
	for (RenderView *view : observers)
		(view->*notification)(this);
}

void RenderModel::NotifyRenderChanged()
{
	NotifyObservers(&RenderView::NotifyRenderChanged);
}

void RenderModel::NotifyDisplayChanged()
{
	NotifyObservers(&RenderView::NotifyDisplayChanged);
}

void RenderModel::NotifyColourChanged()
{
	NotifyObservers(&RenderView::NotifyColourChanged);
}

void RenderModel::SetRenderMode(unsigned int mode)
{
	if (renderer)
		renderer->AddRenderMode(mode);
	// Sent without a renderer too: the view then reads 0, and a box just ticked goes back to
	// unticked.
	NotifyRenderChanged();
}

void RenderModel::UnsetRenderMode(unsigned int mode)
{
	if (renderer)
		renderer->RemoveRenderMode(mode);
	NotifyRenderChanged();
}

unsigned int RenderModel::GetRenderMode() const
{
	return renderer ? renderer->renderMode : 0;
}

void RenderModel::SetDisplayMode(unsigned int mode)
{
	if (renderer)
		renderer->AddDisplayMode(mode);
	NotifyDisplayChanged();
}

void RenderModel::UnsetDisplayMode(unsigned int mode)
{
	if (renderer)
		renderer->RemoveDisplayMode(mode);
	NotifyDisplayChanged();
}

unsigned int RenderModel::GetDisplayMode() const
{
	return renderer ? renderer->displayMode : 0;
}

void RenderModel::SetColourMode(unsigned int mode)
{
	if (renderer)
		renderer->SetColourMode(mode);
	NotifyColourChanged();
}

unsigned int RenderModel::GetColourMode() const
{
	return renderer ? renderer->GetColourMode() : 0;
}

void RenderModel::LoadRenderPreset(int index)
{
	// The range test comes before the cast, which would turn -1 into a huge index.
	if (!renderer || index < 0 || index >= Renderer::PresetCount)
		return;
	const RenderPreset preset = renderer->presets[std::size_t(index)];
	renderer->SetRenderModes(preset.renderModes);
	renderer->SetDisplayModes(preset.displayModes);
	renderer->SetColourMode(preset.colourMode);
	// Sent only after all three renderer calls, so no view reads a half-loaded preset.
	NotifyRenderChanged();
	NotifyDisplayChanged();
	NotifyColourChanged();
}
