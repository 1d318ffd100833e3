#pragma once

#include <array>
#include <cstdint>
#include <vector>

// Wall ids, the index of a cell's wall in `wallMap`, in saves and in the wall table.
constexpr int WL_ERASE = 0; // no wall
constexpr int WL_CNDTW = 1; // conductive wall: blocks everything
constexpr int WL_EWALL = 2; // blocks until powered
constexpr int WL_DTECT = 3; // detector: charges the wires when a particle is inside
constexpr int WL_STRM = 4;  // streamline start point
constexpr int WL_FAN = 5;
constexpr int WL_LIQD = 6; // lets only liquids in
constexpr int WL_ABSRB = 7;
constexpr int WL_WALL = 8; // blocks everything; the border of the solid edge mode
constexpr int WL_AIR = 9;  // lets only air through
constexpr int WL_POWDR = 10;
constexpr int WL_CNDTR = 11;
constexpr int WL_EHOLE = 12; // holds particles until powered
constexpr int WL_GAS = 13;
constexpr int WL_GRVTY = 14; // shields Newtonian gravity
constexpr int WL_ENRGY = 15;
constexpr int WL_NOAIR = 16;  // blocks only air
constexpr int WL_ERASEA = 17; // erases walls, particles and signs
constexpr int UI_WALLCOUNT = 18;

// A cell's electric charge when a wire is charged; it runs down by one a frame.
constexpr std::uint8_t WIRE_CHARGE = 16;

// The walls that carry charge: sparks charge them, and a charge spreads along them.
constexpr bool IsConductiveWall(int wall)
{
	return wall == WL_CNDTW || wall == WL_EWALL || wall == WL_DTECT || wall == WL_LIQD || wall == WL_CNDTR ||
	       wall == WL_EHOLE;
}

struct WallTypeInfo
{
	std::uint32_t colour; // 0xRRGGBB
	std::uint32_t eglow;  // glow colour 0xRRGGBB
	int drawstyle;        // how the renderer patterns the cell, 0..4
	const char *name;
	const char *identifier;
	const char *descs;
};

struct MenuSectionInfo
{
	const char *icon; // one glyph of the built-in font
	const char *name;
	int itemcount;
	int doshow;
};

struct LifeTypeInfo
{
	const char *name;
	std::uint32_t colour;
	int variant;
	const char *description;
};

constexpr int SC_TOTAL = 16;
constexpr int NGOL = 24;

// Columns 0..8 of a Life rule row: what a count of live neighbours does.
constexpr int LIFE_RULE_SURVIVE = 1;
constexpr int LIFE_RULE_BORN = 2;
// Column 9: the number of states of the variant.
constexpr int LIFE_RULE_STATES = 9;
using LifeRuleRow = std::array<int, 10>;

// Copies of the constant tables.
std::vector<WallTypeInfo> CopyWallTypeTable();
std::vector<MenuSectionInfo> CopyMenuSectionTable();
std::vector<LifeTypeInfo> CopyLifeMenuTable();
// 25 rows: row v + 1 belongs to variant v, row 0 to none.
std::vector<LifeRuleRow> CopyLifeRuleTable();
// The element ids the Life variants had in old saves.
std::vector<int> CopyLifeTypeTable();
// 256 values by element id; kept by the simulation, read by nothing.
std::vector<int> CopyLatentHeatTable();
