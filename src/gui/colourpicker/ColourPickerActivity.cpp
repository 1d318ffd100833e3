/*
 * Keeps the chosen colour twice: as hue, saturation, value and alpha members, and as red, green,
 * blue and alpha text in four boxes. A press or drag changes the members, and ShowCurrentColour
 * converts them into the boxes; typing goes the other way, through ReadTextboxes. ConfirmColour
 * takes red, green and blue from the boxes and alpha from the member, hands the result to the
 * callback and closes.
 */
#include "gui/colourpicker/ColourPickerActivity.h"

#include "common/HsvColour.h"
#include "common/Text.h"
#include "gui/colourpicker/ColourPickedCallback.h"
#include "gui/interface/Button.h"
#include "gui/interface/Keys.h"
#include "gui/interface/Label.h"
#include "gui/interface/Textbox.h"

#include <algorithm>
#include <cstdio>

namespace
{
// The row of the component boxes, the hex label and "Done".
constexpr int FieldTop = ColourPickerActivity::Height - 23;
const ui::Point ComponentBoxSize{30, 17};
constexpr int ComponentDigits = 3;
// A box column becomes a hue as its offset times this, close to 359 / 255.
constexpr float HuePerColumn = 1.4078432f;

int HueAtColumn(int column)
{
	// The clamp matters during a drag, when the column may lie outside the box: column 100 gives
	// 140.78 and so hue 140, column -10 gives 0 and column 300 gives 359.
	return std::clamp(int(float(column) * HuePerColumn), 0, 359);
}

// Rows of the box run from saturation 255 at the top down in steps of 2.
int SaturationAtRow(int row)
{
	// Row 0 gives 255 and row 127 gives 1; saturation 0 needs row 128, where 255 - 256 is clamped
	// up from -1.
	return std::clamp(255 - 2 * row, 0, 255);
}

class OkayAction : public ui::ButtonAction
{
public:
	explicit OkayAction(ColourPickerActivity *picker) : picker(picker) {}
	void Clicked(ui::Button *) override { picker->ConfirmColour(); }

private:
	ColourPickerActivity *picker;
};

class ColourChange : public ui::TextboxAction
{
public:
	explicit ColourChange(ColourPickerActivity *picker) : picker(picker) {}
	void TextChanged(ui::Textbox *) override { picker->ReadTextboxes(); }

private:
	ColourPickerActivity *picker;
};

int ReadComponent(ui::Textbox *box)
{
	// Three digits allow up to 999, so a typed 300 becomes 255.
	return std::clamp(ParseInteger(box->GetText()), 0, 255);
}
} // namespace

ColourPickerActivity::ColourPickerActivity(ui::Colour colour, ColourPickedCallback *callback)
    : WindowActivity({-1, -1}, {Width, Height}), callback(callback)
{
	redBox = AddComponentBox(5);
	greenBox = AddComponentBox(40);
	blueBox = AddComponentBox(75);
	alphaBox = AddComponentBox(110);

	hexLabel = new ui::Label({150, FieldTop}, {53, 17}, "0xFFFFFFFF");
	AddComponent(hexLabel);

	auto *done = new ui::Button({Width - 45, FieldTop}, {40, 17}, "Done");
	done->SetActionCallback(new OkayAction(this));
	AddComponent(done);
	OkayButton = done;

	RgbToHsv(colour.Red, colour.Green, colour.Blue, &hue, &saturation, &value);
	alpha = colour.Alpha;
	// The boxes show the colour as it was passed in, not converted to HSV and back, which could
	// shift a component by rounding.
	UpdateTextboxes(colour.Red, colour.Green, colour.Blue, colour.Alpha);
}

// Defined here because the unique_ptr needs the complete ColourPickedCallback to delete it, and
// the header only declares that class.
ColourPickerActivity::~ColourPickerActivity() = default;

ui::Textbox *ColourPickerActivity::AddComponentBox(int x)
{
	auto *box = new ui::Textbox({x, FieldTop}, ComponentBoxSize, "255", "");
	box->SetLimit(ComponentDigits);
	box->SetInputType(ui::Textbox::Digits);
	box->SetActionCallback(new ColourChange(this));
	AddComponent(box);
	return box;
}

void ColourPickerActivity::UpdateTextboxes(int red, int green, int blue, int alpha)
{
	redBox->SetText(std::to_string(red));
	greenBox->SetText(std::to_string(green));
	blueBox->SetText(std::to_string(blue));
	alphaBox->SetText(std::to_string(alpha));
	// Ten characters and the terminator fit while each component is within 0..255; alpha 255, red
	// 255, green 128 and blue 0 read 0xFFFF8000.
	char hex[16];
	std::snprintf(hex, sizeof hex, "0x%02X%02X%02X%02X", unsigned(alpha), unsigned(red), unsigned(green),
	              unsigned(blue));
	hexLabel->SetText(hex);
}

void ColourPickerActivity::ReadTextboxes()
{
	const int red = ReadComponent(redBox);
	const int green = ReadComponent(greenBox);
	const int blue = ReadComponent(blueBox);
	alpha = ReadComponent(alphaBox);
	RgbToHsv(red, green, blue, &hue, &saturation, &value);
	UpdateTextboxes(red, green, blue, alpha);
}

void ColourPickerActivity::ConfirmColour()
{
	const auto lowByte = [](ui::Textbox *box) { return std::uint8_t(ParseInteger(box->GetText()) & 0xFF); };
	const ui::Colour picked(lowByte(redBox), lowByte(greenBox), lowByte(blueBox), std::uint8_t(alpha));
	if (callback)
		callback->ColourPicked(picked);
	Exit();
}

void ColourPickerActivity::OnTryExit(int)
{
	Exit();
}

void ColourPickerActivity::OnKeyPress(int key, char16_t, bool, bool, bool)
{
	if (key != ui::Key::Tab)
		return;
	ui::Textbox *const order[] = {redBox, greenBox, blueBox, alphaBox};
	for (std::size_t i = 0; i < std::size(order); i++)
		if (IsFocused(order[i])) {
			// The remainder wraps from alpha, index 3, back to red; returning at once keeps the
			// loop from finding the newly focused box and moving on again.
			ui::Textbox *next = order[(i + 1) % std::size(order)];
			FocusComponent(next);
			next->FocusAndSelectAll();
			return;
		}
}

ui::Point ColourPickerActivity::BoxOffset(int x, int y) const
{
	return {x - (Position.X + BoxLeft), y - (Position.Y + BoxTop)};
}

void ColourPickerActivity::ShowCurrentColour()
{
	int red = 0, green = 0, blue = 0;
	HsvToRgb(hue, saturation, value, &red, &green, &blue);
	UpdateTextboxes(red, green, blue, alpha);
}

void ColourPickerActivity::OnMouseDown(int x, int y, unsigned)
{
	const ui::Point offset = BoxOffset(x, y);
	const bool inColumns = offset.X >= 0 && offset.X < BoxColumns;
	// The row just below the box counts as its last, and the row below the strip as the strip.
	if (inColumns && offset.Y >= 0 && offset.Y <= BoxRows) {
		boxDragging = true;
		saturation = SaturationAtRow(offset.Y);
		hue = HueAtColumn(offset.X);
	}
	// StripTop - BoxTop is 132, so the strip takes offsets 132 to 142 and cannot overlap the box's
	// 0 to 128.
	const int stripRow = offset.Y - (StripTop - BoxTop);
	if (inColumns && stripRow >= 0 && stripRow <= StripHeight) {
		stripDragging = true;
		value = offset.X;
	}
	if (boxDragging || stripDragging)
		ShowCurrentColour();
}

// A drag goes on outside the area it began in, so coordinates are clamped here instead of being
// tested as in OnMouseDown.
void ColourPickerActivity::DragTo(ui::Point offset)
{
	if (boxDragging) {
		hue = HueAtColumn(offset.X);
		saturation = SaturationAtRow(offset.Y);
	}
	if (stripDragging)
		value = std::clamp(offset.X, 0, 255);
}

void ColourPickerActivity::OnMouseMove(int x, int y, int, int)
{
	DragTo(BoxOffset(x, y));
	if (boxDragging || stripDragging)
		ShowCurrentColour();
}

// The boxes keep the colour of the last press or move; the release only moves the markers.
void ColourPickerActivity::OnMouseUp(int x, int y, unsigned)
{
	if (!boxDragging && !stripDragging)
		return;
	// Must come before DragTo, or the boxes would take the release position.
	ShowCurrentColour();
	DragTo(BoxOffset(x, y));
	boxDragging = false;
	stripDragging = false;
}
