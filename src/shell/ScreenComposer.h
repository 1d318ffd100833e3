#pragma once

#include <cstdint>
#include <vector>

class WorkerPool;

// Turning the window-sized picture (1617 x 940 pixels of 0x00RRGGBB) into the rows of
// the SDL screen: copied as it is, doubled, converted to the screen's pixel format, or
// as a red/cyan anaglyph for 3-D glasses. Free of SDL, so that it can be checked
// against plain memory.

// How the screen stores a pixel. Most screens store 0x00RRGGBB already and take the
// fast path; any other 32-bit layout is described by each channel's loss and shift.
struct ScreenFormat
{
	bool native = true;
	uint8_t redLoss = 0, greenLoss = 0, blueLoss = 0;
	uint8_t redShift = 16, greenShift = 8, blueShift = 0;
};

// Rows first..end-1 of the picture.
struct RowSpan
{
	int first;
	int end;
};

// Writes the picture into the screen's pixels. pitchPixels is the screen's row length
// in whole pixels. With factor 2 every picture pixel becomes a 2 x 2 block. A depth
// other than 0 draws the anaglyph: each eye sees the picture shifted by depth pixels
// to its side.
//
// Only the rows that differ from what the screen holds are written, and those are
// returned, in order, as spans; rows that match are left alone, so that only the part
// of the picture that changed has to be sent to the display. With workers the rows are
// shared out among them.
std::vector<RowSpan> ComposeScreen(const uint32_t *picture, uint32_t *screen, int pitchPixels, int factor, int depth,
                                   const ScreenFormat &format, WorkerPool *workers = nullptr);

// The anaglyph's one output pixel from its left and right samples; an absent sample
// (outside the picture) gives nothing to the channels it feeds.
uint32_t AnaglyphPixel(const uint32_t *left, const uint32_t *right);

// In 3-D mode the system pointer is hidden, since it would show in one eye only; this
// arrow is drawn into the picture instead, with its tip at (x, y), clipped pixel by
// pixel at the picture's edges.
void DrawArrow(uint32_t *picture, int x, int y);

// Stores one pixel when (x, y) lies in the picture.
void SetScreenPixel(uint32_t *picture, uint32_t colour, int x, int y);
