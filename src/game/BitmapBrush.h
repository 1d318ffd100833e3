#pragma once

#include "simulation/Brush.h"

#include <memory>
#include <string>
#include <vector>

// A brush drawn by the player: a square mask read from a file in "Brushes". It keeps the
// shape as read and resamples it at every radius, so growing and shrinking never loses
// detail. At its own size it keeps the file's bytes.
class BitmapBrush : public Brush
{
public:
	// side x side bytes, row by row; side is odd.
	BitmapBrush(std::vector<unsigned char> shape, int side);

	ui::Point GetSourceSize() const { return sourceSize; }

	// A brush from the bytes of a brush file, or null when they are no square; the reason
	// goes to `reason` (". Could not open" or ". Invalid bitmap size").
	static std::unique_ptr<BitmapBrush> FromFileData(const std::vector<unsigned char> &data, std::string &reason);
	// Every readable brush file of the directory, in the order the directory search gives;
	// the others are reported on standard output and skipped. A file larger than the
	// largest mask a brush keeps whole is not read, and is skipped as one that could not
	// be opened: a brush keeps its file's shape for life.
	static std::vector<std::unique_ptr<Brush>> LoadBrushFiles(const std::string &directory);

protected:
	void FillArea(const MaskArea &area, unsigned char *out) const override;

private:
	void Resample(const MaskArea &area, unsigned char *out) const;

	ui::Point sourceSize;
	std::unique_ptr<unsigned char[]> source;
};
