#pragma once

#include <string>

class GameModel;

// What watches the game model: the game view. Every change of the model calls the
// matching operation on each observer, in the order they were added, before the
// changing operation returns.
class GameModelObserver
{
public:
	virtual ~GameModelObserver() = default;

	virtual void NotifySimulationChanged(GameModel *sender) = 0;
	virtual void NotifyRendererChanged(GameModel *sender) = 0;
	virtual void NotifyPausedChanged(GameModel *sender) = 0;
	virtual void NotifySaveChanged(GameModel *sender) = 0;
	virtual void NotifyBrushChanged(GameModel *sender) = 0;
	virtual void NotifyMenuListChanged(GameModel *sender) = 0;
	virtual void NotifyToolListChanged(GameModel *sender) = 0;
	virtual void NotifyUserChanged(GameModel *sender) = 0;
	virtual void NotifyZoomChanged(GameModel *sender) = 0;
	virtual void NotifyColourSelectorVisibilityChanged(GameModel *sender) = 0;
	virtual void NotifyColourSelectorColourChanged(GameModel *sender) = 0;
	virtual void NotifyColourPresetsChanged(GameModel *sender) = 0;
	virtual void NotifyColourActivePresetChanged(GameModel *sender) = 0;
	virtual void NotifyQuickOptionsChanged(GameModel *sender) = 0;
	virtual void NotifyLastToolChanged(GameModel *sender) = 0;
	virtual void NotifyActiveToolsChanged(GameModel *sender) = 0;
	virtual void NotifyNotificationsChanged(GameModel *sender) = 0;
	virtual void NotifyLogChanged(GameModel *sender, std::string entry) = 0;
	virtual void NotifyInfoTipChanged(GameModel *sender) = 0;
	virtual void NotifyToolTipChanged(GameModel *sender) = 0;
	virtual void NotifyPlaceSaveChanged(GameModel *sender) = 0;
};
