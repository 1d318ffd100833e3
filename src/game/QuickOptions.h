/*
 * Declares the concrete switches, each overriding Perform for the click and GetToggle for the
 * pressed look. They hold no state beyond the base class, apart from the console option's
 * callback, and reach what they switch through the model pointer, which must therefore outlive
 * them.
 */
#pragma once

#include "game/QuickOption.h"

#include <functional>

// The six quick options, top to bottom.

class SandEffectOption : public QuickOption
{
public:
	explicit SandEffectOption(GameModel *model);
	void Perform() override;
	bool GetToggle() override;
};

class DrawGravOption : public QuickOption
{
public:
	explicit DrawGravOption(GameModel *model);
	void Perform() override;
	bool GetToggle() override;
};

class DecorationsOption : public QuickOption
{
public:
	explicit DecorationsOption(GameModel *model);
	void Perform() override;
	bool GetToggle() override;
};

class NGravityOption : public QuickOption
{
public:
	explicit NGravityOption(GameModel *model);
	void Perform() override;
	bool GetToggle() override;
};

class AHeatOption : public QuickOption
{
public:
	explicit AHeatOption(GameModel *model);
	void Perform() override;
	bool GetToggle() override;
};

// Opens the console through whatever the game screen gave it; never shown as pressed.
class ConsoleShowOption : public QuickOption
{
public:
	ConsoleShowOption(GameModel *model, std::function<void()> showConsole);
	void Perform() override;
	bool GetToggle() override { return false; }

private:
	// Taken over from the constructor's argument; it may be empty, and Perform then has no effect.
	std::function<void()> showConsole;
};
