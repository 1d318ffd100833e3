#pragma once

#include "client/InDirectory.h"
#include "game/GameModel.h"
#include "game/Tool.h"
#include "graphics/Canvas.h"
#include "gui/game/GameController.h"
#include "gui/game/GameView.h"
#include "gui/interface/WindowManager.h"
#include "simulation/Simulation.h"
#include "support/FakeHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

// The whole game screen, as the player meets it, in a fresh working directory of its own
// and without a display: the controller makes the view and the model, and the view is
// the window on the screen. Input goes in through the window manager, as the shell's
// events do, and the tests look at the world, the model and the view.
class GameViewTest : public InDirectory
{
protected:
	// The shell's key symbols.
	static constexpr int KeyShift = 304;
	static constexpr int KeyCtrl = 306;
	static constexpr int KeyAlt = 308;
	static constexpr unsigned Left = 1;
	static constexpr unsigned Middle = 2;
	static constexpr unsigned Right = 3;

	void SetUp() override
	{
		InDirectory::SetUp();
		// A player who has run the game before: no offer to install it on the first frame.
		Write("quazel.pref", "{}");

		manager.DrawingCanvas = &canvas;
		canvas.Clear();
		controller = std::make_unique<GameController>();
		view = controller->GetView();
		model = controller->GetModel();
		sim = model->GetSimulation();
		manager.ShowWindow(view);
		// The player sees a frame before doing anything.
		Frame();
		// The client read the preferences when this process first used it, perhaps in a
		// directory without them: then the first frame offers the desktop integration,
		// which this player turns down.
		while (manager.GetCurrentWindow() != view && manager.GetWindowCount() > 1)
			manager.CloseWindow();
	}

	void TearDown() override
	{
		controller.reset();
		manager.DrawingCanvas = nullptr;
		InDirectory::TearDown();
	}

	// ---- The player's hands ----
	void Move(int x, int y) { manager.InputMouseMove(x, y); }
	void Press(int x, int y, unsigned button = Left)
	{
		Move(x, y);
		manager.InputMouseDown(x, y, button);
	}
	void Release(int x, int y, unsigned button = Left)
	{
		Move(x, y);
		manager.InputMouseUp(x, y, button);
	}
	void Click(int x, int y, unsigned button = Left)
	{
		Press(x, y, button);
		Release(x, y, button);
	}
	void Drag(ui::Point from, ui::Point to, unsigned button = Left)
	{
		Press(from.X, from.Y, button);
		Move(to.X, to.Y);
		Release(to.X, to.Y, button);
	}
	void KeyDown(int key, bool shift = false, bool ctrl = false, bool alt = false)
	{
		manager.InputKeyPress(key, char16_t(key < 128 ? key : 0), shift, ctrl, alt);
	}
	void KeyUp(int key, bool shift = false, bool ctrl = false, bool alt = false)
	{
		manager.InputKeyRelease(key, char16_t(key < 128 ? key : 0), shift, ctrl, alt);
	}
	void Key(int key, bool shift = false, bool ctrl = false, bool alt = false)
	{
		KeyDown(key, shift, ctrl, alt);
		KeyUp(key, shift, ctrl, alt);
	}
	// One frame of the game: the view's tick (which steps the world) and its draw.
	void Frame()
	{
		manager.Tick();
		manager.Draw();
	}

	// ---- What there is to see ----
	int TypeAt(int x, int y) const { return sim->pmap[y][x] & 0xFF; }
	// The same from the particles themselves, for what a placed save puts down before
	// the next frame maps it.
	int TypeOfParticleAt(int x, int y) const
	{
		for (const Particle &particle : sim->parts)
			if (particle.type && int(particle.x + 0.5f) == x && int(particle.y + 0.5f) == y)
				return particle.type;
		return 0;
	}
	int CountParticles() const
	{
		int count = 0;
		for (const Particle &particle : sim->parts)
			count += particle.type != 0;
		return count;
	}
	std::string SlotTool(int slot) const
	{
		const Tool *tool = model->GetActiveTool(slot);
		return tool ? tool->GetIdentifier() : "";
	}
	void SelectTool(int slot, const std::string &identifier) { controller->SetActiveTool(slot, identifier); }

	FakeHost host;
	ui::WindowManager &manager = ui::WindowManager::Instance();
	Canvas canvas;
	std::unique_ptr<GameController> controller;
	GameView *view = nullptr;
	GameModel *model = nullptr;
	Simulation *sim = nullptr;
};
