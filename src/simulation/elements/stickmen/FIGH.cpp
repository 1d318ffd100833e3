#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/stickmen/Stickmen.h"

#include <cstdint>

// A computer-steered fighter.
Element_FIGH::Element_FIGH()
{
	Name = "FIGH";
	Colour = 0xFFE0A0;
	MakeStickman(*this);
	Description = "Fighter. Tries to kill stickmen. You must first give it an element to kill him with.";
	Update = &Element_FIGH::update;
	Graphics = &Element_STKM::graphics;
}

namespace
{
// A fighter shoots at a player within this squared distance.
constexpr std::int64_t ShootingRange = 600;
// It shoots only what hurts: these body temperatures scald or freeze a stickman.
constexpr float ScaldingElement = 323.0f;
constexpr float FreezingElement = 243.0f;

double SquaredDistanceTo(const StickmanRecord &target, int x, int y)
{
	const double dx = x - double(target.legPoints[2]), dy = y - double(target.legPoints[3]);
	return dx * dx + dy * dy;
}

// The nearer player, judged by its first knee's previous point; null with none about.
const StickmanRecord *ChooseTarget(const Simulation &sim, int x, int y)
{
	if (sim.player.spawned && sim.player2.spawned)
		return SquaredDistanceTo(sim.player, x, y) <= SquaredDistanceTo(sim.player2, x, y) ? &sim.player : &sim.player2;
	if (sim.player.spawned)
		return &sim.player;
	if (sim.player2.spawned)
		return &sim.player2;
	return nullptr;
}

// Whether the carried element can hurt a stickman. Air cannot.
bool Harms(const Simulation &sim, int element)
{
	if (!IsElementId(element))
		return false;
	if (element == PT_NEUT || element == PT_LIGH)
		return true;
	const Element &e = sim.elements[element];
	return (e.Properties & (PROP_DEADLY | PROP_RADIOACTIVE)) || e.Temperature >= ScaldingElement ||
	       e.Temperature <= FreezingElement;
}

bool Blocked(Simulation &sim, float x, float y)
{
	return sim.EvaluateMove(PT_FIGH, TruncatedPixel(x), TruncatedPixel(y)) == 0;
}

// Walks towards the target (side -1 left, +1 right) while there is ground ahead, turns
// back at a drop, and jumps over what stands in the way.
std::uint8_t Approach(Simulation &sim, const StickmanRecord &record, int side, int ty, int y)
{
	const float *foot1 = &record.legPoints[FOOT_1], *foot2 = &record.legPoints[FOOT_2];
	const float *lead = side < 0 ? foot1 : foot2;
	const std::uint8_t towards = side < 0 ? STICKMAN_LEFT : STICKMAN_RIGHT;
	const std::uint8_t away = side < 0 ? STICKMAN_RIGHT : STICKMAN_LEFT;
	const bool ground =
	    Blocked(sim, lead[0] + side * 10, lead[1] + 6) || Blocked(sim, lead[0] + side * 10, lead[1] + 3);
	std::uint8_t command = record.hasRocketBoots || ground ? towards : away;
	bool jump;
	if (record.hasRocketBoots)
		jump = ty < y;
	else
		jump = Blocked(sim, foot1[0] + side * 4, foot1[1] - 1) || Blocked(sim, foot2[0] + side * 4, foot2[1] - 1) ||
		       !Blocked(sim, 2 * lead[0] - lead[2], lead[1] + 5);
	if (jump)
		command |= STICKMAN_JUMP;
	return command;
}

void Steer(Simulation &sim, Particle &self, StickmanRecord &record, int x, int y)
{
	const StickmanRecord *target = ChooseTarget(sim, x, y);
	if (!target) {
		record.command = 0;
		record.previousCommand = 0;
		return;
	}
	const int tx = TruncatedPixel(target->legPoints[2]), ty = TruncatedPixel(target->legPoints[3]);
	self.tmp2 = 1;
	const std::int64_t dx = std::int64_t(x) - tx, dy = std::int64_t(y) - ty;
	// Squared in double: legs a script has sent far outside the world would overflow an integer.
	if (double(dx) * double(dx) + double(dy) * double(dy) < double(ShootingRange)) {
		if (Harms(sim, record.element))
			record.command |= STICKMAN_SHOOT;
	} else
		record.command = Approach(sim, record, tx < x ? -1 : 1, ty, y);
}
} // namespace

int Element_FIGH::update(Simulation &sim, int i, int x, int y, int surroundSpace, int nt, Particle *parts,
                         ParticleMap &pmap)
{
	Particle &self = parts[i];
	if (unsigned(self.tmp) >= unsigned(MAX_FIGHTERS)) {
		sim.KillParticle(i);
		return 1;
	}
	StickmanRecord &record = sim.fighters[self.tmp];
	self.tmp2 = 0;
	Steer(sim, self, record, x, y);
	record.previousCommand = record.command;
	Element_STKM::UpdateStickman(record, sim, i, x, y, surroundSpace, nt, parts, pmap);
	return 0;
}
