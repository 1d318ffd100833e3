#pragma once

// Hue in degrees, saturation and value 0..255; red, green, blue 0..255.
//
// HsvToRgb writes nothing for a hue of 360 or more: the outputs keep what the caller put
// there. Element colour tables stepped past 359 rely on repeating their last colour.
void HsvToRgb(int hue, int saturation, int value, int *red, int *green, int *blue);
// A grey gives hue 0 and saturation 0.
void RgbToHsv(int red, int green, int blue, int *hue, int *saturation, int *value);
