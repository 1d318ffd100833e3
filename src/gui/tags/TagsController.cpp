/*
 * Wires the tag view to its model, passes edits on to the model, and closes the view on Exit or
 * destruction.
 */
#include "gui/tags/TagsController.h"

#include "gui/common/ControllerCallback.h"
#include "gui/tags/TagsModel.h"
#include "gui/tags/TagsView.h"

TagsController::TagsController(ControllerCallback *callback, SaveInfo *save) : callback(callback)
{
	view = std::make_unique<TagsView>();
	model = std::make_unique<TagsModel>();
	view->AttachController(this);
	// Observing with no save yet draws an empty list; SetSave below then notifies the view again
	// with the tags.
	model->AddObserver(view.get());
	model->SetSave(save);
}

TagsController::~TagsController()
{
	view->CloseIfTop();
}

void TagsController::AddTag(const std::string &tag)
{
	model->AddTag(tag);
}

void TagsController::RemoveTag(const std::string &tag)
{
	model->RemoveTag(tag);
}

void TagsController::Exit()
{
	view->CloseIfTop();
	if (callback)
		callback->ControllerExit();
	exited = true;
}
