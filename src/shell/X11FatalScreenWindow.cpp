// Sees Xlib, like the clipboard's file, and for the same reason: its macros would clash
// with the game's own names anywhere else.
#include "common/Geometry.h"
#include "shell/FatalScreenWindow.h"

#include <SDL/SDL.h>
#include <SDL/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <bit>
#include <cstring>
#include <unistd.h>

namespace
{
// The picture goes to the display a band of rows at a time, through one buffer made at
// start-up: after a fault the allocator may be the broken part.
constexpr int bandRows = 32;
constexpr int widestPicture = 2 * WINDOWW;

int lostDisplayExitStatus = 255;

int IgnoreError(Display *, XErrorEvent *)
{
	return 0;
}

int EndOnLostDisplay(Display *)
{
	_exit(lostDisplayExitStatus);
}

// How one colour channel of 0..255 lands in a pixel of the window's visual.
struct Channel
{
	int shift = 0;
	int bits = 8;

	explicit Channel(unsigned long mask)
	{
		if (!mask)
			return;
		shift = std::countr_zero(mask);
		bits = std::popcount(mask);
	}

	unsigned long Place(unsigned value) const
	{
		return bits >= 8 ? (unsigned long)value << (shift + bits - 8) : (unsigned long)(value >> (8 - bits)) << shift;
	}
};

struct WindowIds
{
	Window drawn = 0;  // SDL's drawing window, inside the frame
	Window framed = 0; // the top-level window the window manager decorates
};

// SDL's own record; reading it makes no X11 call.
bool FindSdlWindow(WindowIds &ids, Display **display)
{
	SDL_SysWMinfo info{};
	SDL_VERSION(&info.version);
	if (SDL_GetWMInfo(&info) <= 0 || info.subsystem != SDL_SYSWM_X11)
		return false;
	ids.drawn = info.info.x11.window;
	ids.framed = info.info.x11.wmwindow ? info.info.x11.wmwindow : info.info.x11.window;
	if (display)
		*display = info.info.x11.display;
	return true;
}
} // namespace

struct FatalScreenWindow::Connection
{
	Display *display = nullptr;
	WindowIds window;
	GC context = nullptr;
	XImage *band = nullptr;
	std::unique_ptr<char[]> bandPixels;
	Channel red{0}, green{0}, blue{0};
	Atom protocols = 0;
	// The picture as the display keeps it, at the window's scale.
	Pixmap kept = 0;
	int factor = 1;
	int depth = 24;

	~Connection()
	{
		if (band) {
			band->data = nullptr; // ours, not Xlib's to free
			XDestroyImage(band);
		}
		if (kept)
			XFreePixmap(display, kept);
		if (context)
			XFreeGC(display, context);
		if (display)
			XCloseDisplay(display);
	}

	unsigned long Convert(Pixel pixel) const
	{
		return red.Place(PixelRed(pixel)) | green.Place(PixelGreen(pixel)) | blue.Place(PixelBlue(pixel));
	}

	// One row of the picture into a row of the band, each pixel repeated factor times.
	void FillBandRow(const Pixel *source, int row, int factor)
	{
		const bool plain = band->bits_per_pixel == 32;
		const bool swapped = (band->byte_order == LSBFirst) != (std::endian::native == std::endian::little);
		auto *out = reinterpret_cast<uint32_t *>(band->data + row * band->bytes_per_line);
		for (int x = 0; x < WINDOWW; x++) {
			const unsigned long value = Convert(source[x]);
			for (int copy = x * factor; copy < (x + 1) * factor; copy++) {
				if (plain)
					out[copy] = swapped ? __builtin_bswap32(uint32_t(value)) : uint32_t(value);
				else
					XPutPixel(band, copy, row, value);
			}
		}
	}
};

FatalScreenWindow::FatalScreenWindow(std::unique_ptr<Connection> connection) : connection(std::move(connection)) {}

FatalScreenWindow::~FatalScreenWindow() = default;

std::unique_ptr<FatalScreenWindow> FatalScreenWindow::Open()
{
	auto connection = std::make_unique<Connection>();
	Display *sdlDisplay = nullptr;
	if (!FindSdlWindow(connection->window, &sdlDisplay) || !sdlDisplay)
		return nullptr;
	connection->display = XOpenDisplay(DisplayString(sdlDisplay));
	if (!connection->display)
		return nullptr;
	Display *display = connection->display;
	XWindowAttributes attributes{};
	if (!XGetWindowAttributes(display, connection->window.drawn, &attributes))
		return nullptr;
	connection->red = Channel(attributes.visual->red_mask);
	connection->green = Channel(attributes.visual->green_mask);
	connection->blue = Channel(attributes.visual->blue_mask);
	connection->depth = attributes.depth;
	connection->protocols = XInternAtom(display, "WM_PROTOCOLS", False);
	connection->context = XCreateGC(display, connection->window.drawn, 0, nullptr);
	connection->band = XCreateImage(display, attributes.visual, unsigned(attributes.depth), ZPixmap, 0, nullptr,
	                                widestPicture, bandRows, 32, 0);
	if (!connection->band)
		return nullptr;
	connection->bandPixels = std::make_unique<char[]>(size_t(connection->band->bytes_per_line) * bandRows);
	connection->band->data = connection->bandPixels.get();
	// Made on the display now, while SDL's window stands: left in the buffer, the request
	// would go out only when the connection closes at exit, after the window is gone, and
	// the display's error would end a game that a script ended cleanly.
	XSync(display, False);
	return std::unique_ptr<FatalScreenWindow>(new FatalScreenWindow(std::move(connection)));
}

void FatalScreenWindow::TakeOver(int lostDisplayStatus, int factor)
{
	lostDisplayExitStatus = lostDisplayStatus;
	XSetErrorHandler(IgnoreError);
	XSetIOErrorHandler(EndOnLostDisplay);
	Connection &c = *connection;
	// A mode change since start-up may have given SDL new windows.
	FindSdlWindow(c.window, nullptr);
	XSelectInput(c.display, c.window.drawn, ExposureMask | StructureNotifyMask);
	// Without the polite close in its protocols, the window manager answers a close by
	// disconnecting the program, which destroys the window: that news ends the program.
	XDeleteProperty(c.display, c.window.framed, c.protocols);
	c.factor = factor == 2 ? 2 : 1;
	c.kept = XCreatePixmap(c.display, c.window.drawn, unsigned(WINDOWW * c.factor), unsigned(WINDOWH * c.factor),
	                       unsigned(c.depth));
	XFlush(c.display);
}

void FatalScreenWindow::Keep(const Pixel *picture)
{
	Connection &c = *connection;
	const int width = WINDOWW * c.factor, height = WINDOWH * c.factor;
	for (int top = 0; top < height; top += bandRows) {
		const int rows = std::min(bandRows, height - top);
		for (int row = 0; row < rows; row++)
			c.FillBandRow(picture + (top + row) / c.factor * WINDOWW, row, c.factor);
		XPutImage(c.display, c.kept, c.context, c.band, 0, 0, 0, top, unsigned(width), unsigned(rows));
	}
}

bool FatalScreenWindow::Show()
{
	Connection &c = *connection;
	XCopyArea(c.display, c.kept, c.window.drawn, c.context, 0, 0, unsigned(WINDOWW * c.factor),
	          unsigned(WINDOWH * c.factor), 0, 0);
	return XSync(c.display, False) != 0;
}

FatalScreenWindow::News FatalScreenWindow::TakeNews()
{
	News news = News::Nothing;
	while (XPending(connection->display) > 0) {
		XEvent event;
		XNextEvent(connection->display, &event);
		if (event.type == DestroyNotify)
			return News::Destroyed;
		if (event.type == Expose)
			news = News::Uncovered;
	}
	return news;
}

int FatalScreenWindow::Descriptor() const
{
	return ConnectionNumber(connection->display);
}
