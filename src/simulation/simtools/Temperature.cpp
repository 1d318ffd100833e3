/*
 * Warms or cools the particle the sweep found at a pixel; an empty pixel is left alone and reports
 * 0. Both tools scale the strength by HeatRate and pass the sum through ClampTemperature before
 * storing it.
 */
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"
#include "simulation/simtools/ToolClasses.h"

namespace
{
// Pumps hold a set temperature: the tools move it slowly so that it can be set finely.
float HeatRate(const Particle &part)
{
	// At strength 5 a pump moves by 0.5 degrees per call and other particles by 10.
	return part.type == PT_PUMP || part.type == PT_GPMP ? 0.1f : 2.0f;
}
} // namespace

Tool_Heat::Tool_Heat()
{
	Identifier = "DEFAULT_TOOL_HEAT";
	Name = "HEAT";
	Colour = 0xFFDD00;
	Description = "Heats the targeted element.";
}

int Tool_Heat::Apply(Simulation &, Particle *particle, int, int, float strength)
{
	if (!particle)
		return 0;
	particle->temp = ClampTemperature(particle->temp + strength * HeatRate(*particle));
	return 1;
}

Tool_Cool::Tool_Cool()
{
	Identifier = "DEFAULT_TOOL_COOL";
	Name = "COOL";
	Colour = 0x00DDFF;
	Description = "Cools the targeted element.";
}

int Tool_Cool::Apply(Simulation &, Particle *particle, int, int, float strength)
{
	if (!particle)
		return 0;
	particle->temp = ClampTemperature(particle->temp - strength * HeatRate(*particle));
	return 1;
}
