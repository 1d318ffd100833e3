#include "tasks/TaskWindow.h"

#include "graphics/Canvas.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/interface/Label.h"
#include "gui/interface/Style.h"

#include <algorithm>

namespace
{
constexpr int BlockWidth = 40;

ui::Label *AddLabel(ui::Window &window, ui::Point position, std::string text)
{
	auto *label = new ui::Label(position, {window.Size.X - 8, 15}, std::move(text));
	label->Appearance.HorizontalAlign = ui::Style::AlignLeft;
	label->Appearance.VerticalAlign = ui::Style::AlignMiddle;
	window.AddComponent(label);
	return label;
}
} // namespace

TaskWindow::TaskWindow(std::string title, Task *task, bool closeOnDone)
    : ui::Window({-1, -1}, {240, 60}), task(task), title(title), closeOnDone(closeOnDone)
{
	MakeSelfOwned();
	AddLabel(*this, {4, 5}, title)->TextColour = ui::StyleColour::WarningTitle;
	statusLabel = AddLabel(*this, {4, 23}, "");
	ShowOnTop();
	this->task->AttachListener(this);
	this->task->Start();
}

TaskWindow::~TaskWindow() = default;

void TaskWindow::NotifyProgress(Task *)
{
	progress = task->GetProgress();
	progressText = progress < 0 ? "Please wait..." : std::to_string(progress) + "%";
}

void TaskWindow::NotifyStatus(Task *)
{
	statusLabel->SetText(task->GetStatus());
}

void TaskWindow::NotifyError(Task *)
{
	new ErrorMessage("Error", task->GetError());
	done = true;
}

void TaskWindow::NotifyDone(Task *)
{
	if (closeOnDone)
		Exit();
	done = true;
}

void TaskWindow::Exit()
{
	if (CloseIfTop())
		ScheduleDelete();
}

void TaskWindow::OnTick(float dt)
{
	intermediatePosition += dt;
	if (intermediatePosition > 100)
		intermediatePosition = 0;
	task->Poll();
	// Under an error message this waits until the message is dismissed.
	if (done)
		Exit();
}

void TaskWindow::OnDraw()
{
	Canvas *canvas = GetCanvas();
	if (!canvas)
		return;
	const int x = Position.X;
	const int y = Position.Y;
	const int width = Size.X;
	const int height = Size.Y;
	const ui::Colour fill = ui::StyleColour::WarningTitle;
	canvas->ClearRect(x - 2, y - 2, width + 3, height + 3);
	canvas->DrawRect(x, y, width, height, 255, 255, 255, 255);
	canvas->DrawLine(x, y + height - 17, x + width - 1, y + height - 17, 255, 255, 255, 255);
	const int barY = y + height - 15;
	if (progress == -1) {
		// The block that runs off the right end comes back in at the left.
		const float track = float(width - 4);
		const float blockX = intermediatePosition * track * 0.01f;
		int first = BlockWidth;
		if (39 + blockX > track)
			first = int(track + 1 - blockX);
		canvas->FillRect(int(float(x + 2) + blockX), barY, first, 13, fill.Red, fill.Green, fill.Blue, 255);
		if (BlockWidth - first)
			canvas->FillRect(x + 2, barY, BlockWidth - first, 13, fill.Red, fill.Green, fill.Blue, 255);
	} else if (progress > 0) {
		if (progress > 100)
			progress = 100;
		const float track = float(width - 4);
		const int filled = int(std::clamp(float(progress) * 0.01f * track, 0.0f, track));
		canvas->FillRect(x + 2, barY, filled, 13, fill.Red, fill.Green, fill.Blue, 255);
	}
	const int shade = progress >= 50 ? 0 : 255;
	canvas->DrawText(x + (width - Canvas::MeasureTextWidth(progressText)) / 2, y + height - 13, progressText, shade,
	                 shade, shade, 255);
}
