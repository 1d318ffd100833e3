#pragma once

#include "graphics/Pixel.h"

#include <memory>

// The fatal-error screen's own connection to the display, opened at start-up while all is
// well. A fault can stop the game's thread in the middle of a call on the window's usual
// connection, leaving that connection locked for good; this one belongs to the screen
// alone, so the screen can always reach the game's window through it.
class FatalScreenWindow
{
public:
	// Null when SDL's window has no X11 window behind it or the display turns us away.
	// Call on the main thread once the video mode is set.
	static std::unique_ptr<FatalScreenWindow> Open();
	~FatalScreenWindow();
	FatalScreenWindow(const FatalScreenWindow &) = delete;
	FatalScreenWindow &operator=(const FatalScreenWindow &) = delete;

	// From now on the screen owns the window: it hears when the window is uncovered or
	// destroyed, X11 errors no longer end the program, a lost display ends it with the
	// given status, and the window stops asking to be closed politely, so that the window
	// manager disconnects the frozen game when the player closes it.
	// The picture is kept on the display, so showing it again costs next to nothing.
	void TakeOver(int lostDisplayStatus, int factor);

	// Hands the display the window-sized picture to keep, each pixel a factor × factor
	// block (the factor given to TakeOver, 1 or 2).
	void Keep(const Pixel *picture);

	// Puts the kept picture at the window's top left and waits until the display has
	// drawn it. False when it cannot.
	bool Show();

	// What the display said since the last call.
	enum class News
	{
		Nothing,
		Uncovered,
		Destroyed,
	};
	News TakeNews();

	// Readable when the display has something to say.
	int Descriptor() const;

private:
	struct Connection;
	explicit FatalScreenWindow(std::unique_ptr<Connection> connection);
	std::unique_ptr<Connection> connection;
};
