#pragma once

#include "gui/interface/Component.h"

#include <string>

class Canvas;

namespace ui
{
// Fills the inside of a progress bar: the progress's share of the box, nothing for 0 or
// less, or, while the progress is not known (-1), a 40-pixel block at the position (0..100)
// that runs off the right end and comes back in at the left.
void DrawProgressFill(Canvas &canvas, int x, int y, int width, int height, int progress, float blockPosition);

// A framed bar filled to a percentage, or an endlessly moving block while the progress
// is unknown, with a status text in the middle.
class ProgressBar : public Component
{
public:
	// Progress that is not known: the block moves.
	static constexpr int Indeterminate = -1;

	ProgressBar(Point position, Point size, int startProgress, std::string startStatus);

	void Tick(float dt) override;
	void Draw(const Point &screenPosition) override;

	// Never above 100; values below 0 are kept (-1 moves the block).
	virtual void SetProgress(int progress);
	virtual int GetProgress() const { return Progress; }
	virtual void SetStatus(std::string status) { ProgressStatus = std::move(status); }
	virtual std::string GetStatus() const { return ProgressStatus; }

private:
	int Progress;
	// Where the moving block is, 0..100.
	float IntermediatePos = 0;
	std::string ProgressStatus;
};
} // namespace ui
