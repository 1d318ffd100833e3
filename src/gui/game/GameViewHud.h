#pragma once

#include "common/Colour.h"
#include "simulation/Cursor.h"

#include <functional>
#include <string>

// The texts of the game window's HUD, made fresh every frame from what lies under the
// cursor and the state of the world.
namespace GameViewHud
{
// How the HUD names things: the controller's element and wall names.
struct Names
{
	// The element's name; for LIFE the name of the Life rule in ctype.
	std::function<std::string(int type, int ctype)> element;
	std::function<bool(int type)> isValidElement;
	std::function<std::string(int wall)> wall;
};

// The world's state shown in the top-left line.
struct Status
{
	float fps = 0;
	bool debug = false;
	int particleCount = 0;
	int replaceModeFlags = 0;
	int gridSize = 0;
	int findingElement = 0;
};

// A number with a fraction, as the HUD writes it: fixed, two decimals.
std::string Fixed(float value);
// Kelvin to degrees Celsius.
float Celsius(float kelvin);

// The 30-bit wavelength of a photon-like particle, 0 for anything else.
int Wavelength(const Particle &particle);
// The colour of bit i of a wavelength in the HUD's bar.
ui::Colour WavelengthColour(int bit);

// The name of the particle, with what it holds or carries.
std::string ParticleName(const Particle &particle, bool debug, const Names &names);
// The first cursor line: the particle, wall or empty space under the cursor.
std::string CursorLine(const CursorSample &sample, bool debug, const Names &names);
// The debug mode's second cursor line: slot, position, gravity and ambient heat.
std::string DebugLine(const CursorSample &sample, bool ambientHeat);
std::string StatusLine(const Status &status);
} // namespace GameViewHud
