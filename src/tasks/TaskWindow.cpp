/*
 * Shows a running task in a small window with a title, a status line and a progress bar. The
 * constructor attaches the window as listener and starts the task; each tick then polls it, and
 * the Notify methods store what OnDraw paints. An error or the end of the task sets done, which
 * makes the tick try to close the window.
 */
#include "tasks/TaskWindow.h"

#include "graphics/Canvas.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/interface/Label.h"
#include "gui/interface/ProgressBar.h"
#include "gui/interface/Style.h"

namespace
{
ui::Label *AddLabel(ui::Window &window, ui::Point position, std::string text)
{
	auto *label = new ui::Label(position, {window.Size.X - 8, 15}, std::move(text));
	label->Appearance.HorizontalAlign = ui::Style::AlignLeft;
	label->Appearance.VerticalAlign = ui::Style::AlignMiddle;
	window.AddComponent(label);
	return label;
}
} // namespace

TaskWindow::TaskWindow(const std::string &title, Task *task, bool closeOnDone)
    : ui::Window({-1, -1}, {240, 60}), task(task), title(title), closeOnDone(closeOnDone)
{
	MakeSelfOwned();
	AddLabel(*this, {4, 5}, title)->TextColour = ui::StyleColour::WarningTitle;
	// Must exist before AttachListener, which calls NotifyStatus at once and so writes to this
	// label.
	statusLabel = AddLabel(*this, {4, 23}, "");
	ShowOnTop();
	this->task->AttachListener(this);
	this->task->Start();
}

TaskWindow::~TaskWindow() = default;

void TaskWindow::NotifyProgress(Task *)
{
	progress = task->GetProgress();
	// A negative progress means that no percentage is known; 42 gives "42%".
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
	// Deletion is scheduled only if the window really closed, so a refused call can be repeated on
	// a later tick.
	if (CloseIfTop())
		ScheduleDelete();
}

void TaskWindow::OnTick(float dt)
{
	intermediatePosition += dt;
	// Sweeps from 0 to 100 and starts over, giving the bar a moving position that does not depend
	// on progress.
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
	canvas->ClearRect(x - 2, y - 2, width + 3, height + 3);
	canvas->DrawRect(x, y, width, height, 255, 255, 255, 255);
	// With the height of 60 the line lies at 43 and the bar spans 45 to 57, two pixels in from
	// each side.
	canvas->DrawLine(x, y + height - 17, x + width - 1, y + height - 17, 255, 255, 255, 255);
	// A progress past 100 is kept as 100; its text keeps the value delivered.
	if (progress > 100)
		progress = 100;
	ui::DrawProgressFill(*canvas, x + 2, y + height - 15, width - 4, 13, progress, intermediatePosition);
	// White text up to 49, black from 50 on, as the centred text then has the fill behind it.
	const int shade = progress >= 50 ? 0 : 255;
	canvas->DrawText(x + (width - Canvas::MeasureTextWidth(progressText)) / 2, y + height - 13, progressText, shade,
	                 shade, shade, 255);
}
