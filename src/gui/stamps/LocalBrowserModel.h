#pragma once

#include <memory>
#include <string>
#include <vector>

class LocalBrowserView;
class SaveFile;

// What the stamp browser shows: one page of the stamp list, which stamps the player has
// selected (on any page), and the stamp chosen to place.
class LocalBrowserModel
{
public:
	static constexpr int StampsPerPage = 20;

	LocalBrowserModel();
	virtual ~LocalBrowserModel();

	// The records of the current page, in stamp-list order; the model keeps them.
	std::vector<SaveFile *> GetSavesList() const;
	SaveFile *GetSave() const { return chosen.get(); }
	// Keeps a copy of the record as the chosen stamp.
	void SetSave(const SaveFile &file);
	bool GetMoveToFront() const { return moveToFront; }
	void SetMoveToFront(bool value) { moveToFront = value; }
	int GetPageNum() const { return currentPage; }
	// At least 1.
	int GetPageCount() const;
	const std::vector<std::string> &GetSelected() const { return selected; }
	bool IsSelected(const std::string &name) const;

	void RescanStamps();
	void SelectSave(const std::string &name);
	void DeselectSave(const std::string &name);
	void ClearSelected();
	// Loads the page, counted from 1, from the client's stamp store.
	void UpdateSavesList(int page);

	// The view is told the page and the list at once.
	void AddObserver(LocalBrowserView *observer);

private:
	void notifySelectedChanged();
	void notifyPageChanged();
	void notifySavesListChanged();

	// Stamp ids in the order they were selected, each once.
	std::vector<std::string> selected;
	std::unique_ptr<SaveFile> chosen;
	std::vector<std::string> pageIDs;
	std::vector<std::unique_ptr<SaveFile>> pageRecords;
	std::vector<LocalBrowserView *> observers;
	int currentPage = 1;
	// Opening a stamp makes it the newest, unless Ctrl is held.
	bool moveToFront = true;
};
