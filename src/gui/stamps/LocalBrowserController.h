#pragma once

#include <string>

class ControllerCallback;
class LocalBrowserModel;
class LocalBrowserView;
class SaveFile;

// The stamp browser: pages through the stamp store, picks a stamp to place, deletes the
// selected stamps and rebuilds the stamp list from the stamps folder. Its opener shows
// the view, hears through the callback when it has ended, and then deletes it.
class LocalBrowserController
{
public:
	// Owns the callback, which may be null. Loads the first page.
	explicit LocalBrowserController(ControllerCallback *callback);
	virtual ~LocalBrowserController();

	LocalBrowserView *GetView() const { return browserView; }
	// Null when the browser ended without a choice; the browser keeps it.
	SaveFile *GetSave() const;
	bool GetMoveToFront() const;
	void SetMoveToFront(bool value);
	bool HasExited() const { return hasExited; }

	// Keeps a copy of the record; the browser closes on its next tick.
	void OpenSave(SaveFile *file);
	void Selected(const std::string &name, bool selected);
	void NextPage();
	void PrevPage();
	void SetPage(int page);

	// Ask first, then work.
	void RemoveSelected();
	void removeSelectedC();
	void RescanStamps();

	// Every tick of the view: closes the browser once a stamp is chosen.
	void Update();
	void Exit();

	LocalBrowserModel *GetModel() const { return browserModel; }

private:
	void Close();

	ControllerCallback *callback;
	LocalBrowserView *browserView;
	LocalBrowserModel *browserModel;
	bool hasExited = false;
};
