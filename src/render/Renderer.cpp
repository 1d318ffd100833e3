/*
 * Holds the renderer's settings and the buffers that last from frame to frame, and reads finished
 * pixels back. The mode lists are the source and the compiled words are derived from them, so each
 * method here that changes a list compiles it afterwards. Compiling also notices when fire or
 * persistence has been switched off and then clears what they had built up. That clearing waits
 * for the frame in progress, because drawing uses the same buffers.
 */
#include "render/Renderer.h"

#include "graphics/Canvas.h"
#include "graphics/PixelImage.h"
#include "render/FrameTail.h"
#include "render/ParticleBands.h"
#include "render/Rounding.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
std::array<RenderPreset, Renderer::PresetCount> BuiltInPresets()
{
	return {{
	    {"Alternative Velocity Display", {RENDER_EFFE, RENDER_BASC}, {DISPLAY_AIRC}, COLOUR_DEFAULT},
	    {"Velocity Display", {RENDER_EFFE, RENDER_BASC}, {DISPLAY_AIRV}, COLOUR_DEFAULT},
	    {"Pressure Display", {RENDER_EFFE, RENDER_BASC}, {DISPLAY_AIRP}, COLOUR_DEFAULT},
	    {"Persistent Display", {RENDER_EFFE, RENDER_BASC}, {DISPLAY_PERS}, COLOUR_DEFAULT},
	    {"Fire Display", {RENDER_FIRE, RENDER_SPARK, RENDER_EFFE, RENDER_BASC}, {}, COLOUR_DEFAULT},
	    {"Blob Display", {RENDER_FIRE, RENDER_SPARK, RENDER_EFFE, RENDER_BLOB}, {}, COLOUR_DEFAULT},
	    {"Heat Display", {RENDER_BASC}, {DISPLAY_AIRH}, COLOUR_HEAT},
	    {"Fancy Display",
	     {RENDER_FIRE, RENDER_SPARK, RENDER_GLOW, RENDER_BLUR, RENDER_EFFE, RENDER_BASC},
	     {DISPLAY_WARP},
	     COLOUR_DEFAULT},
	    {"Nothing Display", {RENDER_BASC}, {}, COLOUR_DEFAULT},
	    {"Heat Gradient Display", {RENDER_BASC}, {}, COLOUR_GRAD},
	    {"Life Gradient Display", {RENDER_BASC}, {}, COLOUR_LIFE},
	}};
}

void FillGradient(std::uint8_t *table, std::vector<Pixel> colours, std::vector<float> positions)
{
	// Colours and positions pair up by index, and only the number of colours is passed on, so the
	// two must be equally long.
	const std::vector<unsigned char> built = Canvas::BuildGradientTable(
	    colours.data(), positions.data(), int(colours.size()), GraphicsContext::GradientSize);
	std::copy(built.begin(), built.end(), table);
}

unsigned int Compiled(const std::vector<unsigned int> &modes)
{
	unsigned int word = 0;
	for (unsigned int mode : modes)
		word |= mode;
	return word;
}

void RemoveAll(std::vector<unsigned int> &modes, unsigned int mode)
{
	modes.erase(std::remove(modes.begin(), modes.end(), mode), modes.end());
}

bool Lists(const std::vector<unsigned int> &modes, unsigned int mode)
{
	return std::find(modes.begin(), modes.end(), mode) != modes.end();
}
} // namespace

Renderer::Renderer(Canvas *canvas, Simulation *sim) : canvas(canvas)
{
	this->sim = sim;
	// The target and the workers are borrowed from the canvas, which must outlive the renderer.
	target = canvas->Pixels();
	workers = &canvas->Workers();
	persistenceBuffer = std::make_unique<Pixel[]>(std::size_t(WINDOWW) * YRES);
	warpBuffer = std::make_unique<Pixel[]>(std::size_t(WINDOWW) * WINDOWH);
	// Must follow the allocation above, since it fills the persistence buffer; adding modes may
	// also end up here.
	ClearAccumulation();
	AddRenderMode(RENDER_BASC);
	AddRenderMode(RENDER_FIRE);
	AddRenderMode(RENDER_SPARK);
	presets = BuiltInPresets();
	FillGradient(flameGradient, {0xAF9F0F, 0xDFBF6F, 0x60300F, 0x000000}, {1.0f, 0.9f, 0.5f, 0.0f});
	FillGradient(plasmaGradient, {0xAFFFFF, 0xAFFFFF, 0x301060, 0x301040, 0x000000}, {1.0f, 0.9f, 0.5f, 0.25f, 0.0f});
	SetFireIntensity(1.0f);
}

// Defined here, where the types of ParticleBands.h are complete.
Renderer::~Renderer() = default;

void Renderer::CompileRenderMode()
{
	// The old word is kept because only the change from on to off clears the buffers.
	const unsigned int old = renderMode;
	renderMode = Compiled(renderModes);
	// No stale glow or trail may come back when fire is switched on again.
	if ((old & FIREMODE) && !(renderMode & FIREMODE))
		ClearAccumulation();
}

void Renderer::CompileDisplayMode()
{
	// Leaving the persistent display empties the fire grids along with the trail.
	const unsigned int old = displayMode;
	displayMode = Compiled(displayModes);
	if ((old & DISPLAY_PERS) && !(displayMode & DISPLAY_PERS))
		ClearAccumulation();
}

void Renderer::SetRenderModes(const std::vector<unsigned int> &modes)
{
	renderModes = modes;
	CompileRenderMode();
}

void Renderer::SetDisplayModes(const std::vector<unsigned int> &modes)
{
	displayModes = modes;
	CompileDisplayMode();
}

void Renderer::AddRenderMode(unsigned int mode)
{
	if (Lists(renderModes, mode))
		return;
	renderModes.push_back(mode);
	CompileRenderMode();
}

void Renderer::AddDisplayMode(unsigned int mode)
{
	if (Lists(displayModes, mode))
		return;
	// Whatever is being added, listed air displays go first: adding DISPLAY_WARP to DISPLAY_AIRP
	// and DISPLAY_PERS leaves DISPLAY_PERS and DISPLAY_WARP.
	std::erase_if(displayModes, [](unsigned int listed) { return listed & DISPLAY_AIR; });
	displayModes.push_back(mode);
	CompileDisplayMode();
}

void Renderer::RemoveRenderMode(unsigned int mode)
{
	// A bit goes out of the compiled word only if no other listed mode has it: without
	// RENDER_FIRE, PMODE_ADD stays on while RENDER_BASC is listed.
	RemoveAll(renderModes, mode);
	CompileRenderMode();
}

void Renderer::RemoveDisplayMode(unsigned int mode)
{
	RemoveAll(displayModes, mode);
	CompileDisplayMode();
}

void Renderer::ClearAccumulation()
{
	// A frame still being drawn could otherwise write into the buffers while they are cleared.
	WaitForFrame();
	std::memset(fireRed, 0, sizeof fireRed);
	std::memset(fireGreen, 0, sizeof fireGreen);
	std::memset(fireBlue, 0, sizeof fireBlue);
	std::fill_n(persistenceBuffer.get(), std::size_t(WINDOWW) * YRES, 0);
}

void Renderer::SetFireIntensity(float intensity)
{
	// Each entry sums the Gaussian weights of a cell's 16 pixels seen from one pixel of
	// the square around it.
	float weights[FireGlowSide][FireGlowSide] = {};
	// The indices run from 0 to CELL + 6, so FireGlowSide must be at least CELL + 7.
	for (int fy = 0; fy < CELL; fy++)
		for (int fx = 0; fx < CELL; fx++)
			for (int dy = -4; dy < 4; dy++)
				for (int dx = -4; dx < 4; dx++)
					weights[fx + 4 + dx][fy + 4 + dy] += std::exp(-0.1f * float(dx * dx + dy * dy));
	// The negated test turns a value that is not a number into 0, as it does negative ones.
	if (!(intensity > 0.0f))
		intensity = 0.0f;
	const float scale = intensity * 15.9375f;
	for (int i = 0; i < FireGlowSide; i++)
		for (int j = 0; j < FireGlowSide; j++)
			fireAlpha[i][j] = SaturatedAlpha(weights[i][j] * scale);
}

void Renderer::ClearTarget()
{
	canvas->Clear();
}

void Renderer::SampleColourAt(int x, int y)
{
	sampledColour = GetPixel(x, y);
}

Pixel Renderer::GetPixel(int x, int y) const
{
	// Outside the window the answer is 0, which a caller cannot tell from a pixel holding 0.
	if (x < 0 || x >= WINDOWW || y < 0 || y >= WINDOWH)
		return 0;
	return target[x + WINDOWW * y];
}

std::unique_ptr<PixelImage> Renderer::CaptureFrame() const
{
	auto image = std::make_unique<PixelImage>(XRES, YRES);
	// Copied row by row because the widths differ: the target's rows are WINDOWW long, the image's
	// XRES. What lies beside or below the world is left out.
	for (int y = 0; y < YRES; y++)
		std::copy_n(target + WINDOWW * y, XRES, image->Pixels() + XRES * y);
	return image;
}
