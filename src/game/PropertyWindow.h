#pragma once

#include "gui/interface/Window.h"
#include "simulation/Properties.h"

#include <optional>
#include <string>
#include <vector>

class GameModel;
class Simulation;

namespace ui
{
class DropDown;
class Textbox;
} // namespace ui

// What the text typed for a field stands for, or why it stands for nothing ("Invalid
// particle type", "Invalid property", "Invalid value provided"). Numbers are read as
// stream input reads them: leading blanks skipped, up to the first character that cannot
// go on, 0 when there is no number. "0x" and "#" start hexadecimal; element fields also
// take element names; a temperature may end in C or F.
struct ParsedProperty
{
	std::optional<PropertyValue> value;
	std::string error;
};
ParsedProperty ParsePropertyValue(const PropertyDescriptor &field, const std::string &text, const Simulation &sim);

// The small dialog that chooses the property tool's field and value. It shows itself
// when made and deletes itself when closed. It applies to whatever property tool the
// menus hold at that moment, since a rebuild may have replaced the one that opened it.
class PropertyWindow : public ui::Window
{
public:
	PropertyWindow(GameModel *model, Simulation *sim);

	void OnDraw() override;
	void OnTryExit(int reason) override;
	void OnKeyPress(int key, char16_t character, bool shift, bool ctrl, bool alt) override;

	// Reads the text for the selected field and hands it to the tool; errors are shown.
	void SetProperty();

	ui::DropDown *property;
	ui::Textbox *textField;

private:
	class OkayAction;
	class PropertyChanged;

	GameModel *model;
	Simulation *sim;
	std::vector<PropertyDescriptor> properties;
};
