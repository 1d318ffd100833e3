#pragma once

#include <memory>
#include <string>

class ControllerCallback;
class SaveInfo;
class TagsModel;
class TagsView;

// The tag editor of the world open in the game. The opener shows the view, and keeps the
// controller until it opens another editor or goes itself.
class TagsController
{
public:
	// Takes the callback, which may be null; the save is the game's own record, borrowed.
	TagsController(ControllerCallback *callback, SaveInfo *save);
	virtual ~TagsController();
	TagsController(const TagsController &) = delete;
	TagsController &operator=(const TagsController &) = delete;

	TagsView *GetView() const { return view.get(); }
	bool HasExited() const { return exited; }

	// Throw TagsModelException when the service refuses.
	void AddTag(const std::string &tag);
	void RemoveTag(const std::string &tag);
	void Exit();

private:
	std::unique_ptr<ControllerCallback> callback;
	std::unique_ptr<TagsView> view;
	std::unique_ptr<TagsModel> model;
	bool exited = false;
};
