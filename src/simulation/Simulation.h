#pragma once

#include "common/Geometry.h"
#include "simulation/Helpers.h"
#include "simulation/Particle.h"
#include "simulation/Stickman.h"
#include "simulation/Tables.h"
#include "simulation/elements/Element.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AirField;
class Brush;
class GameSave;
class NewtonianGravity;
class Sign;
class SimTool;
class Snapshot;
class WorkerPool;
struct GraphicsContext;

// Fixed sizes of the side stores.
constexpr int CHANNELS = 101; // portal and wireless channels 0..100
constexpr int PORTAL_DIRECTIONS = 8;
constexpr int PORTAL_PLACES = 80; // particles a portal channel holds per direction
// stackCount of a pixel that the overcrowding check has collapsed.
constexpr int COLLAPSED_STACK = NPART;

// A pixel of a flood fill's stack.
struct CoordPoint
{
	std::uint16_t x, y;
};

// A row run that a scanline flood has filled, and how far its search of the rows beside
// it has come. The liquid and wire floods keep these on an explicit stack, so that a long
// winding body cannot exhaust the call stack, and visit runs in the recursive order.
struct FloodRun
{
	int x1, x2, y;
	int stage; // which neighbour row the search is in; each flood numbers its own
	int next;  // the next x of that row to look at
};

// The temperatures from `from` up to below `below`, in kelvin. Empty where from >= below.
struct SteadyTemperatures
{
	float from, below;
};

// The bits of two temperatures that the particle and its eight neighbours, all holding them, settle on
// again: one where all eight share, the other however many do. 0 keeps for both, since every sum of
// zeros is 0.
struct RestingTemperatures
{
	std::uint32_t amongEight = 0, whateverShares = 0;
};

// The whole state of one world and the operations that step and edit it. It is about
// 102 MB: make it on the heap, once, and never copy it. Fields are public to the
// core and to the element routines, which change the world through them and through
// the operations below.
class Simulation
{
public:
	std::unique_ptr<NewtonianGravity> newtonianGravity;
	std::unique_ptr<AirField> airField;
	// Helper threads that the frame start shares the air's passes out over, in bands of rows that read only what no
	// band writes, so the world comes out the same; borrowed from whoever also draws the world. None: the frame
	// does that work itself.
	WorkerPool *workers = nullptr;
	std::vector<Sign> signs; // at most MAXSIGNS
	std::array<Element, PT_NUM> elements;
	std::vector<std::unique_ptr<SimTool>> tools;
	std::vector<int> latentHeat; // by element id; kept, never read
	WallTypeInfo wallTypes[UI_WALLCOUNT];
	LifeTypeInfo lifeTypes[NGOL];
	int lifeLegacyIds[NGOL];
	LifeRuleRow lifeRules[NGOL + 1];
	MenuSectionInfo menuSections[SC_TOTAL];

	int frameCount;
	int replaceType;  // element that replace mode and specific delete act on, 0 any
	int replaceFlags; // REPLACE_MODE, SPECIFIC_DELETE
	// [moving type][occupant type]: 0 blocked, 1 swap, 2 occupy, 3 decided per case. It is
	// built from the element records, and after they change it is rebuilt at once
	// (BuildMoveTable) or marked out of date, to be rebuilt once before the step or a
	// creation next reads it: a script may change hundreds of records in a row. A reader
	// from outside the world calls CatchUpMoveTable first.
	std::int8_t canMove[PT_NUM][PT_NUM];
	bool moveTableOutOfDate = false;
	int debugStepSlot;    // slot up to which the debug stepper ran this frame, 0 none
	int lastActiveIndex;  // highest slot that may be live
	int freeHead;         // first free slot, -1 none; free slots chain through life
	int particleCount;    // live particles seen by the last map rebuild
	bool recountElements; // the next live rebuild recounts elementCount
	// photons is known to hold no entry, so the rebuild need not clear it: most worlds hold no energy particle.
	// Every write of an entry into photons clears this.
	bool photonsEmpty = false;
	int elementCount[PT_NUM];
	int wirelessShiftFrames;
	bool forceStackCheck;
	int empFlash;        // screen-flash intensity, decays each frame
	int empTriggerCount; // EMP particles triggered in this frame's loop
	bool etrdCountValid;
	int etrdLife0Count; // ETRD particles whose life is 0
	int lightningCooldownFrame;
	StickmanRecord player;
	StickmanRecord player2;
	StickmanRecord fighters[MAX_FIGHTERS]; // a FIGH particle's tmp is its record
	std::uint8_t fighterCount;
	bool gravityWallChanged;
	Particle portalBuffer[CHANNELS][PORTAL_DIRECTIONS][PORTAL_PLACES];
	int portalDirX[PORTAL_DIRECTIONS];
	int portalDirY[PORTAL_DIRECTIONS];
	int wirelessData[CHANNELS][2];
	int lifeStepCounter;
	int lifeStepInterval; // frames between Life generations, at least 1
	// The variant of the LIFE cell that Life's first pass found on each pixel this generation. Only
	// the second pass reads it, and only where the first found a cell; elsewhere it is left as it was.
	std::uint8_t lifeState[YRES][XRES];
	std::uint8_t lifeSource[YRES][XRES]; // the variant a cell passes on this generation, 0 none
	// The air field's current grids, [y][x] over cells: velocity in pixels per frame,
	// pressure, ambient temperature in kelvin.
	float (*velocityX)[XCELLS];
	float (*velocityY)[XCELLS];
	float (*pressure)[XCELLS];
	float (*ambientHeat)[XCELLS];
	// The gravity solver's current grids, re-pointed at every exchange.
	float (*gravityX)[XCELLS];
	float (*gravityY)[XCELLS];
	float (*gravityMagnitude)[XCELLS];
	float (*gravityMass)[XCELLS];
	std::uint8_t wallMap[YCELLS][XCELLS];
	std::uint8_t electricMap[YCELLS][XCELLS]; // charge 0..WIRE_CHARGE
	float fanVelocityX[YCELLS][XCELLS];
	float fanVelocityY[YCELLS][XCELLS];
	Particle parts[NPART];
	ParticleMap pmap;    // every particle but energy ones
	ParticleMap photons; // particles of TYPE_ENERGY elements
	int stackCount[YRES][XRES];
	int edgeMode;    // EDGE_VOID, EDGE_SOLID, EDGE_LOOP
	int gravityMode; // GRAVITY_VERTICAL, GRAVITY_OFF, GRAVITY_RADIAL
	int legacyHeat;  // nonzero: no heat simulation, the legacy reactions instead
	int ambientHeatEnabled;
	int waterEqualisation;
	int paused;
	int framerender; // frames still to run while paused
	int tintNewParticles;
	int tintOffset;
	int tintPhase; // degrees 0..359

	// Set at load time by pipes; the next frame start turns pending triggers into acting ones.
	bool ppipTriggerPending;
	// Script hooks: per element, when the script's update routine runs (SCRIPT_UPDATE_*),
	// and the routine itself. The script host fills them for the game's own world only.
	int scriptUpdateModes[PT_NUM];
	ElementUpdateFn scriptElementUpdate;

	// Scratch of the operations below, kept here so that they allocate nothing per call
	// and so that two worlds on two threads never share it.
	std::vector<CoordPoint> coordStack;
	std::vector<std::uint8_t> floodVisited;
	std::vector<FloodRun> liquidStack, wireStack, wallFloodStack;
	// Blocks of the LOVE and LOLZ shapes found this frame, [x / 9][y / 9].
	std::uint8_t loveShape[XRES / 9 + 1][YRES / 9 + 1];
	std::uint8_t lolzShape[XRES / 9 + 1][YRES / 9 + 1];

	// ---- Lifecycle: Simulation.cpp ----
	Simulation();
	~Simulation();
	Simulation(const Simulation &) = delete;
	Simulation &operator=(const Simulation &) = delete;
	// The particle loop reaches the records and maps all over, so the world lives in large pages.
	static void *operator new(std::size_t bytes);
	static void operator delete(void *world, std::size_t bytes) noexcept;
	// Empties the world; keeps the modes, the element, move and tool tables.
	void Clear();

	// ---- Particles come, go and change: Creation.cpp ----
	// p: PLACE_PLAIN, PLACE_BRUSH, PLACE_FORCED, or a live slot to replace in place.
	// Returns the new (or sparked) slot, or -1.
	int CreateParticle(int p, int x, int y, int t, int v = -1);
	void KillParticle(int i);
	void ChangeParticleType(int i, int x, int y, int t);
	// The head of the free chain, taken off it; -1 when the chain is empty or broken.
	int TakeFreeSlot()
	{
		const int i = freeHead;
		if (i < 0)
			return -1;
		// A routine that writes the life of a particle it has just lost links the chain to
		// anything. Such a link ends the chain until the next frame start rebuilds it.
		if (i >= NPART || parts[i].type) {
			freeHead = -1;
			return -1;
		}
		freeHead = parts[i].life;
		return i;
	}
	// A LIFE cell of variant v born on the empty pixel (x, y) of the world, as CreateParticle
	// places one plainly.
	void BearLifeCell(int x, int y, int v);

	// ---- Undo: Snapshot.cpp ----
	std::unique_ptr<Snapshot> CreateSnapshot() const;
	void RestoreSnapshot(const Snapshot &snapshot);

	// ---- Saves: bodies in save/ ----
	// 0 loaded, 1 not loaded.
	int LoadSaveAt(int x, int y, GameSave *save, bool withAir);
	int LoadSave(GameSave *save, bool withAir);
	std::unique_ptr<GameSave> SaveArea(int x1, int y1, int x2, int y2, bool withAir);
	std::unique_ptr<GameSave> SaveAll(bool withAir);
	// The world's modes into a save, all but the pause.
	void ExportModes(GameSave &save) const;

	// ---- The frame: Step.cpp (heat in Heat.h, transitions in Transitions.cpp,
	//      legacy reactions in LegacyReactions.cpp, Life in Life.cpp) ----
	void BeginFrame();
	// Updates slots start..end while they are also within lastActiveIndex.
	void StepParticles(int start, int end);
	void EndFrame();
	void RebuildParticleMaps(bool ageParticles);
	void ResolveOvercrowding();
	void StepLife();

	// ---- Movement and collisions: Movement.cpp ----
	void BuildMoveTable();
	void MarkMoveTableOutOfDate() { moveTableOutOfDate = true; }
	void CatchUpMoveTable()
	{
		if (moveTableOutOfDate)
			BuildMoveTable();
	}
	// Verdict for type pt entering pixel (x, y): 0 blocked, 1 swap, 2 occupy. The pixel's
	// entry, with its actual type, goes to *entry when asked for.
	int EvaluateMove(int pt, int x, int y, MapEntry *entry = nullptr);
	int WallBlocks(int x, int y, int type);
	int AttemptMove(int i, int x, int y, int nx, int ny);
	// 1 moved (or stayed on its pixel), 0 blocked, -1 removed on leaving the world.
	int MoveParticle(int i, int x, int y, float nxf, float nyf);
	void EmitGainPhoton(int i);
	void EmitCherenkovPhoton(int i);
	// The loop's movement phase for particle i of loop type t at pixel (x, y), with the
	// gravity (gx, gy) it felt this frame. Inline, in MovePhase.h: include it to call this.
	void MovePhase(int i, int t, int x, int y, float gx, float gy, int nt);

	// ---- Liquids: Liquids.cpp ----
	// 0 when particle i jumped to a lower free pixel of its liquid body.
	int LevelLiquid(int x, int y, int i, int startY, int mark);

	// ---- Wires and support queries: Support.cpp ----
	void ElectrifyWalls(int cx, int cy);
	void GravityAt(int x, int y, float particleGravity, float newtonianFactor, float &gx, float &gy) const;
	void KillParticleAt(int x, int y);
	int FindElementByName(const std::string &name) const;
	int TypeAtMidpoint(int i, int j, int t) const;

	// ---- Surface normals and wavelength bins: Normals.cpp ----
	static int DirectionMask(float a, float b);
	// pt with GLASS_SURFACE set asks for the surface of glass.
	bool IsBlocking(int pt, int x, int y);
	bool IsBoundary(int pt, int x, int y);
	bool NextBoundaryStep(int pt, int &x, int &y, int mask, int &last);
	bool FindSurfaceNormal(int pt, int x, int y, float dx, float dy, float &nx, float &ny);
	bool FindSurfaceNormalNear(int pt, float xf, float yf, float dx, float dy, float &nx, float &ny);
	int PickWavelengthBin(int &ctype);

	// ---- Painting particles: Painting.cpp ----
	// c packs the element (low byte) and its value (c >> 8); flags -1 means replaceFlags.
	int CreateParticleWithFlags(int x, int y, int c, int flags);
	int PaintParticlePoint(int x, int y, int c, int flags);
	int PaintParticles(int x, int y, int c, Brush *brush, int flags);
	int PaintParticleLine(int x1, int y1, int x2, int y2, int c, Brush *brush, int flags);
	void PaintParticleBox(int x1, int y1, int x2, int y2, int c, int flags);
	int PaintParticlesRect(int x, int y, int rx, int ry, int c, int flags);
	void DrawThinLine(int x1, int y1, int x2, int y2, int c);

	// ---- Flood fills: FloodFill.cpp ----
	// cm: the type to fill over, -1 decided from the start pixel.
	int FloodFillParticles(int x, int y, int c, int cm, int flags);
	int FloodProperty(int x, int y, std::size_t fieldOffset, PropertyValue value, PropertyType kind);
	int FloodSparkConductor(int x, int y, int c, int cm);

	// ---- Walls and clearing: Walls.cpp ----
	int PaintWallCell(int x, int y, int wall);
	int PaintWalls(int x, int y, int rx, int ry, int wall, Brush *brush);
	int PaintWallLine(int x1, int y1, int x2, int y2, int rx, int ry, int wall, Brush *brush);
	void PaintWallBox(int x1, int y1, int x2, int y2, int wall);
	// over: the wall to fill over, -1 decided from the start cell.
	int FloodFillWalls(int x, int y, int wall, int over);
	void ClearRect(int x, int y, int w, int h);

	// ---- Decoration: Decoration.cpp ----
	void DecoratePixel(int x, int y, int r, int g, int b, int a, int mode);
	void DecorateBrush(int x, int y, int r, int g, int b, int a, int mode, Brush *brush);
	void DecorateLine(int x1, int y1, int x2, int y2, int r, int g, int b, int a, int mode, Brush *brush);
	void DecorateBox(int x1, int y1, int x2, int y2, int r, int g, int b, int a, int mode);
	void DecorateFill(const GraphicsContext &renderer, int x, int y, int r, int g, int b, int a, int refR, int refG,
	                  int refB);

	// ---- Simulation tools: simtools/ ----
	int ApplyToolBrush(int x, int y, int tool, Brush *brush, float strength);
	int ApplyToolLine(int x1, int y1, int x2, int y2, int tool, float strength, Brush *brush);
	void ApplyToolBox(int x1, int y1, int x2, int y2, int tool, float strength);

	// ---- Edge mode and orbit bytes: Cursor.cpp ----
	void ApplyEdgeMode(int mode);
	static void UnpackOrbitBytes(int a, int b, int outA[4], int outB[4]);
	static void PackOrbitBytes(int &a, int &b, const int inA[4], const int inB[4]);

private:
	// The frame start, in its order, and the map rebuild: Step.cpp.
	void AdvanceFields();
	void AdvanceTint();
	void EnterInMaps(int i, const Particle &part);
	template<bool CountsStacks> void EnterSlots(bool ageParticles);
	void RefreshWallMaps();
	void GrowShapes();
	void GrowShape(int type, std::uint8_t (*shape)[YRES / 9 + 1], bool (*inPicture)(int dx, int dy));
	void LatchWireWorld();
	void ActivatePipeTriggers();
	void ShiftWireless();
	void RespawnStickmen();
	// The same rebuild over every slot, without ageing, for a restored snapshot: Snapshot.cpp.
	void RebuildAllMaps();

	// One particle's frame: Step.cpp.
	void UpdateParticle(int i);
	bool RunRulesAfterHeat(int i, int &t, int &x, int &y, int cell, int surroundSpace, int nt, bool &transitioned);
	void FindTypeShortcuts();
	void ForgetTypeShortcuts();
	// By type: nothing between heat and movement applies to its particles, no rule of their own, none of sparks,
	// pressure or explosions, and no script routine. Found at the start of each run of the particle loop and forgotten
	// for the rest of it as soon as a script routine runs: a script may change any element and the world's modes.
	std::array<bool, PT_NUM> straightToMovement{};
	// By type, found and forgotten with it: its particles move as falling matter (powders, liquids and gases that
	// are neither energy nor stickmen). Where it is forgotten, the movement phase asks the element again.
	std::array<bool, PT_NUM> fallsAsMatter{};
	// By type, found and forgotten with them: one bit for each rare rule of the loop that its element, in the world's
	// gravity mode and heat as they were when found, is known not to have (the bits are named in Step.cpp), so that
	// ordinary particles pass several tests with one look. Forgotten, no bit is set and every test asks again.
	std::array<std::uint16_t, PT_NUM> absentRules{};
	// By type, found and forgotten with them: the temperatures at which heat leaves its particles' state as it is,
	// so that it need not ask their thresholds in full (Heat.h). Forgotten, the range is empty.
	std::array<SteadyTemperatures, PT_NUM> steadyTemperatures{};
	// By type, found and forgotten with them: for liquids whose boiling point the pressure raises, the same range
	// with its upper end compared with the temperature the pressure moves (Heat.h). Forgotten, or for any other
	// element, the range is empty.
	std::array<SteadyTemperatures, PT_NUM> steadyUnderPressure;
	// By type, found and forgotten with them: what heat's conduction draw needs of the element, its conductivity and
	// whether its particles rise first as a liquid, or that it asks for more (Heat.h). Forgotten, every element asks
	// for more, as it does in a world just made.
	std::array<std::uint16_t, PT_NUM> plainConduction;
	// The bits of the last temperatures a block of nine came to rest at and keeps, which heat's exchange
	// remembers so that a block at rest there, or a particle beside a gap whose neighbours all hold the one that
	// keeps however many share, need not be summed again (Heat.h). A fact of arithmetic, not of the world: it
	// holds for any world and is never cleared.
	RestingTemperatures restingTemperatures;
	// cell: the air cell of (x, y), as CellIndex gives it (Step.cpp).
	bool ApplyWalls(int i, int t, const Element &element, int x, int y, int cell);
	void CoupleAir(int i, int t, const Element &element, int cell, unsigned absent);
	void Accelerate(int i, int t, const Element &element, int x, int y, int cell, unsigned absent, float &gx,
	                float &gy);
	bool ConductSpark(int i, int t, const Element &element, int x, int y, unsigned absent, bool &retyped);
	bool ExplodeUnderPressure(int i, const Element &element, int x, int y, int cell, unsigned absent, bool &retyped);
	bool RunElementRoutine(int i, int t, const Element &element, int &x, int &y, int surroundSpace, int nt);
	bool RunUpdateRoutines(int i, int t, int &x, int &y, int surroundSpace, int nt);
	bool SurvivesHook(int i, int t, int result);
	bool Reread(int i, int &x, int &y);

	// Heat (inline, Heat.h) and changes of state (Transitions.cpp). They return the
	// particle's type afterwards, 0 when it was removed.
	int UpdateHeat(int i, int t, int x, int y, int cell, const std::array<MapEntry, 8> &neighbours, int nt,
	               bool &transitioned);
	int ApplyTemperatureTransition(int i, int t, int x, int y, float c, float ch, bool melts, bool freezes,
	                               bool &transitioned);
	int CrossThreshold(int i, int t, int x, int y, float c, float ch, bool melts, bool &transitioned);
	int MeltingTarget(int i, int t, float c, float ch, int x, int y, int &carried);
	int SolidifyingTarget(int i, int t, float c, float ch, int x, int y);
	float CeramicMeltingPoint(int x, int y) const;
	int ChangeByTemperature(int i, int t, int n, int x, int y, int carried, bool &transitioned);
	void GlowLava(Particle &part);
	int PressureTarget(int i, int t, int cell) const;
	int ChangeByPressure(int i, int n, int x, int y, bool &transitioned);

	// The slot a loaded particle landing on pixel (x, y) goes into: that of the particle
	// there, which it replaces, else a free one; -1 when none is left. save/SimulationBridge.cpp.
	int SlotForLoadedParticle(int x, int y);

	// Creation.cpp, and inline in Creation.h.
	int Spark(int p, int x, int y);
	bool PlacePlainly(int t, int x, int y);
	bool PlaceByBrushRules(int t, int x, int y, int v);
	void DrawIntoCtype(int t, int x, int y, int v);
	void SetStartingValues(int i, int t, int x, int y, int v);
	int CreatePlainly(int t, int x, int y, int v);
	int FillSlot(int i, int t, int x, int y, int v);
	void AimLightning(Particle &part, int x, int y, int v);
	int CreateStickman(int i, int t, int x, int y);
	int CreateFighter(int i);
	int ClaimFighter(int i);
	bool FighterRecordFree() const;
	void TintDecoration(Particle &part, const Element &element);
	void ReleaseSideRecords(int i);
	void RemoveParticle(int i);

	// Editing: Painting.cpp, FloodFill.cpp, Walls.cpp, Decoration.cpp, simtools/.
	bool HoldsReplaceType(int x, int y) const;
	std::uint8_t *ClearedVisitMap();
	bool WallLetsIn(int t, int x, int y) const;
	void RemoveSignsWithin(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);
	bool StreamlineNear(int cx, int cy) const;
	void ApplyWallToCell(int cx, int cy, int wall);
	void FloodWallRuns(int x, int y, int wall, int covered);
	Particle *DecoratedParticleAt(int x, int y);
	void SmudgeDecoration(int x, int y, Particle &part);
	bool IsToolId(int tool) const;
	bool ApplyToolAt(int tool, int x, int y, float strength);

	// Life.cpp.
	// The pixels that held a particle when Life's first pass came to them, a bit each: the
	// second pass of the same generation takes them up again.
	std::uint64_t lifeHeld[YRES][XRES / 64];
	std::uint32_t SettleLifeCell(int x, int y);
	void CountLifeSources(int y, std::uint8_t (&counts)[XRES]) const;
	int LifeBirthVariant(int x, int y, int n) const;
	void ApplyLifeRules(int x, int y, int n, std::uint8_t bornWith, int soleVariant);
};

// Placement rules of CreateParticle besides a slot to replace.
constexpr int PLACE_PLAIN = -1;  // only on an empty pixel
constexpr int PLACE_BRUSH = -2;  // painting: an occupied pixel may take t as its ctype
constexpr int PLACE_FORCED = -3; // a new slot, even on an occupied pixel

// replaceFlags bits.
constexpr int REPLACE_MODE = 1;
constexpr int SPECIFIC_DELETE = 2;

// Edge modes.
constexpr int EDGE_VOID = 0;
constexpr int EDGE_SOLID = 1;
constexpr int EDGE_LOOP = 2;

// Gravity modes.
constexpr int GRAVITY_VERTICAL = 0;
constexpr int GRAVITY_OFF = 1;
constexpr int GRAVITY_RADIAL = 2;

// When a script's update routine runs for an element.
constexpr int SCRIPT_UPDATE_NONE = 0;
constexpr int SCRIPT_UPDATE_AFTER = 1;
constexpr int SCRIPT_UPDATE_REPLACE = 2;
constexpr int SCRIPT_UPDATE_BEFORE = 3;

// Set in the type given to the surface queries: they then look for the surface of glass
// that light is crossing, not for what blocks the type.
constexpr int GLASS_SURFACE = INT_MIN;

// Every updated particle lies on pixels 4..1595 x 4..895, so rules may read neighbours
// up to three pixels away without bounds tests.
constexpr int UPDATE_MARGIN = 4;
