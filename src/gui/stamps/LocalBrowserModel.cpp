/*
 * Holds one page of stamp records loaded from the client, the selection and the chosen stamp, and
 * tells its observers of page, list and selection changes. The selection is kept by id, apart from
 * the page records, so it survives paging.
 */
#include "gui/stamps/LocalBrowserModel.h"

#include "client/Client.h"
#include "client/SaveFile.h"
#include "gui/stamps/LocalBrowserView.h"

#include <algorithm>

LocalBrowserModel::LocalBrowserModel() = default;

LocalBrowserModel::~LocalBrowserModel() = default;

std::vector<SaveFile *> LocalBrowserModel::GetSavesList() const
{
	// The pointers hold only until the next UpdateSavesList, which frees the records.
	std::vector<SaveFile *> records;
	for (const std::unique_ptr<SaveFile> &record : pageRecords)
		records.push_back(record.get());
	return records;
}

void LocalBrowserModel::SetSave(const SaveFile &file)
{
	// A copy is needed because the page's own record is freed on the next load.
	chosen = std::make_unique<SaveFile>(file);
}

int LocalBrowserModel::GetPageCount() const
{
	const int stamps = Client::Ref().GetStampsCount();
	// Rounds up: 40 stamps give 2 pages, 41 give 3. With no stamps the division gives 0, which is
	// raised to 1.
	return std::max(1, (stamps + StampsPerPage - 1) / StampsPerPage);
}

bool LocalBrowserModel::IsSelected(const std::string &name) const
{
	return std::find(selected.begin(), selected.end(), name) != selected.end();
}

void LocalBrowserModel::RescanStamps()
{
	Client::Ref().RescanStamps();
}

void LocalBrowserModel::SelectSave(const std::string &name)
{
	if (IsSelected(name))
		return;
	selected.push_back(name);
	notifySelectedChanged();
}

void LocalBrowserModel::DeselectSave(const std::string &name)
{
	const size_t before = selected.size();
	std::erase(selected, name);
	if (selected.size() != before)
		notifySelectedChanged();
}

void LocalBrowserModel::ClearSelected()
{
	selected.clear();
	notifySelectedChanged();
}

void LocalBrowserModel::UpdateSavesList(int page)
{
	// Frees the old records, then shows observers an empty list before loading, so they must not
	// read record pointers kept from the earlier page.
	pageRecords.clear();
	currentPage = page;
	notifyPageChanged();
	notifySavesListChanged();

	Client &client = Client::Ref();
	// Pages count from 1 and offsets from 0, so page 3 starts at offset 40.
	pageIDs = client.GetStamps((page - 1) * StampsPerPage, StampsPerPage);
	// A stamp that does not parse still gets a record, which carries the reason.
	for (const std::string &stampID : pageIDs)
		if (std::unique_ptr<SaveFile> record = client.GetStamp(stampID))
			pageRecords.push_back(std::move(record));
	notifySavesListChanged();
}

void LocalBrowserModel::AddObserver(LocalBrowserView *observer)
{
	// The observer is not owned and must stay alive as long as the model sends notifications.
	observers.push_back(observer);
	observer->NotifySavesListChanged(this);
	observer->NotifyPageChanged(this);
}

void LocalBrowserModel::notifySelectedChanged()
{
	for (LocalBrowserView *observer : observers)
		observer->NotifySelectedChanged(this);
}

void LocalBrowserModel::notifyPageChanged()
{
	for (LocalBrowserView *observer : observers)
		observer->NotifyPageChanged(this);
}

void LocalBrowserModel::notifySavesListChanged()
{
	for (LocalBrowserView *observer : observers) {
		observer->NotifySavesListChanged(this);
		observer->NotifyPageChanged(this);
	}
}
