#include "game/PropertyTool.h"

#include "game/PropertyWindow.h"
#include "simulation/EditShapes.h"
#include "simulation/Helpers.h"
#include "simulation/Simulation.h"

#include <algorithm>
#include <cstring>

PropertyTool::PropertyTool(GameModel *model)
    : Tool(0, "PROP", "Property Drawing Tool. Use to alter the properties of elements in the field.", 254, 169, 0,
           "DEFAULT_UI_PROPERTY"),
      model(model)
{}

void PropertyTool::OpenWindow(Simulation *sim)
{
	new PropertyWindow(model, sim);
}

void PropertyTool::SetValue(PropertyType fieldKind, PropertyValue fieldValue, std::size_t fieldOffset)
{
	kind = fieldKind;
	value = fieldValue;
	offset = fieldOffset;
	hasProperty = true;
}

// The value goes in raw: the field may end up holding anything, as it may from a save.
void PropertyTool::SetProperty(Simulation *sim, ui::Point position)
{
	if (!hasProperty || !InWorld(position.X, position.Y))
		return;
	MapEntry entry = sim->pmap[position.Y][position.X];
	if (!entry)
		entry = sim->photons[position.Y][position.X];
	if (!entry)
		return;
	auto *field = reinterpret_cast<unsigned char *>(&sim->parts[SlotOf(entry)]) + offset;
	switch (kind) {
	case PropertyType::ElementId:
	case PropertyType::Integer:
	case PropertyType::UInteger:
		std::memcpy(field, &value.Integer, sizeof value.Integer);
		break;
	case PropertyType::Float:
		std::memcpy(field, &value.Float, sizeof value.Float);
		break;
	default:
		break;
	}
}

void PropertyTool::Draw(Simulation *sim, Brush *brush, ui::Point position)
{
	if (!brush)
		return;
	const BrushStamp stamp(*brush, position.X, position.Y);
	const BrushWindow &window = stamp.Window();
	for (int j = window.rows.first; j <= window.rows.last; j++)
		for (int i = window.columns.first; i <= window.columns.last; i++)
			if (stamp.Set(i, j))
				SetProperty(sim, {int(window.left + i), int(window.top + j)});
}

// The editing tools' line, with the brush at each of its points: a one-pixel brush gets a
// point of its own after each step of the minor axis, so a thin line has no diagonal gaps.
void PropertyTool::DrawLine(Simulation *sim, Brush *brush, ui::Point from, ui::Point to, bool)
{
	if (!brush)
		return;
	StepWorldLine(from.X, from.Y, to.X, to.Y, ThinBrush(brush), BrushReach(brush), [&](int x, int y) {
		Draw(sim, brush, {x, y});
	});
}

void PropertyTool::DrawRect(Simulation *sim, Brush *, ui::Point corner, ui::Point opposite)
{
	const int left = std::min(corner.X, opposite.X), right = std::max(corner.X, opposite.X);
	const int top = std::min(corner.Y, opposite.Y), bottom = std::max(corner.Y, opposite.Y);
	for (int y = top; y <= bottom; y++)
		for (int x = left; x <= right; x++)
			SetProperty(sim, {x, y});
}

void PropertyTool::DrawFill(Simulation *sim, Brush *, ui::Point position)
{
	if (hasProperty)
		sim->FloodProperty(position.X, position.Y, offset, value, kind);
}
