/*
 * Builds the table through which scripts reach the simulation. The function and constant lists go
 * to RegisterNamespace, and the steps after it work on the table that call leaves on top of the
 * Lua stack. The helpers here all find that table at the top and leave it there, so they can run
 * one after another until the final pop. Tool and field numbers are positions in lists, so
 * changing the order of those lists changes what scripts see.
 */
#include "lua/LuaArguments.h"
#include "lua/Namespaces.h"
#include "lua/ScriptElements.h"
#include "lua/SimulationFunctions.h"
#include "simulation/Decoration.h"
#include "simulation/Simulation.h"

#include <string>
#include <vector>

namespace
{
using namespace lua::simulation;

// In the order scripts have always found them; an alias follows the name it stands for.
const luaL_Reg simulationFunctions[] = {
    {"partNeighbours", PartNeighbours},
    {"partNeighbors", PartNeighbours},
    {"partChangeType", PartChangeType},
    {"partCreate", PartCreate},
    {"partProperty", PartProperty},
    {"partPosition", PartPosition},
    {"partID", PartID},
    {"partKill", PartKill},
    {"pressure", Pressure},
    {"ambientHeat", AmbientHeat},
    {"velocityX", VelocityX},
    {"velocityY", VelocityY},
    {"gravMap", GravMap},
    {"createParts", CreateParts},
    {"createLine", CreateLine},
    {"createBox", CreateBox},
    {"floodParts", FloodParts},
    {"createWalls", CreateWalls},
    {"createWallLine", CreateWallLine},
    {"createWallBox", CreateWallBox},
    {"floodWalls", FloodWalls},
    {"toolBrush", ToolBrush},
    {"toolLine", ToolLine},
    {"toolBox", ToolBox},
    {"decoBrush", DecoBrush},
    {"decoLine", DecoLine},
    {"decoBox", DecoBox},
    {"decoColor", DecoColour},
    {"decoColour", DecoColour},
    {"clearSim", ClearSim},
    {"clearRect", ClearRect},
    {"resetTemp", ResetTemp},
    {"resetPressure", ResetPressure},
    {"saveStamp", SaveStamp},
    {"loadStamp", LoadStamp},
    {"deleteStamp", DeleteStamp},
    {"loadSave", LoadSave},
    {"reloadSave", ReloadSave},
    {"getSaveID", GetSaveID},
    {"adjustCoords", AdjustCoords},
    {"prettyPowders", PrettyPowders},
    {"gravityGrid", GravityGrid},
    {"edgeMode", EdgeMode},
    {"gravityMode", GravityMode},
    {"airMode", AirMode},
    {"waterEqualisation", WaterEqualisation},
    {"waterEqualization", WaterEqualisation},
    {"ambientAirTemp", AmbientAirTemp},
    {"elementCount", ElementCount},
    {"can_move", CanMove},
    {"brush", BrushPoints},
    {"parts", Parts},
    {"pmap", Pmap},
    {"photons", Photons},
    {"neighbours", NeighbourIterator},
    {"neighbors", NeighbourIterator},
    {"framerender", FrameRender},
    {"gspeed", GSpeed},
    {nullptr, nullptr},
};

// The simulation tools, by their place in the world's list.
constexpr const char *toolNames[] = {"TOOL_HEAT", "TOOL_COOL", "TOOL_AIR", "TOOL_VAC",
                                     "TOOL_PGRV", "TOOL_NGRV", "TOOL_MIX"};

const lua::Constant simulationConstants[] = {
    {"XRES", XRES},
    {"YRES", YRES},
    {"PT_NUM", PT_NUM},
    // The host keeps it up to date on every drawn frame.
    {"NUM_PARTS", 0},
    {"R_TEMP", R_TEMP},
    {"MAX_TEMP", MAX_TEMP},
    {"MIN_TEMP", MIN_TEMP},
    {"DECO_DRAW", DECO_DRAW},
    {"DECO_CLEAR", DECO_CLEAR},
    {"DECO_ADD", DECO_ADD},
    {"DECO_SUBTRACT", DECO_SUBTRACT},
    {"DECO_MULTIPLY", DECO_MULTIPLY},
    {"DECO_DIVIDE", DECO_DIVIDE},
    {"DECO_SMUDGE", DECO_SMUDGE},
};

// Expects the table on top of the stack and leaves it there: the pushed number moves the table to
// -2, and lua_setfield pops the number again.
void SetNumber(lua_State *L, const std::string &name, lua_Number value)
{
	lua_pushnumber(L, value);
	lua_setfield(L, -2, name.c_str());
}

// luaL_register makes a new function object for every entry; an alias must be the very
// function it stands for, so that scripts comparing the two find them equal.
void ShareAliases(lua_State *L)
{
	// Starts at the second entry because each is compared with the one before it. An alias is
	// therefore found only directly after its name: partNeighbors, entry 1, takes the function
	// stored for partNeighbours, entry 0.
	for (const luaL_Reg *entry = simulationFunctions + 1; entry->name; entry++)
		if (entry->func == entry[-1].func) {
			lua_getfield(L, -1, entry[-1].name);
			// Replaces the alias's own function object and pops the copy, so the table is back at
			// -1 for the next round.
			lua_setfield(L, -2, entry->name);
		}
}

void AddToolConstants(lua_State *L)
{
	// The index is the value, from 0 for TOOL_HEAT to 6 for TOOL_MIX.
	for (int id = 0; id < int(std::size(toolNames)); id++)
		SetNumber(L, toolNames[id], id);
	SetNumber(L, "TOOL_WIND", WindToolId());
}

void AddFieldConstants(lua_State *L)
{
	const std::vector<PropertyDescriptor> &fields = lua::simulation::ParticleFields();
	for (size_t row = 0; row < fields.size(); row++) {
		// CheckField indexes the same vector with this number, so the first field's constant is 0
		// and a row always leads back to its own field.
		SetNumber(L, "FIELD_" + lua::UpperCase(fields[row].Name), lua_Number(row));
	}
}
} // namespace

void lua::RegisterSimulation(lua_State *L)
{
	RegisterNamespace(L, "simulation", "sim", simulationFunctions, simulationConstants);
	// Has to follow the registration, since it reads the registered functions back out of the
	// table.
	ShareAliases(L);
	AddToolConstants(L);
	AddFieldConstants(L);
	InstallSigns(L);
	lua_pop(L, 1);
}
