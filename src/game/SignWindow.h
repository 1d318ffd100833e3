#pragma once

#include "common/Point.h"
#include "gui/interface/Window.h"

class GameModel;
class Sign;
class Simulation;

namespace ui
{
class DropDown;
class Textbox;
} // namespace ui

// Writes a new sign or edits one: its text, where its pointer goes, moving it with the
// mouse and deleting it. Shows itself when made and deletes itself when closed. Edits
// to an existing sign's text show in the world while the player types.
class SignWindow : public ui::Window
{
public:
	// signIndex -1 places a new sign at the point.
	SignWindow(GameModel *model, Simulation *sim, int signIndex, ui::Point signPosition);

	void OnDraw() override;
	void OnTryExit(int reason) override;
	void DispatchDraw() override;
	void DispatchMouseMove(int x, int y, int dx, int dy) override;
	void DispatchMouseDown(int x, int y, unsigned button) override;
	void DispatchMouseUp(int x, int y, unsigned button) override;
	void DispatchMouseWheel(int x, int y, int delta) override;
	void DispatchKeyPress(int key, char16_t character, bool shift, bool ctrl, bool alt) override;
	void DispatchKeyRelease(int key, char16_t character, bool shift, bool ctrl, bool alt) override;

	bool IsMoving() const { return moving; }

	ui::DropDown *justification;
	ui::Textbox *textField;

private:
	class OkayAction;
	class MoveAction;
	class DeleteAction;
	class SignTextAction;

	void Accept();
	void StartMoving();
	void DeleteSign();
	void UpdateSignLive();
	void DrawSigns();

	GameModel *model;
	Sign *movingSign = nullptr;
	bool moving = false;
	Simulation *sim;
	int signID;
	ui::Point signPosition;
};
