#pragma once

#include "game/Tool.h"
#include "simulation/Properties.h"

#include <cstddef>

class GameModel;

// Writes one field of the particle record, raw, into the particles it is drawn over.
// The field and value come from the property window, which opens whenever the tool is
// selected; until it has applied a value the tool writes nothing.
class PropertyTool : public Tool
{
public:
	explicit PropertyTool(GameModel *model);

	void Click(Simulation *, Brush *, ui::Point) override {}
	void Draw(Simulation *sim, Brush *brush, ui::Point position) override;
	void DrawLine(Simulation *sim, Brush *brush, ui::Point from, ui::Point to, bool dragging) override;
	void DrawRect(Simulation *sim, Brush *brush, ui::Point corner, ui::Point opposite) override;
	void DrawFill(Simulation *sim, Brush *brush, ui::Point position) override;
	// The one particle at a world point: the particle map first, then the energy map.
	virtual void SetProperty(Simulation *sim, ui::Point position);

	// Opens a new property window for this tool; the window shows and deletes itself.
	void OpenWindow(Simulation *sim);

	// What the window last applied.
	void SetValue(PropertyType fieldKind, PropertyValue fieldValue, std::size_t fieldOffset);
	bool HasProperty() const { return hasProperty; }
	PropertyType GetKind() const { return kind; }
	PropertyValue GetValue() const { return value; }
	std::size_t GetOffset() const { return offset; }

private:
	GameModel *model;
	PropertyType kind = PropertyType::ElementId;
	PropertyValue value{0};
	std::size_t offset = 0;
	bool hasProperty = false;
};
