#pragma once

#include <memory>

class PixelImage;

// The ground of an interface tool's icon: black, in a one-pixel grey frame.
std::unique_ptr<PixelImage> FramedToolIcon(int width, int height);
