#pragma once

#include <vector>

// The three pictures that desktop integration hands to the desktop, as complete PNG
// files with 8-bit red, green, blue and alpha.
std::vector<unsigned char> SaveFileIconPng32();
std::vector<unsigned char> SaveFileIconPng16();
std::vector<unsigned char> DesktopIconPng48();
