/*
 * Turns the text typed into a small dialog into a raw value for one particle field and hands it to
 * the property tool. ParsePropertyValue checks the field's type and the text, and ReadValue picks
 * a reader by type. OK closes the window, then SetProperty parses, passes type, value and offset
 * to the tool and saves the row and text as preferences, which fill in the next window. A failed
 * parse changes neither tool nor preferences and opens an error message instead.
 */
#include "game/PropertyWindow.h"

#include "client/Client.h"
#include "game/GameModel.h"
#include "game/PropertyTool.h"
#include "gui/dialogues/DialogueParts.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/interface/Button.h"
#include "gui/interface/DropDown.h"
#include "gui/interface/Label.h"
#include "gui/interface/Style.h"
#include "gui/interface/Textbox.h"
#include "simulation/Helpers.h"
#include "simulation/Particle.h"
#include "simulation/Simulation.h"

#include <sstream>

namespace
{
constexpr ui::Point windowSize{200, 87};
constexpr int keyUp = 273;
constexpr int keyDown = 274;
const char *const typePreference = "Prop.Type";
const char *const valuePreference = "Prop.Value";

// Stream failures are not reported: text without a number gives 0, and a number too large for the
// type gives its limit, so "99999999999" read as a 32-bit int becomes 2147483647.
template<class Number> Number ReadNumber(const std::string &text, bool hexadecimal)
{
	std::istringstream stream(text);
	Number number{};
	if (hexadecimal)
		stream >> std::hex;
	stream >> number;
	return number;
}

// The digits after a "0x" (longer than the prefix alone) or a "#".
std::optional<std::string> HexadecimalDigits(const std::string &text)
{
	// "0xFF" yields "FF", read later as 255. A bare "0x" or "#" falls through to the decimal
	// reader, which makes 0 of it.
	if (text.size() > 2 && text.compare(0, 2, "0x") == 0)
		return text.substr(2);
	if (text.size() >= 2 && text[0] == '#')
		return text.substr(1);
	return std::nullopt;
}

int ReadInteger(const std::string &text, bool elementNames, const Simulation &sim)
{
	// Hexadecimal is tried first, then element names, then decimal. Text that matches no element
	// name therefore still goes through the number reader, and an unknown word ends up as 0.
	if (auto digits = HexadecimalDigits(text))
		return ReadNumber<int>(*digits, true);
	if (elementNames)
		if (const int element = sim.FindElementByName(text); element != -1)
			return element;
	return ReadNumber<int>(text, false);
}

unsigned int ReadUnsigned(const std::string &text)
{
	if (auto digits = HexadecimalDigits(text))
		return ReadNumber<unsigned int>(*digits, true);
	return ReadNumber<unsigned int>(text, false);
}

// Kelvin, from a text that may end in C or F.
float ReadTemperature(const std::string &text)
{
	// The suffix is not part of the number, so reading stops before it. "25C" gives 25 + 273.15 =
	// 298.15, and "212F" gives 180 * 0.5555556 + 273.15, about 373.15. The text must not be empty,
	// because back() needs a character; ParsePropertyValue rejects empty text beforehand.
	const float value = ReadNumber<float>(text, false);
	if (text.back() == 'C')
		return float(double(value) + 273.15);
	if (text.back() == 'F')
		return (value - 32.0f) * 0.5555556f + 273.15f;
	return value;
}

bool UsableElement(int id, const Simulation &sim)
{
	// The range test must come first, since it guards the index into the elements array.
	return id >= 0 && id < PT_NUM && sim.elements[std::size_t(id)].Enabled;
}

PropertyValue ReadValue(const PropertyDescriptor &field, const std::string &text, const Simulation &sim)
{
	PropertyValue value{0};
	switch (field.Type) {
	case PropertyType::ElementId:
	case PropertyType::Integer:
		value.Integer = ReadInteger(text, field.Type == PropertyType::ElementId, sim);
		break;
	case PropertyType::UInteger:
		value.UInteger = ReadUnsigned(text);
		break;
	// Only Float gets here, because ParsePropertyValue has already turned away types outside its
	// four cases.
	default:
		value.Float = field.Name == "temp" ? ReadTemperature(text) : ReadNumber<float>(text, false);
		break;
	}
	return value;
}
} // namespace

ParsedProperty ParsePropertyValue(const PropertyDescriptor &field, const std::string &text, const Simulation &sim)
{
	switch (field.Type) {
	case PropertyType::ElementId:
	case PropertyType::Integer:
	case PropertyType::UInteger:
	case PropertyType::Float:
		break;
	default:
		return {std::nullopt, "Invalid property"};
	}
	if (text.empty())
		return {std::nullopt, "Invalid value provided"};
	PropertyValue value;
	try {
		value = ReadValue(field, text, sim);
	} catch (const std::exception &) {
		return {std::nullopt, "Invalid value provided"};
	}
	// This test goes by the field's name, not its type, so other ElementId fields are not held to
	// enabled elements.
	if (field.Name == "type" && !UsableElement(value.Integer, sim))
		return {std::nullopt, "Invalid particle type"};
	return {value, ""};
}

class PropertyWindow::OkayAction : public ui::ButtonAction
{
public:
	explicit OkayAction(PropertyWindow *window) : window(window) {}
	void Clicked(ui::Button *) override
	{
		// Closing comes before SetProperty, which may open an error message. Deletion is scheduled
		// last because SetProperty still uses the window's members.
		window->CloseIfTop();
		if (!window->textField->GetText().empty())
			window->SetProperty();
		window->ScheduleDelete();
	}

private:
	PropertyWindow *window;
};

class PropertyWindow::PropertyChanged : public ui::DropDownAction
{
public:
	explicit PropertyChanged(PropertyWindow *window) : window(window) {}
	void OptionChanged(ui::DropDown *, const std::pair<std::string, int> &) override
	{
		// Picking a field returns the focus to the text box, so the player can go straight on
		// typing the value.
		window->FocusComponent(window->textField);
	}

private:
	PropertyWindow *window;
};

PropertyWindow::PropertyWindow(GameModel *model, Simulation *sim)
    : ui::Window({-1, -1}, windowSize), model(model), sim(sim), properties(Particle::GetPropertyList())
{
	MakeSelfOwned();
	Client &client = Client::Ref();
	ui::Label *title = dialogue::AddTitle(*this, "Edit property", 14, ui::StyleColour::InformationTitle);
	title->Appearance.VerticalAlign = ui::Style::AlignTop;
	title->InvalidateLayout();

	OkayButton = dialogue::AddButton(*this, {0, Size.Y - 17}, {Size.X, 17}, "OK", new OkayAction(this));

	property = new ui::DropDown({8, 25}, {Size.X - 16, 17});
	// Each option's value is its row in properties. SetProperty indexes with it, and it is also
	// what the type preference stores.
	for (std::size_t row = 0; row < properties.size(); row++)
		property->AddOption({properties[row].Name, int(row)});
	property->SetOptionByValue(client.GetPrefInteger(typePreference, 0));
	property->SetActionCallback(new PropertyChanged(this));
	AddComponent(property);

	textField = new ui::Textbox({8, 46}, {Size.X - 16, 16}, client.GetPrefString(valuePreference, ""), "[value]");
	textField->Appearance.HorizontalAlign = ui::Style::AlignLeft;
	textField->Appearance.VerticalAlign = ui::Style::AlignMiddle;
	textField->InvalidateLayout();
	AddComponent(textField);
	FocusComponent(textField);
	ShowOnTop();
}

// The menus may have been rebuilt since the window opened, so the tool is looked up
// again rather than kept.
void PropertyWindow::SetProperty()
{
	const auto [text, row] = property->GetOption();
	const std::string value = textField->GetText();
	if (row < 0 || value.empty())
		return;
	const PropertyDescriptor &field = properties[std::size_t(row)];
	const ParsedProperty parsed = ParsePropertyValue(field, value, *sim);
	if (!parsed.value) {
		new ErrorMessage("Could not set property", parsed.error);
		return;
	}
	// The cast gives null if the lookup finds no tool or one of another class; the preferences are
	// saved even then.
	if (auto *tool = dynamic_cast<PropertyTool *>(model->GetToolFromIdentifier("DEFAULT_UI_PROPERTY")))
		tool->SetValue(field.Type, *parsed.value, std::size_t(field.Offset));
	Client::Ref().SetPref(typePreference, Json::Value(row));
	// The text is kept as typed, not as parsed, so "25C" comes back as "25C".
	Client::Ref().SetPref(valuePreference, Json::Value(value));
}

void PropertyWindow::OnDraw()
{
	dialogue::DrawFrame(*this);
}

void PropertyWindow::OnTryExit(int)
{
	// Leaving this way skips SetProperty, so the typed text is dropped and the preferences stay as
	// they were.
	CloseIfTop();
	ScheduleDelete();
}

void PropertyWindow::OnKeyPress(int key, char16_t, bool, bool, bool)
{
	// Option values are row numbers, so one less is the row above. At the ends the value asked
	// for, -1 or the row count, belongs to no option.
	const int selected = property->GetOption().second;
	if (key == keyUp)
		property->SetOptionByValue(selected - 1);
	else if (key == keyDown)
		property->SetOptionByValue(selected + 1);
}
