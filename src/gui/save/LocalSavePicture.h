#pragma once

// The 200 x 200 picture the local save dialogue adds to the screen behind itself, in the
// layout Canvas::DrawSprite takes: a width byte, a height byte, then red, green, blue and
// alpha bytes a pixel, row by row.
const unsigned char *LocalSavePicture();
