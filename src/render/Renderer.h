#pragma once

#include "common/BackgroundTask.h"
#include "common/Geometry.h"
#include "common/HugePages.h"
#include "graphics/Pixel.h"
#include "render/RenderModes.h"
#include "simulation/GraphicsContext.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Canvas;
class WorkerPool;
class PixelImage;
class Simulation;
struct Particle;
struct StickmanRecord;

// A named set of modes that the render options screen and the scripts apply at once.
struct RenderPreset
{
	std::string name;
	std::vector<unsigned int> renderModes;
	std::vector<unsigned int> displayModes;
	unsigned int colourMode;
};

class Renderer;

// A script's graphics routine for one element: the element routine's contract, plus the
// particle's slot.
using ScriptGraphicsFn = int (*)(Renderer &renderer, const Particle &cpart, int nx, int ny, int &pixelMode, int &cola,
                                 int &colr, int &colg, int &colb, int &firea, int &firer, int &fireg, int &fireb,
                                 int index);

// Draws one world into one canvas in the current render, display and colour modes. The
// game owns one on the window's surface; the thumbnail renderer owns another on a
// surface of its own. The raster primitives it inherits draw into `target`, which is the
// canvas's pixels except while a warped frame is drawn.
class Renderer : public GraphicsContext
{
public:
	static constexpr int PresetCount = 11;
	// The fire glow spreads a cell's colour over this square of pixels around it.
	static constexpr int FireGlowSide = 12;

	Renderer(Canvas *canvas, Simulation *sim);
	Renderer(const Renderer &) = delete;
	Renderer &operator=(const Renderer &) = delete;
	~Renderer();

	Canvas *canvas;

	std::vector<unsigned int> renderModes;
	unsigned int renderMode = 0; // OR of renderModes
	std::vector<unsigned int> displayModes;
	unsigned int displayMode = 0; // OR of displayModes
	std::array<RenderPreset, PresetCount> presets;

	// Fire-glow colour per cell, fed by burning particles and powered walls, spread over
	// the picture and faded by the fire pass.
	std::uint8_t fireRed[YCELLS][XCELLS];
	std::uint8_t fireGreen[YCELLS][XCELLS];
	std::uint8_t fireBlue[YCELLS][XCELLS];
	// How strongly a fire cell lights each pixel of the square around it: [row][column],
	// the cell at rows and columns 4..7.
	int fireAlpha[FireGlowSide][FireGlowSide];

	bool showGravityZones = false;
	bool gravityField = false;
	// Portal link lines are drawn only in debug mode.
	bool debugMode = false;
	// The colour under the cursor, as last sampled.
	Pixel sampledColour = 0xFFFFFFFF;
	// The cursor, in world pixels.
	int cursorX = 0;
	int cursorY = 0;
	// The magnifier: a square of zoomScopeSize world pixels at zoomScopePosition, drawn
	// zoomFactor times as large at zoomWindowPosition.
	struct Position
	{
		int X = 0;
		int Y = 0;
	};
	Position zoomWindowPosition;
	Position zoomScopePosition;
	int zoomScopeSize = 32;
	bool zoomEnabled = false;
	int zoomFactor = 8;
	// Grid pitch in cells, 0 for no grid. Scripts may set any value.
	int gridSize = 0;
	// The picture kept for the persistent display, WINDOWW × YRES, faded a step a frame.
	std::unique_ptr<Pixel[]> persistenceBuffer;
	// A warped frame is drawn here, WINDOWW × WINDOWH, then bent onto the canvas.
	std::unique_ptr<Pixel[]> warpBuffer;

	// How the last particle pass ran: shared out among the workers, or in turn on the
	// renderer's own thread.
	bool particlesShared = false;
	// Whether the last started frame left its end to be drawn beside the next step, or
	// finished it at once: a pass drawn in turn leaves little to draw, and some ends read
	// the live world.
	bool endBesideStep = false;

	// Script graphics: per element, whether a script routine replaces the element's own,
	// and the routine. Only the game's own renderer ever gets them; thumbnails and
	// previews run on other threads and draw the elements' own graphics.
	bool scriptGraphics[PT_NUM] = {};
	ScriptGraphicsFn scriptElementGraphics = nullptr;

	// ---- Modes: Renderer.cpp ----
	void CompileRenderMode();
	void CompileDisplayMode();
	void SetRenderModes(const std::vector<unsigned int> &modes);
	void SetDisplayModes(const std::vector<unsigned int> &modes);
	void AddRenderMode(unsigned int mode);
	// Adding any display mode removes the air displays listed before it.
	void AddDisplayMode(unsigned int mode);
	void RemoveRenderMode(unsigned int mode);
	void RemoveDisplayMode(unsigned int mode);
	std::vector<unsigned int> GetRenderModes() const { return renderModes; }
	std::vector<unsigned int> GetDisplayModes() const { return displayModes; }
	void SetColourMode(unsigned int mode) { colourMode = mode; }
	unsigned int GetColourMode() const { return colourMode; }
	// Forgets the fire glow and the persistent trail.
	void ClearAccumulation();
	// Rebuilds the fire glow's kernel; negative intensities count as 0.
	void SetFireIntensity(float intensity);

	// ---- The target: Renderer.cpp ----
	// Clears the canvas, whatever the target is.
	void ClearTarget();
	void SampleColourAt(int x, int y);
	// 0 outside the window.
	Pixel GetPixel(int x, int y) const;
	// The world area of the target.
	std::unique_ptr<PixelImage> CaptureFrame() const;

	// ---- The frame: Frame.cpp ----
	// Draws the world's picture into the target, whole, before it returns.
	void RenderFrame();
	// The game's own frames, drawn beside the next step. StartFrame draws into the
	// renderer's own picture what reads the live world or must run on this thread (the
	// walls, the gather of the particles, graphics routines, random draws) and leaves the
	// rest to a thread of its own, from copies of what it still reads; TakeFrame waits for
	// that picture and puts it onto the target. So the game shows each world's picture one
	// frame after its step, the same pixels as RenderFrame draws onto a black target.
	// TakeFrame covers the whole target, whatever it held; before the first StartFrame it
	// leaves the target as it is. A StartFrame with no picture waiting to be taken shows
	// its own at once.
	void StartFrame();
	void TakeFrame();
	// Whether a TakeFrame and the StartFrame after it set every pixel of the canvas: they
	// do while the target is the canvas's own pixels.
	bool CoversCanvas() const;
	// The game's own frames may leave their start unfinished while the interface is drawn:
	// the particles' gather runs on the workers meanwhile, and this finishes the start on
	// the game's thread, in the order of its random draws. It must come before anything
	// changes the world or draws a random number; the renderer's other frame calls finish
	// a pending start first themselves.
	void FinishFrameStart();
	// Forgets the picture started and not yet taken: the game, covered by another window,
	// may come back to another world.
	void DropStartedFrame();
	// Returns once no started picture is being drawn. Whatever changes what the rest of a
	// frame reads (the fire glow, the trail) waits here first; a failure of the drawing's
	// thread is thrown here.
	void WaitForFrame();
	void CompleteFrame();
	void DrawAirDisplay();
	void DrawGravityField();
	void DrawZoomWindow();

	// ---- Particles: Particles.cpp, ParticleModes.cpp, Stickmen.cpp ----
	void RenderParticles();

	// ---- Fire, persistence, lensing: Effects.cpp ----
	// The fire glow of the current modes, drawn into the target.
	void RenderFire();
	// Adds the source (WINDOWW × WINDOWH) onto the target, displaced by gravity.
	void ApplyGravityLensing(const Pixel *source);
	void ApplyWarp();

	// ---- Walls: Walls.cpp, WallIcons.cpp ----
	void DrawWalls();
	// Blends into the eight neighbours of (x, y), not the pixel itself.
	void DrawWallGlow(int x, int y, int red, int green, int blue);
	void DrawGreyWallGlow(int x, int y) { DrawWallGlow(x, y, 128, 128, 128); }
	void DrawDarkWallGlow(int x, int y) { DrawWallGlow(x, y, 36, 36, 36); }
	void DrawStreamlineMarker(int x, int y);
	// The wall tool's icon; null for an id outside the wall table.
	static std::unique_ptr<PixelImage> MakeWallIcon(int wallId, int width, int height);

	// How one particle is drawn this frame, as the particle pass works it out, and the
	// random draws its drawing takes.
	struct Appearance;
	struct Chances;

private:
	// The end of a frame, after the particles' records are made, and what it draws from:
	// Frame.cpp. It reads no more of the world or of the renderer's settings than this.
	struct FrameTail;
	struct SignLabel;
	std::unique_ptr<FrameTail> tail;
	// How a frame's start is drawn: for the game, whose bands run beside its next step (a
	// world of flat pixels is then shared sooner, since its bands cost the game's thread
	// nothing), and whether the gather may be left running beside the interface.
	struct FrameStartWay
	{
		bool besideStep = false;
		bool gatherBesideInterface = false;
	};
	void DrawFrameHead(FrameStartWay way);
	FrameTail TailOfNow() const;
	void KeepTail(Pixel *destination, bool warped);
	std::vector<SignLabel> SignLabels() const;
	void DrawFrameTail();
	void DrawGravityZones(Raster &out, const FrameTail &frame) const;
	void DrawEmpFlash(Raster &out, const FrameTail &frame) const;
	void DrawSigns(Raster &out, const FrameTail &frame) const;
	// The game's picture, while StartFrame's is drawn and until TakeFrame puts it out;
	// whether it is all black, as the next one must start.
	HugePages::Array<Pixel> picture;
	bool pictureStarted = false;
	bool pictureBlack = false;
	// The next picture's pixels: the canvas's pixels that TakeFrame traded away, blackened
	// beside the step after the end of the frame, so that the game's thread does not clear
	// them; whether that is done.
	HugePages::Array<Pixel> sparePicture;
	bool spareBlack = false;
	// The last TakeFrame put a started picture out, so the next one may be drawn beside the step.
	bool pictureTaken = false;
	void BlackenPicture();
	void BlackenSparePicture();
	void StartFrameTail();
	void CopyPictureOntoTarget();
	// The gather is running beside the interface, and FinishFrameStart is due.
	bool gatherPending = false;
	void HelpGather();
	// What reads the live world before the particles: the trail's copy-in, the air, the
	// gravity field and the walls; whether the frame is warped.
	bool DrawUnderParticles();

	// The fire glow: Effects.cpp. The glows of the lit rows that reach rows top..bottom-1,
	// drawn into those rows only; the glow of one cell into a band's raster.
	void DrawFire(const FrameTail &frame);
	void DrawFireGlows(const FrameTail &frame, const bool *rowLit, int top, int bottom) const;
	void DrawFireGlow(const FrameTail &frame, Raster &band, int cx, int cy) const;
	// The frame's persistence steps: Effects.cpp.
	void CopyInPersistence();
	void StorePersistence(const Pixel *from);
	// Calls rows(first, end) for bands of the world's rows that together cover them all,
	// on the workers at once.
	template<class Rows> void ForEachWorldBand(Rows &&rows);

	// The particle pass, step by step: Particles.cpp. Drawing goes into `out`, the
	// renderer itself or a band of its rows; the random draws of a particle's drawing
	// are taken beforehand, in the pass's order.
	void FindPlainElements();
	void DrawGrid();
	template<class Plain, class Full> void ForEachDrawnParticle(int first, int end, Plain &&plain, Full &&full) const;
	// Whether the particle is drawn this frame, and at which pixel.
	bool DrawnAt(const Particle &part, int &nx, int &ny) const;
	bool IsDrawn(int t, int nx, int ny) const;
	bool IsPlain(const Particle &part, int t) const;
	// Whether the particle looks as its element's cached answer makes it, with neither a
	// decoration shown nor a hot glow.
	bool LooksAsCached(const Particle &part, int t) const;
	// False when the routine's answer may be cached for the element but is not yet.
	bool WorkOutAppearance(int i, const Particle &part, int t, int nx, int ny, bool mayCache, Appearance &look);
	void StartingAppearance(const Particle &part, int t, Appearance &look) const;
	// Whether the routine said its answer holds for the whole element, which the cache
	// does not hold yet.
	bool AskGraphics(int i, const Particle &part, int t, int nx, int ny, Appearance &look);
	void CacheAnswer(int t, const Appearance &look);
	void ApplyHotGlow(const Particle &part, int t, Appearance &look) const;
	void ApplyFallbacks(bool addsFire, Appearance &look) const;
	void ApplyColourMode(const Particle &part, int t, Appearance &look) const;
	void ApplyDecoration(Appearance &look) const;
	void ApplyHighlight(int t, Appearance &look) const;
	void ApplyHeatGradient(const Particle &part, Appearance &look) const;
	void DropIdleDebugLines(Appearance &look) const;
	Chances DrawChances(const Particle &part, int t, const Appearance &look) const;
	// False when the particle's drawing ended early (a stickman mode without its figure).
	bool DrawParticle(Raster &out, int i, const Particle &part, int t, int nx, int ny, Appearance &look,
	                  const Chances &chances) const;
	void AccumulateFire(int nx, int ny, const Appearance &look);
	// Counts the particles it draws and those it works out in full.
	void DrawParticlesInTurn();
	// The pass up to what may run beside the next step: the grid, and either the whole
	// pass in turn or the shared pass up to its bands.
	void StartParticles(FrameStartWay way);

	// The particle pass shared out among the workers: ParticleBands.cpp. False, with
	// nothing drawn, when this frame has to be drawn in turn.
	struct PassRun;
	struct SharedPass;
	std::unique_ptr<SharedPass> sharedPass;
	// How many particles the last pass drew, and how many of them it worked out in full.
	int lastDrawnParticles = 0;
	int lastWorkedParticles = 0;
	// The gather and the game thread's share, then the bands, drawn into the picture.
	// Started in three steps when the gather runs beside the interface: whether the pass
	// is shared, the gather on the workers, then the game thread's share, false when the
	// frame has to be drawn in turn after all.
	bool StartSharedPass(bool besideStep);
	bool PrepareSharedPass(bool besideStep);
	void GatherSharedPass();
	void FindSteadyElements();
	// Gathers the next run that no thread has taken yet; false when none is left.
	bool GatherNextRun();
	bool FinishGather();
	void FinishSharedPass(const Raster &picture);
	// Gathers the drawn particles of slots first..end-1, works out their appearances and
	// sorts them into bands, as far as that can be done off the game's thread.
	void GatherRun(PassRun &run, int first, int end);
	void GatherWorked(PassRun &run, int i, const Particle &part, int t, int nx, int ny);
	void TakeChancesInTurn();
	static void SortUnsorted(PassRun &run);
	void DrawBand(const Raster &picture, int band);

	// The pixel modes: ParticleModes.cpp.
	void DrawSoapLink(Raster &out, const Particle &part, int nx, int ny, const Appearance &look) const;
	void DrawBlob(Raster &out, int nx, int ny, const Appearance &look) const;
	void DrawGlow(Raster &out, int nx, int ny, const Appearance &look) const;
	void DrawBlur(Raster &out, int nx, int ny, const Appearance &look) const;
	void DrawSpark(Raster &out, const Particle &part, int nx, int ny, const Appearance &look, int chance) const;
	void DrawFlare(Raster &out, const Particle &part, int nx, int ny, const Appearance &look, float decay,
	               int chance) const;
	void DrawOrbitDots(Raster &out, const Particle &part, int nx, int ny, const Appearance &look,
	                   int excludedType) const;
	void DrawPortalLinks(Raster &out, int i, const Particle &part, int t, int nx, int ny) const;
	// How fast the crosses of sparks, flares and long flares fade along their arms.
	static constexpr float SparkDecay = 0.6666667f;
	static constexpr float FlareDecay = 0.8333333f;
	static constexpr float LongFlareDecay = 0.990099f;
	// How far above and below its pixel a particle's spark and flare crosses reach.
	static int CrossRowsReached(const Particle &part, const Appearance &look, const Chances &chances);
	// The additive cross of sparks and flares: arms from distance first while the alpha
	// lasts.
	void DrawFadingCross(Raster &out, int nx, int ny, int first, float alpha, float decay,
	                     const Appearance &look) const;

	// Stickmen: Stickmen.cpp. The figure a particle draws, or null.
	const StickmanRecord *FigureOf(const Particle &part, int t) const;
	// False when the particle has no figure.
	bool DrawStickman(Raster &out, const Particle &part, int t, int nx, int ny, Appearance &look) const;
	void DrawRocketBoot(Raster &out, int fx, int fy, bool thrusting) const;
	static void DrawOpaqueLine(Raster &out, int x1, int y1, int x2, int y2, int red, int green, int blue);

	// Walls: Walls.cpp.
	void DrawWallCell(int cx, int cy, int wall);
	void TraceStreamline(int cx, int cy);

	// Elements drawn this frame as a cached flat pixel of one colour, found at the start
	// of the particle pass, and the temperature above which one of their particles glows
	// and so leaves that path (infinite for elements that never glow).
	bool plainElement[PT_NUM] = {};
	Pixel plainColour[PT_NUM] = {};
	float hotGlowFrom[PT_NUM] = {};

	// Into the target without clipping, for positions known to lie in the window.
	void StorePixel(int x, int y, Pixel colour) { target[x + WINDOWW * y] = colour; }
	// The same into a band, whose clip rectangle may hold fewer rows than the window.
	static void StorePixel(Raster &out, int x, int y, Pixel colour);

	// Draws the ends of started frames; last, so that it is joined before anything it
	// reads is freed. Its thread starts with the first frame that hands it work, so a
	// thumbnail's renderer has none.
	BackgroundTask frameThread;
};

// The heat colour of a temperature: one of 1024 entries, one per 9 kelvin, violet-blue at
// 0 K through green, yellow and red to magenta-red from 9207 K on.
struct HeatColour
{
	std::uint8_t red, green, blue;
};
HeatColour HeatColourOf(float temperature);
