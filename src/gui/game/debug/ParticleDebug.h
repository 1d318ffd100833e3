#pragma once

#include "gui/game/debug/DebugInfo.h"

#include <string>

class GameModel;
class Simulation;

// Steps the paused world one particle at a time ("f" with alt), up to the particle under
// the mouse ("f" with shift), or finishes the frame being stepped ("f" alone), so that the
// effect of each particle's update can be watched. It draws nothing.
class ParticleDebug : public DebugInfo
{
public:
	ParticleDebug(unsigned int id, Simulation *sim, GameModel *model) : DebugInfo(id), sim(sim), model(model) {}
	bool KeyPress(int key, char16_t character, bool shift, bool ctrl, bool alt, ui::Point mouse) override;

	enum Mode
	{
		NextParticle = 0,
		UpToPoint = 1,
	};
	// One step: the next particle, or every slot up to the particle at the world point.
	void Debug(Mode mode, int x, int y);

private:
	Simulation *sim;
	GameModel *model;

	// The last slot of this step and what the log says of it; false when there is nothing
	// to step.
	bool ChooseLastSlot(Mode mode, int x, int y, int &last, std::string &message) const;
	void FinishFrame();
};
