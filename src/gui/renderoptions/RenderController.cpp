/*
 * Joins a view and a model for one screen: the view's clicks and keys come in here and go to the
 * model unchanged, and the model tells the view what the renderer then holds.
 */
#include "gui/renderoptions/RenderController.h"

#include "gui/common/ControllerCallback.h"
#include "gui/renderoptions/RenderModel.h"
#include "gui/renderoptions/RenderView.h"

RenderController::RenderController(Renderer *renderer, ControllerCallback *callback) : callback(callback)
{
	view = std::make_unique<RenderView>();
	model = std::make_unique<RenderModel>();
	view->AttachController(this);
	// Added while the model has no renderer yet; SetRenderer then notifies the view again with the
	// real modes.
	model->AddObserver(view.get());
	model->SetRenderer(renderer);
}

RenderController::~RenderController()
{
	view->CloseIfTop();
}

void RenderController::SetRenderMode(unsigned int mode)
{
	model->SetRenderMode(mode);
}

void RenderController::UnsetRenderMode(unsigned int mode)
{
	model->UnsetRenderMode(mode);
}

void RenderController::SetDisplayMode(unsigned int mode)
{
	model->SetDisplayMode(mode);
}

void RenderController::UnsetDisplayMode(unsigned int mode)
{
	model->UnsetDisplayMode(mode);
}

void RenderController::SetColourMode(unsigned int mode)
{
	model->SetColourMode(mode);
}

void RenderController::LoadRenderPreset(int index)
{
	model->LoadRenderPreset(index);
}

void RenderController::Exit()
{
	view->CloseIfTop();
	if (callback)
		callback->ControllerExit();
	// Set after the callback, so HasExited stays false while that runs.
	exited = true;
}
