// Undo and redo over whole-world snapshots. Each snapshot carries who made the work at
// that moment, so that stepping back also takes back the authors of a placed stamp. The
// present is kept aside when undo begins, so that redo can come back to it.
#include "gui/game/GameController.h"

#include "client/Client.h"
#include "game/GameModel.h"
#include "simulation/Simulation.h"
#include "simulation/Snapshot.h"

#include <algorithm>

namespace
{
// The present world with the work's authors in it; null when memory ran out.
std::unique_ptr<Snapshot> SnapshotOfPresent(Simulation &sim)
{
	std::unique_ptr<Snapshot> snapshot = sim.CreateSnapshot();
	if (snapshot)
		snapshot->authors = Client::Ref().authors;
	return snapshot;
}

void Restore(Simulation &sim, const Snapshot &snapshot)
{
	sim.RestoreSnapshot(snapshot);
	Client::Ref().authors = snapshot.authors;
}
} // namespace

void GameController::HistorySnapshot()
{
	auto &history = model->GetHistory();
	unsigned int position = model->GetHistoryPosition();
	std::unique_ptr<Snapshot> snapshot = SnapshotOfPresent(*model->GetSimulation());
	if (!snapshot)
		return;
	// A new change forgets what lay ahead of the present.
	while (history.size() > position)
		history.pop_back();
	// At most one is dropped a change, so a lowered limit shrinks the history no faster.
	if (!history.empty() && history.size() >= model->GetUndoHistoryLimit()) {
		history.pop_front();
		position--;
	}
	history.push_back(std::move(snapshot));
	model->SetHistoryPosition(std::min<unsigned int>(position + 1, history.size()));
	model->SetRedoHistory(nullptr);
}

void GameController::HistoryRestore()
{
	auto &history = model->GetHistory();
	if (history.empty())
		return;
	const unsigned int position = model->GetHistoryPosition();
	const unsigned int target = position > 0 ? position - 1 : 0;
	Simulation &sim = *model->GetSimulation();
	// Undo from the present keeps the present, so that redo can come back to it.
	if (position == history.size())
		model->SetRedoHistory(SnapshotOfPresent(sim));
	Restore(sim, *history[target]);
	model->SetHistoryPosition(target);
}

void GameController::HistoryForward()
{
	auto &history = model->GetHistory();
	if (history.empty())
		return;
	const unsigned int target = std::min<unsigned int>(model->GetHistoryPosition() + 1, history.size());
	const Snapshot *snapshot = target == history.size() ? model->GetRedoHistory() : history[target].get();
	if (!snapshot)
		return;
	Restore(*model->GetSimulation(), *snapshot);
	model->SetHistoryPosition(target);
}
