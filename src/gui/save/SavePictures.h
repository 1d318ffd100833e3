#pragma once

// The 200 x 200 pictures the save dialogues add to the screen behind themselves, in the
// layout Canvas::DrawSprite takes: a width byte, a height byte, then red, green, blue and
// alpha bytes a pixel, row by row.
const unsigned char *LocalSavePicture();
const unsigned char *ServerSavePicture();
