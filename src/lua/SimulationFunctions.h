#pragma once

#include "simulation/Properties.h"

#include <lua.hpp>
#include <vector>

class Brush;

// The functions of the simulation namespace, one file a subject; SimulationNamespace.cpp
// registers them in the order scripts have always listed them.
namespace lua::simulation
{
// Particles and queries: SimulationParticles.cpp.
int PartNeighbours(lua_State *L);
int PartChangeType(lua_State *L);
int PartCreate(lua_State *L);
int PartProperty(lua_State *L);
int PartPosition(lua_State *L);
int PartID(lua_State *L);
int PartKill(lua_State *L);
int ElementCount(lua_State *L);
int CanMove(lua_State *L);
int Parts(lua_State *L);
int Pmap(lua_State *L);
int Photons(lua_State *L);
int NeighbourIterator(lua_State *L);
// The particle fields scripts name, by row: the FIELD_ constants are the row numbers.
const std::vector<PropertyDescriptor> &ParticleFields();

// Drawing particles, walls and decoration, and the brush iterator: SimulationDrawing.cpp.
int CreateParts(lua_State *L);
int CreateLine(lua_State *L);
int CreateBox(lua_State *L);
int FloodParts(lua_State *L);
int CreateWalls(lua_State *L);
int CreateWallLine(lua_State *L);
int CreateWallBox(lua_State *L);
int FloodWalls(lua_State *L);
int DecoBrush(lua_State *L);
int DecoLine(lua_State *L);
int DecoBox(lua_State *L);
int DecoColour(lua_State *L);
int BrushPoints(lua_State *L);

// The simulation tools: SimulationTools.cpp.
int ToolBrush(lua_State *L);
int ToolLine(lua_State *L);
int ToolBox(lua_State *L);
// The value scripts pass for the game screen's wind tool: one past the simulation tools.
int WindToolId();

// Air and gravity grids, clearing and resetting: SimulationFields.cpp.
int Pressure(lua_State *L);
int AmbientHeat(lua_State *L);
int VelocityX(lua_State *L);
int VelocityY(lua_State *L);
int GravMap(lua_State *L);
int ClearSim(lua_State *L);
int ClearRect(lua_State *L);
int ResetTemp(lua_State *L);
int ResetPressure(lua_State *L);

// The world's switches: SimulationModes.cpp.
int PrettyPowders(lua_State *L);
int GravityGrid(lua_State *L);
int EdgeMode(lua_State *L);
int GravityMode(lua_State *L);
int AirMode(lua_State *L);
int WaterEqualisation(lua_State *L);
int AmbientAirTemp(lua_State *L);
int FrameRender(lua_State *L);
int GSpeed(lua_State *L);

// Stamps and saves: SimulationStamps.cpp.
int SaveStamp(lua_State *L);
int LoadStamp(lua_State *L);
int DeleteStamp(lua_State *L);
int LoadSave(lua_State *L);
int ReloadSave(lua_State *L);
int GetSaveID(lua_State *L);
int AdjustCoords(lua_State *L);

// With the namespace table on top: its `signs` table. SimulationSigns.cpp.
void InstallSigns(lua_State *L);

// A brush of the game's list by the script's id, with a radius of the script's for as
// long as this lives; the brush gets its own radius back afterwards. The brush is the
// game's own, so the screen sees the change meanwhile. A bad id raises "Invalid brush id".
class BorrowedBrush
{
public:
	BorrowedBrush(lua_State *L, int id, int rx, int ry);
	~BorrowedBrush();
	BorrowedBrush(const BorrowedBrush &) = delete;
	BorrowedBrush &operator=(const BorrowedBrush &) = delete;

	Brush *get() const { return brush; }

private:
	Brush *brush;
	int savedX, savedY;
};
} // namespace lua::simulation
