#pragma once

#include <vector>

class GameModel;
class OptionsView;
class Simulation;

// The settings the options screen shows: the running world's modes, the window
// manager's scale, full-screen and fast-quit switches and the avatar preference. Every
// setter changes its target at once and then tells every view.
class OptionsModel
{
public:
	explicit OptionsModel(GameModel *gameModel);
	virtual ~OptionsModel() = default;

	// Appends the view and brings it up to date.
	void AddObserver(OptionsView *view);

	bool GetHeatSimulation() const;
	void SetHeatSimulation(bool on);
	bool GetAmbientHeatSimulation() const;
	void SetAmbientHeatSimulation(bool on);
	bool GetNewtonianGravity() const;
	// Starts or stops the gravity solver's worker before returning.
	void SetNewtonianGravity(bool on);
	bool GetWaterEqualisation() const;
	void SetWaterEqualisation(bool on);
	// 0 on, 1 pressure off, 2 velocity off, 3 off, 4 no update; stored as given.
	int GetAirMode() const;
	void SetAirMode(int mode);
	// 0 vertical, 1 off, 2 radial; stored as given.
	int GetGravityMode() const;
	void SetGravityMode(int mode);
	// 0 void, 1 solid, 2 loop; solid lays the border walls.
	int GetEdgeMode() const;
	void SetEdgeMode(int mode);

	// These four are preferences too, kept in memory until the client writes its file.
	bool GetScale() const;
	void SetScale(bool large);
	bool GetFullscreen() const;
	void SetFullscreen(bool fullscreen);
	bool GetFastQuit() const;
	void SetFastQuit(bool fastQuit);
	bool GetShowAvatars() const;
	void SetShowAvatars(bool show);

private:
	void NotifySettingsChanged();

	GameModel *gameModel;
	Simulation *sim;
	std::vector<OptionsView *> observers;
};
