#pragma once

// How a wall cell is patterned, by its table's draw style; walls of style 0 have
// patterns of their own.
constexpr int STYLE_SPARSE = 1;  // four dots, staggered
constexpr int STYLE_DOTTED = 2;  // four dots in a square
constexpr int STYLE_SOLID = 3;   // every pixel
constexpr int STYLE_STRIPED = 4; // a diagonal stripe
