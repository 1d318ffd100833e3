#pragma once

#include <memory>
#include <string>
#include <vector>

class Simulation;
struct Particle;

// A simulation tool acts on what is already in the world instead of creating
// particles: it heats, cools, pushes air or mixes, at every pixel a brush, line or box
// covers. The base tool does nothing.
class SimTool
{
public:
	std::string Identifier = "DEFAULT_TOOL_INVALID";
	std::string Name;
	unsigned int Colour = 0xFFFFFF; // 0xRRGGBB, for the menus
	std::string Description = "NULL Tool, does NOTHING";

	SimTool() = default;
	virtual ~SimTool() = default;

	// At pixel (x, y) of the world, with the particle there (particle map first, then
	// the energy map) or null. 1 when it acted.
	virtual int Apply(Simulation &sim, Particle *particle, int x, int y, float strength);
};

// The seven tools in id order; scripts and the game screen name them by list index.
std::vector<std::unique_ptr<SimTool>> BuildToolList();
