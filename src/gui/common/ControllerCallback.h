#pragma once

// How a sub-screen with a controller of its own (a save browser, a preview, the stamp
// browser, the tag editor, the options) tells the screen that opened it that it has
// exited. The opener makes a new one for every opening; the sub-screen owns it.
class ControllerCallback
{
public:
	virtual void ControllerExit() {}
	virtual ~ControllerCallback() = default;
};
