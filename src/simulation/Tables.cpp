/*
 * Holds the constant data for walls, menu sections and Life variants, and hands it out as freshly
 * built vectors. The constexpr arrays are private to this source, so callers reach them only
 * through the copy functions, and changing a returned vector leaves the arrays as they were.
 * Position carries meaning: walls are found by wall id, Life menu rows by variant, and Life rules
 * by variant plus one. The old Life ids and the latent heats have no array behind them and are
 * computed on every call. Nothing here keeps mutable state, so the functions can be called in any
 * order.
 */
#include "simulation/Tables.h"

#include "common/Geometry.h"
#include "simulation/elements/ElementList.h"

#include <iterator>

namespace
{
// clang-format off
constexpr WallTypeInfo wallTypes[] = {
	{0x808080, 0x000000, 0, "ERASE", "DEFAULT_WL_ERASE", "Erases walls."},
	{0xC0C0C0, 0x101010, 0, "CONDUCTIVE WALL", "DEFAULT_WL_CNDTW", "Blocks everything. Conductive."},
	{0x808080, 0x808080, 0, "EWALL", "DEFAULT_WL_EWALL", "E-Wall. Becomes transparent when electricity is connected."},
	{0xFF8080, 0xFF2008, 1, "DETECTOR", "DEFAULT_WL_DTECT", "Detector. Generates electricity when a particle is inside."},
	{0x808080, 0x000000, 0, "STREAMLINE", "DEFAULT_WL_STRM", "Streamline. Set start point of a streamline."},
	{0x8080FF, 0x000000, 1, "FAN", "DEFAULT_WL_FAN", "Fan. Accelerates air. Use the line tool to set direction and strength."},
	{0xC0C0C0, 0x101010, 2, "LIQUID WALL", "DEFAULT_WL_LIQD", "Allows liquids, blocks all other particles. Conductive."},
	{0x808080, 0x000000, 1, "ABSORB WALL", "DEFAULT_WL_ABSRB", "Absorbs particles but lets air currents through."},
	{0x808080, 0x000000, 3, "WALL", "DEFAULT_WL_WALL", "Basic wall, blocks everything."},
	{0x3C3C3C, 0x000000, 1, "AIRONLY WALL", "DEFAULT_WL_AIR", "Allows air, but blocks all particles."},
	{0x575757, 0x000000, 1, "POWDER WALL", "DEFAULT_WL_POWDR", "Allows powders, blocks all other particles."},
	{0xFFFF22, 0x101010, 2, "CONDUCTOR", "DEFAULT_WL_CNDTR", "Conductor. Allows all particles to pass through and conducts electricity."},
	{0x242424, 0x101010, 0, "EHOLE", "DEFAULT_WL_EHOLE", "E-Hole. absorbs particles, releases them when powered."},
	{0x579777, 0x000000, 1, "GAS WALL", "DEFAULT_WL_GAS", "Allows gases, blocks all other particles."},
	{0xFFEE00, 0xAA9900, 4, "GRAVITY WALL", "DEFAULT_WL_GRVTY", "Gravity wall. Newtonian Gravity has no effect inside a box drawn with this."},
	{0xFFAA00, 0xAA5500, 4, "ENERGY WALL", "DEFAULT_WL_ENRGY", "Allows energy particles, blocks all other particles."},
	{0xDCDCDC, 0x000000, 1, "AIRBLOCK WALL", "DEFAULT_WL_NOAIR", "Allows all particles, but blocks air."},
	{0x808080, 0x000000, 0, "ERASEALL", "DEFAULT_WL_ERASEA", "Erases walls, particles, and signs."},
};
// The array takes its length from its rows, so this stops the build when a row is missing or
// extra. It can't see two rows swapped: FAN must stay at index 5 because WL_FAN is 5.
static_assert(std::size(wallTypes) == UI_WALLCOUNT);

// Sections 16 and 17 are hidden and have no row: their elements have no button.
constexpr MenuSectionInfo menuSections[] = {
	{"\xC1", "Walls", 0, 1},
	{"\xC2", "Electronics", 0, 1},
	{"\xD6", "Powered Materials", 0, 1},
	{"\x99", "Sensors", 0, 1},
	{"\xE2", "Force", 0, 1},
	{"\xC3", "Explosives", 0, 1},
	{"\xC5", "Gases", 0, 1},
	{"\xC4", "Liquids", 0, 1},
	{"\xD0", "Powders", 0, 1},
	{"\xD1", "Solids", 0, 1},
	{"\xC6", "Radioactive", 0, 1},
	{"\xCC", "Special", 0, 1},
	{"\xD2", "Game Of Life", 0, 1},
	{"\xD7", "Tools", 0, 1},
	{"\xE7", "Favorites", 0, 1},
	{"\xE4", "Decoration tools", 0, 1},
};
static_assert(std::size(menuSections) == SC_TOTAL);

// Row order and the variant column must agree. The rule in the description is only text here; the
// numbers are in lifeRules, so the two have to be changed together. A third part gives the number
// of states, as in B37/S3458/4, and its absence means 2.
constexpr LifeTypeInfo lifeTypes[] = {
	{"GOL", 0x0CAC00, 0, "Game Of Life: Begin 3/Stay 23"},
	{"HLIF", 0xFF0000, 1, "High Life: B36/S23"},
	{"ASIM", 0x0000FF, 2, "Assimilation: B345/S4567"},
	{"2x2", 0xFFFF00, 3, "2x2: B36/S125"},
	{"DANI", 0x00FFFF, 4, "Day and Night: B3678/S34678"},
	{"AMOE", 0xFF00FF, 5, "Amoeba: B357/S1358"},
	{"MOVE", 0xFFFFFF, 6, "'Move' particles. Does not move things.. it is a life type: B368/S245"},
	{"PGOL", 0xE05010, 7, "Pseudo Life: B357/S238"},
	{"DMOE", 0x500000, 8, "Diamoeba: B35678/S5678"},
	{"34", 0x500050, 9, "34: B34/S34"},
	{"LLIF", 0x505050, 10, "Long Life: B345/S5"},
	{"STAN", 0x5000FF, 11, "Stains: B3678/S235678"},
	{"SEED", 0xFBEC7D, 12, "Seeds: B2/S"},
	{"MAZE", 0xA8E4A0, 13, "Maze: B3/S12345"},
	{"COAG", 0x9ACD32, 14, "Coagulations: B378/S235678"},
	{"WALL", 0x0047AB, 15, "Walled cities: B45678/S2345"},
	{"GNAR", 0xE5B73B, 16, "Gnarl: B1/S1"},
	{"REPL", 0x259588, 17, "Replicator: B1357/S1357"},
	{"MYST", 0x0C3C00, 18, "Mystery: B3458/S05678"},
	{"LOTE", 0xFF0000, 19, "Living on the Edge: B37/S3458/4"},
	{"FRG2", 0x00FF00, 20, "Like Frogs rule: B3/S124/3"},
	{"STAR", 0x0000FF, 21, "Like Star Wars rule: B278/S3456/6"},
	{"FROG", 0x00AA00, 22, "Frogs: B34/S12/3"},
	{"BRAN", 0xCCCC00, 23, "Brian 6: B246/S6/3"},
};
// A new variant needs a row here, one in lifeRules and an id in CopyLifeTypeTable. HLIF, variant
// 1, reads B36/S23 and uses rule row 2: count 2 holds 1, count 3 holds 3 and count 6 holds 2.
static_assert(std::size(lifeTypes) == NGOL);

// For 0..8 live neighbours: 1 survives, 2 is born, 3 both; then the number of states.
constexpr LifeRuleRow lifeRules[] = {
	{0, 0, 0, 0, 0, 0, 0, 0, 0, 2},
	{0, 0, 1, 3, 0, 0, 0, 0, 0, 2},
	{0, 0, 1, 3, 0, 0, 2, 0, 0, 2},
	{0, 0, 0, 2, 3, 3, 1, 1, 0, 2},
	{0, 1, 1, 2, 0, 1, 2, 0, 0, 2},
	{0, 0, 0, 3, 1, 0, 3, 3, 3, 2},
	{0, 1, 0, 3, 0, 3, 0, 2, 1, 2},
	{0, 0, 1, 2, 1, 1, 2, 0, 2, 2},
	{0, 0, 1, 3, 0, 2, 0, 2, 1, 2},
	{0, 0, 0, 2, 0, 3, 3, 3, 3, 2},
	{0, 0, 0, 3, 3, 0, 0, 0, 0, 2},
	{0, 0, 0, 2, 2, 3, 0, 0, 0, 2},
	{0, 0, 1, 3, 0, 1, 3, 3, 3, 2},
	{0, 0, 2, 0, 0, 0, 0, 0, 0, 2},
	{0, 1, 1, 3, 1, 1, 0, 0, 0, 2},
	{0, 0, 1, 3, 0, 1, 1, 3, 3, 2},
	{0, 0, 1, 1, 3, 3, 2, 2, 2, 2},
	{0, 3, 0, 0, 0, 0, 0, 0, 0, 2},
	{0, 3, 0, 3, 0, 3, 0, 3, 0, 2},
	{1, 0, 0, 2, 2, 3, 1, 1, 3, 2},
	{0, 0, 0, 3, 1, 1, 0, 2, 1, 4},
	{0, 1, 1, 2, 1, 0, 0, 0, 0, 3},
	{0, 0, 2, 1, 1, 1, 1, 2, 2, 6},
	{0, 1, 1, 2, 2, 0, 0, 0, 0, 3},
	{0, 0, 2, 0, 2, 0, 3, 0, 0, 3},
};
// clang-format on
static_assert(std::size(lifeRules) == NGOL + 1);
} // namespace

// The copied rows still point at the same string literals, which live as long as the program, so
// no text is duplicated and none may be freed.
std::vector<WallTypeInfo> CopyWallTypeTable()
{
	// A row can't be built from a pointer, so these braces select the iterator-range constructor.
	return {std::begin(wallTypes), std::end(wallTypes)};
}

std::vector<MenuSectionInfo> CopyMenuSectionTable()
{
	return {std::begin(menuSections), std::end(menuSections)};
}

std::vector<LifeTypeInfo> CopyLifeMenuTable()
{
	return {std::begin(lifeTypes), std::end(lifeTypes)};
}

// Rows are arrays of plain numbers, so this copy shares nothing with the constant table.
std::vector<LifeRuleRow> CopyLifeRuleTable()
{
	return {std::begin(lifeRules), std::end(lifeRules)};
}

// The index in the result is the variant, so the three ranges must be appended in this order:
// index 12 gives 134 and index 19 gives 142.
std::vector<int> CopyLifeTypeTable()
{
	// Variants 0..11 were ids 78..89, 12..18 were 134..140 and 19..23 were 142..146.
	std::vector<int> ids;
	for (int id = 78; id <= 89; id++)
		ids.push_back(id);
	for (int id = 134; id <= 140; id++)
		ids.push_back(id);
	// Id 141 belongs to no variant; joining this range to the previous one would shift variants 19
	// to 23 by one.
	for (int id = 142; id <= 146; id++)
		ids.push_back(id);
	// 12 + 7 + 5 ids make 24, equal to NGOL, though no assertion checks it.
	return ids;
}

std::vector<int> CopyLatentHeatTable()
{
	// Parentheses matter: they give PT_NUM zeros, where braces would give a vector of just two
	// numbers. Elements not set below keep 0.
	std::vector<int> heat(PT_NUM, 0);
	heat[PT_WATR] = heat[PT_DSTW] = heat[PT_SLTW] = heat[PT_CBNW] = 7500;
	heat[PT_ICEI] = heat[PT_SNOW] = 1095;
	heat[PT_METL] = 919;
	return heat;
}
