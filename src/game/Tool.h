#pragma once

#include "common/Colour.h"
#include "common/Point.h"
#include "simulation/elements/Element.h"

#include <memory>
#include <string>

class Brush;
class PixelImage;
class Simulation;

// What a mouse button paints with. Each entry of the menus is one tool; the game
// controller hands it the world, the current brush and points already clamped to the
// world, and the tool turns them into the world's editing operations. The base class
// serves the world's own simulation tools (heat, cool, air, ...), by their index.
//
// A rebuild of the menus replaces every tool, so nothing keeps a tool across one except
// through the game model.
class Tool
{
public:
	Tool(int toolID, std::string name, std::string description, int red, int green, int blue, std::string identifier,
	     IconGeneratorFn textureGen = nullptr);
	virtual ~Tool();
	Tool(const Tool &) = delete;
	Tool &operator=(const Tool &) = delete;

	// A single click, when the controller sees no stroke.
	virtual void Click(Simulation *sim, Brush *brush, ui::Point position);
	// The first point of a freehand stroke.
	virtual void Draw(Simulation *sim, Brush *brush, ui::Point position);
	// dragging: a segment of a freehand stroke, rather than a line drawn in line mode.
	virtual void DrawLine(Simulation *sim, Brush *brush, ui::Point from, ui::Point to, bool dragging);
	virtual void DrawRect(Simulation *sim, Brush *brush, ui::Point corner, ui::Point opposite);
	virtual void DrawFill(Simulation *sim, Brush *brush, ui::Point position);

	// The button's icon at that size, or null for a tool without one.
	std::unique_ptr<PixelImage> GetTexture(int width, int height) const;
	void SetTextureGen(IconGeneratorFn generator) { textureGen = generator; }
	IconGeneratorFn GetTextureGen() const { return textureGen; }

	std::string GetIdentifier() const { return identifier; }
	std::string GetName() const { return name; }
	std::string GetDescription() const { return description; }
	// What the tool applies; its meaning depends on the class: an element (with a Life
	// variant or coil size above the low byte), a wall, a simulation tool's index, a
	// decoration mode.
	int GetToolID() const { return toolID; }
	ui::Colour GetColour() const { return ui::Colour(colRed, colGreen, colBlue); }
	// 1, or 10 and 0.1 with the modifier keys; set by the controller before every use.
	float GetStrength() const { return strength; }
	void SetStrength(float value) { strength = value; }
	// Wall tools paint whole 4 x 4 cells, and their cursor snaps to them.
	bool GetBlocky() const { return blocky; }

protected:
	IconGeneratorFn textureGen;
	int toolID;
	std::string name;
	std::string description;
	float strength = 1.0f;
	bool blocky = false;
	std::string identifier;
	int colRed, colGreen, colBlue;
};
