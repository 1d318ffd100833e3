/*
 * Runs one simulation frame in pieces, with sim->debugStepSlot holding the next slot to run and 0
 * meaning that no frame is under way. KeyPress pauses the world and picks the kind of step. Debug
 * begins a frame at slot 0, steps to the slot ChooseLastSlot picked, and ends the frame at the end
 * of the array; FinishFrame runs what is left of one already begun.
 */
#include "gui/game/debug/ParticleDebug.h"

#include "common/Geometry.h"
#include "game/GameModel.h"
#include "simulation/Helpers.h"
#include "simulation/Simulation.h"

#include <algorithm>

namespace
{
constexpr int stepKey = 'f';
} // namespace

bool ParticleDebug::KeyPress(int key, char16_t, bool shift, bool ctrl, bool alt, ui::Point mouse)
{
	if (key != stepKey)
		return true;
	model->SetPaused(true);
	if (alt) {
		Debug(NextParticle, 0, 0);
		return false;
	}
	if (shift) {
		// A mouse outside the world counts as the nearest edge pixel, before the zoom is applied.
		const ui::Point world =
		    model->AdjustZoomCoords({std::clamp(mouse.X, 0, XRES - 1), std::clamp(mouse.Y, 0, YRES - 1)});
		Debug(UpToPoint, world.X, world.Y);
		return false;
	}
	// With ctrl the game stays paused and the key goes on to the game screen's own keys.
	if (ctrl)
		return true;
	if (sim->debugStepSlot <= 0)
		model->FrameStep(1);
	else
		FinishFrame();
	return false;
}

void ParticleDebug::FinishFrame()
{
	const int first = sim->debugStepSlot;
	sim->StepParticles(first, NPART);
	sim->EndFrame();
	model->Log("Updated particles from #" + std::to_string(first) + " to end, updated sim", false);
	// Without this reset the next step would go on from the old slot and skip BeginFrame.
	sim->debugStepSlot = 0;
}

bool ParticleDebug::ChooseLastSlot(Mode mode, int x, int y, int &last, std::string &message) const
{
	const int first = sim->debugStepSlot;
	if (mode == NextParticle) {
		// The cap keeps the search inside the array when the last active index is its final slot.
		const Particle *begin = sim->parts, *end = begin + std::min(sim->lastActiveIndex + 1, NPART);
		if (std::none_of(begin, end, [](const Particle &part) { return part.type != 0; }))
			return false;
		// The check above covers slots before first too, so if only those are live the step still
		// goes ahead and closes the frame.
		last = first;
		// With first at 5 and slots 5 to 7 empty, a live slot 8 is chosen and the next step starts
		// at 9.
		while (last < NPART && !sim->parts[last].type)
			last++;
		if (last < NPART) {
			message = "Updated particle #" + std::to_string(last);
		} else {
			message = "End of particles reached, updated sim";
			last = NPART;
		}
		return true;
	}
	const MapEntry entry = InWorld(x, y) ? sim->pmap[y][x] : 0;
	// A particle below first has had its turn this frame, so it is treated like an empty point and
	// the step runs to the end.
	if (entry && SlotOf(entry) >= first) {
		last = SlotOf(entry);
		message = "Updated particles #" + std::to_string(first) + " through #" + std::to_string(last);
	} else {
		last = NPART;
		message = "Updated particles from #" + std::to_string(first) + " to end, updated sim";
	}
	return true;
}

void ParticleDebug::Debug(Mode mode, int x, int y)
{
	int last;
	std::string message;
	if (!ChooseLastSlot(mode, x, y, last, message))
		return;
	model->Log(message, false);
	const int first = sim->debugStepSlot;
	// A step that begins a frame runs the frame's start in full, although the world is paused.
	if (first == 0) {
		sim->framerender = 1;
		sim->BeginFrame();
		sim->framerender = 0;
	}
	sim->StepParticles(first, last);
	// The final slot ends the frame as well, since no slot would remain for another step.
	if (last >= NPART - 1) {
		sim->EndFrame();
		sim->debugStepSlot = 0;
	} else {
		sim->debugStepSlot = last + 1;
	}
}
