#pragma once

#include "graphics/Pixel.h"

#include <utility>
#include <vector>

// A small picture held by a local save's record.
class Thumbnail
{
public:
	// Two integers the caller gives and the record carries along without meaning.
	int ID;
	int Datestamp;
	// width × height pixels, row after row from the top; empty when there is no picture.
	std::vector<Pixel> pixels;
	int width;
	int height;

	// Copies width × height pixels when given; holds none for a null pointer.
	Thumbnail(int id, int datestamp, const Pixel *source, std::pair<int, int> size);

	// Shrinks the picture in place to fit the box, keeping its aspect ratio; -1 leaves a
	// side unlimited. Never enlarges.
	void Resize(int boxWidth, int boxHeight);
	void Resize(std::pair<int, int> box) { Resize(box.first, box.second); }
};
