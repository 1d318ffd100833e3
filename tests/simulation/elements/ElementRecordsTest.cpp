/*
 * Builds the list of built-in elements once and compares its records with names, numbers and sets
 * of ids written out here. Records() holds the shared list, Record() picks an entry by id, and
 * IdsWhere() turns a yes-or-no question about a record into the set of ids that answer yes. Some
 * tests go through a table and check a sample field by field; others demand an exact set, so an
 * element that gains or loses a trait fails them too. No world is made, and the list is const, so
 * the tests can run in any order.
 */
#include "simulation/elements/ElementClasses.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

// The built-in records against the numbers of the element families: what a player sees
// in the menu, how things fall, burn, melt and freeze.

namespace
{
// The short names in id order, as saves and scripts know them.
constexpr const char *shortNames[] = {
    "NONE",   "DUST",  "WATR",  "OIL",   "FIRE",  "STNE",  "LAVA", "GUNP", "NITR", "CLNE", "GAS",  "PLEX",  "GOO",
    "ICEI",   "METL",  "SPRK",  "SNOW",  "WOOD",  "NEUT",  "PLUT", "PLNT", "ACID", "VOID", "WTRV", "CNCT",  "DSTW",
    "SALT",   "SLTW",  "DMND",  "BMTL",  "BRMT",  "PHOT",  "URAN", "WAX",  "MWAX", "PSCN", "NSCN", "LNTG",  "INSL",
    "BHOL",   "WHOL",  "RBDM",  "LRBD",  "NTCT",  "SAND",  "GLAS", "PTCT", "BGLA", "THDR", "PLSM", "ETRD",  "NICE",
    "NBLE",   "BTRY",  "LCRY",  "STKM",  "SWCH",  "SMKE",  "DESL", "COAL", "LO2",  "O2",   "INWR", "YEST",  "DYST",
    "THRM",   "GLOW",  "BRCK",  "HFLM",  "FIRW",  "FUSE",  "FSEP", "AMTR", "BCOL", "PCLN", "HSWC", "IRON",  "MORT",
    "LIFE",   "DLAY",  "CO2",   "DRIC",  "CBNW",  "STOR",  "PVOD", "CONV", "CAUS", "LIGH", "TESC", "DEST",  "SPNG",
    "RIME",   "FOG",   "BCLN",  "LOVE",  "DEUT",  "WARP",  "PUMP", "FWRK", "PIPE", "FRZZ", "FRZW", "GRAV",  "BIZR",
    "BIZRG",  "BIZRS", "INST",  "ISOZ",  "ISZS",  "PRTI",  "PRTO", "PSTE", "PSTS", "ANAR", "VINE", "INVIS", "116",
    "SPAWN2", "SPAWN", "SHLD1", "SHLD2", "SHLD3", "SHLD4", "LOLZ", "WIFI", "FILT", "ARAY", "BRAY", "STKM2", "BOMB",
    "C5",     "SING",  "QRTZ",  "PQRT",  "EMP",   "BREC",  "ELEC", "ACEL", "DCEL", "BANG", "IGNT", "BOYL",  "GEL",
    "TRON",   "TTAN",  "EXOT",  "146",   "EMBR",  "H2",    "SOAP", "NBHL", "NWHL", "MERC", "PBCN", "GPMP",  "CLST",
    "WIRE",   "GBMB",  "FIGH",  "FRAY",  "RPEL",  "PPIP",  "DTEC", "DMG",  "TSNS", "VIBR", "BVBR", "CRAY",  "PSTN",
    "FRME",   "GOLD",  "TUNG",  "PSNS",  "PROT",  "VIRS",  "VRSS", "VRSG", "GRVT", "DRAY", "CRMC", "HEAC",  "SAWD",
    "POLO",   "RFRG",  "RFGL",  "LSNS",
};

// The reference stays good for the whole run, so callers may keep references to single records as
// well.
const std::vector<Element> &Records()
{
	// Built on the first call and kept: later calls skip BuildElementList, and no static set up
	// before main depends on it.
	static const std::vector<Element> records = BuildElementList();
	return records;
}

// The id is the position in the list. One outside it, a negative one included, makes at() throw,
// which fails the test instead of reading past the end.
const Element &Record(int id)
{
	return Records().at(id);
}

// Takes a plain function pointer, so only lambdas that capture nothing fit. Comparing the whole
// set catches both a missing and an unexpected element, and the failure prints both sets of ids.
std::set<int> IdsWhere(bool (*test)(const Element &))
{
	std::set<int> ids;
	for (int id = 0; id < int(Records().size()); id++)
		if (test(Record(id)))
			ids.insert(id);
	return ids;
}
} // namespace

TEST(ElementRecords, EveryBuiltInElementIsListedOnceUnderItsIdentifier)
{
	// An assertion, not an expectation: the loop over the ids below counts on exactly 186 records.
	// With fewer, Record() would throw; with more, the extra ones would escape the comparison with
	// shortNames.
	ASSERT_EQ(Records().size(), 186u);
	std::set<std::string> identifiers;
	for (const Element &e : Records()) {
		const std::string identifier = e.Identifier;
		// Searching backwards from position 0 can match only at the very start, so 0 means the
		// prefix is there, and a prefix further along gives npos.
		EXPECT_EQ(identifier.rfind("DEFAULT_PT_", 0), 0u) << identifier;
		// insert() answers false in its second part when the identifier is already in the set,
		// which is how a repeat shows up.
		EXPECT_TRUE(identifiers.insert(identifier).second) << identifier << " twice";
	}
	// Ties order to identity: id 130 must be DEFAULT_PT_C5, and id 116, whose short name is its
	// number, DEFAULT_PT_116. A record inserted in the middle would shift each one after it and
	// fail from there on.
	for (int id = 0; id < 186; id++)
		EXPECT_EQ(Record(id).Identifier, std::string("DEFAULT_PT_") + shortNames[id]) << "id " << id;
}

TEST(ElementRecords, AllButTheLeftOverBrianElementExist)
{
	// The disabled record still fills its place in the list, which keeps EMBR at 147 and those
	// after it at their ids.
	EXPECT_EQ(IdsWhere([](const Element &e) { return e.Enabled == 0; }), std::set<int>{PT_146});
	EXPECT_STREQ(Record(PT_146).Name, "BRAN");
}

TEST(ElementRecords, NamesShownInTheMenuWhereTheyDifferFromTheShortName)
{
	// The first entry is spelled std::pair because the loop takes its element type from it; the
	// bare braces after it are converted to that type. The two kinds of name can cross: BHOL is
	// the short name of id 39, shown as VACU, while the name BHOL belongs to id 150, whose short
	// name is NBHL. METL, SAND and LSNS are rows where both names agree.
	for (auto [id, name] :
	     {std::pair{0, ""}, {7, "GUN"},     {11, "C-4"},   {13, "ICE"},   {37, "LN2"},   {39, "VACU"},  {40, "VENT"},
	      {60, "LOXY"},     {61, "OXYG"},   {68, "CFLM"},  {82, "BUBW"},  {104, "BIZG"}, {105, "BIZS"}, {115, "INVS"},
	      {116, "EQVE"},    {117, "SPWN2"}, {118, "SPWN"}, {119, "SHLD"}, {120, "SHD2"}, {121, "SHD3"}, {122, "SHD4"},
	      {128, "STK2"},    {130, "C-5"},   {135, "BREL"}, {139, "TNT"},  {140, "IGNC"}, {146, "BRAN"}, {148, "HYGN"},
	      {150, "BHOL"},    {151, "WHOL"},  {156, "WWLD"}, {14, "METL"},  {44, "SAND"},  {185, "LSNS"}})
		EXPECT_STREQ(Record(id).Name, name) << "id " << id;
}

TEST(ElementRecords, OnlyTheseElementsHaveNoMenuButton)
{
	// Having no button is separate from being disabled: of these fifteen only PT_146 is disabled,
	// so the other fourteen exist in the world without a button to pick them by.
	const std::set<int> hidden = {PT_EMBR,  PT_BRAY, PT_DYST, PT_RFGL,  PT_VRSS,   PT_VRSG, PT_SHLD2, PT_SHLD3,
	                              PT_SHLD4, PT_PSTS, PT_116,  PT_SPAWN, PT_SPAWN2, PT_LIFE, PT_146};
	EXPECT_EQ(IdsWhere([](const Element &e) { return e.MenuVisible == 0; }), hidden);
}

TEST(ElementRecords, TheHiddenSectionsHoldOneAndTenElements)
{
	EXPECT_EQ(IdsWhere([](const Element &e) { return e.MenuSection == 16; }), std::set<int>{PT_PSTS});
	// The section does not decide visibility. BIZRG, BIZRS, MORT, LOLZ, LOVE and FRZW are in
	// section 17 yet missing from the set of elements without a button, while SPAWN has no button
	// and sits in SC_SOLIDS.
	const std::set<int> seventeen = {PT_SHLD2, PT_SHLD3, PT_SHLD4, PT_BIZRG, PT_BIZRS,
	                                 PT_MORT,  PT_LOLZ,  PT_LOVE,  PT_116,   PT_FRZW};
	EXPECT_EQ(IdsWhere([](const Element &e) { return e.MenuSection == 17; }), seventeen);
}

TEST(ElementRecords, MenuSectionsOfASampleAcrossTheMenu)
{
	for (auto [id, section] :
	     {std::pair{PT_SPRK, SC_ELEC}, {PT_EMP, SC_ELEC},       {PT_DRAY, SC_ELEC},      {PT_PUMP, SC_POWERED},
	      {PT_PCLN, SC_POWERED},       {PT_PPIP, SC_POWERED},   {PT_LSNS, SC_SENSOR},    {PT_PIPE, SC_FORCE},
	      {PT_DMG, SC_FORCE},          {PT_FIRE, SC_EXPLOSIVE}, {PT_CFLM, SC_EXPLOSIVE}, {PT_PLSM, SC_GAS},
	      {PT_LAVA, SC_LIQUID},        {PT_PSTE, SC_LIQUID},    {PT_BCOL, SC_POWDERS},   {PT_WOOD, SC_SOLIDS},
	      {PT_FILT, SC_SOLIDS},        {PT_SPAWN, SC_SOLIDS},   {PT_PHOT, SC_NUCLEAR},   {PT_WARP, SC_NUCLEAR},
	      {PT_STKM, SC_SPECIAL},       {PT_NONE, SC_SPECIAL},   {PT_LIFE, SC_LIFE},      {PT_CLNE, SC_SPECIAL}})
		EXPECT_EQ(Record(id).MenuSection, section) << Record(id).Name;
}

TEST(ElementRecords, StateChangesOfASampleAcrossTheFamilies)
{
	// Four limits, each followed by the element it leads to. Rows are filled by position, and a
	// whole number fits a limit as well as a target, so a swapped pair can still compile.
	struct Thresholds
	{
		int id;
		float lowPressure;
		int lowPressureTarget;
		float highPressure;
		int highPressureTarget;
		// Temperatures are in kelvin: water turns to ice at 273.15, which is 0 degrees Celsius.
		float lowTemperature;
		int lowTemperatureTarget;
		float highTemperature;
		int highTemperatureTarget;
	};
	// Short names that keep the table narrow. A side without a change pairs none with -257 or 257
	// for pressure and -1 or 10000 for temperature, but a limit may also stand without a target,
	// as TUNG's 3695 does. PT_NONE is a real target, element 0: LNTG at 77 turns into nothing.
	constexpr int none = NO_TRANSITION, special = SPECIAL_TRANSITION;
	// Several rows are two halves of one change and should be edited together. RBDM melts into
	// LRBD at 312 and LRBD sets again at 311, one degree lower, while RFRG and RFGL share the same
	// pressure, 2, in both directions.
	const Thresholds cases[] = {
	    {PT_WATR, -257, none, 257, none, 273.15f, PT_ICEI, 373, PT_WTRV},
	    {PT_SLTW, -257, none, 257, none, 252.05f, PT_ICEI, 383, special},
	    {PT_ICEI, -257, none, 0.8f, PT_SNOW, -1, none, 252.05f, special},
	    {PT_LAVA, -257, none, 257, none, 9999, special, 10000, none},
	    {PT_WTRV, -257, none, 257, none, 371, special, 10000, none},
	    {PT_LNTG, -257, none, 257, none, 63, PT_NICE, 77, PT_NONE},
	    {PT_GAS, -257, none, 6, PT_OIL, -1, none, 573, PT_FIRE},
	    {PT_DESL, -257, none, 5, PT_FIRE, -1, none, 335, PT_FIRE},
	    {PT_RFRG, -257, none, 2, PT_RFGL, -1, none, 10000, none},
	    {PT_RFGL, 2, PT_RFRG, 257, none, -1, none, 10000, none},
	    {PT_PSTS, 0.5f, PT_PSTE, 257, none, -1, none, 10000, none},
	    {PT_PSTE, -257, none, 0.5f, PT_PSTS, -1, none, 747, PT_BRCK},
	    {PT_SHLD1, -257, none, 7, PT_NONE, -1, none, 10000, none},
	    {PT_SHLD4, -257, none, 40, PT_NONE, -1, none, 10000, none},
	    {PT_BMTL, -257, none, 1, special, -1, none, 1273, PT_LAVA},
	    {PT_BRCK, -257, none, 8.8f, PT_STNE, -1, none, 1223, PT_LAVA},
	    {PT_PIPE, -257, none, 10, PT_BRMT, -1, none, 10000, none},
	    {PT_WIFI, -257, none, 15, PT_BRMT, -1, none, 10000, none},
	    {PT_TUNG, -257, none, 257, none, -1, none, 3695, none},
	    {PT_HEAC, -257, none, 257, none, -1, none, 1887.15f, none},
	    {PT_RBDM, -257, none, 257, none, -1, none, 312, PT_LRBD},
	    {PT_LRBD, -257, none, 257, none, 311, PT_RBDM, 961, PT_FIRE},
	    {PT_BIZR, -257, none, 257, none, 100, PT_BIZRG, 400, PT_BIZRS},
	    {PT_VIRS, -257, none, 257, none, 305, PT_VRSS, 673, PT_VRSG},
	    {PT_FRZZ, -257, none, 1.8f, PT_SNOW, 50, PT_ICEI, 273.15f, PT_FRZW},
	    {PT_FIRE, -257, none, 257, none, -1, none, 2773, PT_PLSM},
	    {PT_STKM, -257, none, 257, none, -1, none, 620, PT_FIRE},
	    {PT_POLO, -257, none, 257, none, -1, none, 526.95f, PT_LAVA},
	    {PT_CRMC, -257, none, 257, none, -1, none, 2887.15f, special},
	    {PT_O2, -257, none, 257, none, 90, PT_LO2, 10000, none},
	};
	for (const Thresholds &t : cases) {
		const Element &e = Record(t.id);
		// Adds the element's name to each failure until the end of this pass, since the checks
		// below print only field names and values.
		SCOPED_TRACE(e.Name);
		// Floats are compared exactly, with no tolerance, so the table must hold a number that
		// rounds to the same float as the record's. As expectations, the checks let one run report
		// each wrong field of each row.
		EXPECT_EQ(e.LowPressure, t.lowPressure);
		EXPECT_EQ(e.LowPressureTransition, t.lowPressureTarget);
		EXPECT_EQ(e.HighPressure, t.highPressure);
		EXPECT_EQ(e.HighPressureTransition, t.highPressureTarget);
		EXPECT_EQ(e.LowTemperature, t.lowTemperature);
		EXPECT_EQ(e.LowTemperatureTransition, t.lowTemperatureTarget);
		EXPECT_EQ(e.HighTemperature, t.highTemperature);
		EXPECT_EQ(e.HighTemperatureTransition, t.highTemperatureTarget);
	}
}

TEST(ElementRecords, WeightFallTemperatureAndHeatOfASample)
{
	// In these rows falldown follows the kind of matter: 1 for TYPE_PART, 2 for TYPE_LIQUID and 0
	// for the rest.
	struct Body
	{
		int id;
		int weight;
		int falldown;
		float temperature;
		int heatConduct;
		int hardness;
		unsigned int properties;
	};
	const Body cases[] = {
	    {PT_SAND, 90, 1, 295.15f, 150, 1, TYPE_PART},
	    {PT_WATR, 30, 2, 293.15f, 29, 20, TYPE_LIQUID | PROP_CONDUCTS | PROP_NEUTPASS | PROP_LIFE_DEC},
	    {PT_GAS, 1, 0, 297.15f, 42, 1, TYPE_GAS | PROP_NEUTPASS},
	    {PT_PHOT, -1, 0, 1195.15f, 251, 0, TYPE_ENERGY | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC},
	    {PT_PROT, -1, 0, 295.15f, 61, 0, TYPE_ENERGY},
	    {PT_STKM, 50, 0, 309.75f, 0, 0, PROP_NOCTYPEDRAW},
	    {PT_NONE, 100, 0, 295.15f, 0, 1, 0},
	    {PT_CFLM, 2, 0, 0.0f, 88, 1, TYPE_GAS | PROP_LIFE_DEC | PROP_LIFE_KILL},
	    {PT_PLSM, 1, 0, 10273.15f, 5, 0, TYPE_GAS | PROP_LIFE_DEC | PROP_LIFE_KILL},
	    {PT_DEST, 101, 1, 295.15f, 150, 0, TYPE_PART | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC},
	    {PT_INSL, 100, 0, 295.15f, 0, 10, TYPE_SOLID},
	    {PT_SPRK, 100, 0, 295.15f, 251, 1, TYPE_SOLID | PROP_LIFE_DEC},
	    {PT_FILT, 100, 0, 295.15f, 251, 1, TYPE_SOLID | PROP_LIFE_DEC | PROP_NOAMBHEAT},
	    {PT_MORT, -1, 0, 299.15f, 60, 0, TYPE_GAS},
	    {PT_TRON, 100, 0, 0.0f, 40, 0, TYPE_SOLID | PROP_LIFE_DEC | PROP_LIFE_KILL},
	    {PT_LIFE, 100, 0, 9000.0f, 40, 0, TYPE_SOLID | PROP_LIFE},
	    {PT_NICE, 100, 0, 35.0f, 46, 20, TYPE_SOLID},
	    {PT_ISZS, 100, 0, 140.0f, 251, 1, TYPE_SOLID},
	    {PT_SAWD, 18, 1, 295.15f, 70, 30, TYPE_PART | PROP_NEUTPASS},
	    {PT_MERC, 91, 2, 295.15f, 251, 20, TYPE_LIQUID | PROP_CONDUCTS | PROP_NEUTABSORB | PROP_LIFE_DEC},
	    {PT_POLO, 90, 1, 388.15f, 251, 0, TYPE_PART | PROP_NEUTPASS | PROP_DEADLY | PROP_RADIOACTIVE | PROP_LIFE_DEC},
	    {PT_BCLN, 100, 0, 295.15f, 251, 12,
	     TYPE_SOLID | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC | PROP_DRAWONCTYPE | PROP_NOCTYPEDRAW},
	    {PT_EMBR, 30, 1, 773.15f, 29, 20, TYPE_PART | PROP_LIFE_DEC | PROP_LIFE_KILL | PROP_SPARKSETTLE},
	    {PT_SPAWN2, 100, 0, 295.15f, 0, 1, TYPE_SOLID},
	};
	for (const Body &b : cases) {
		const Element &e = Record(b.id);
		SCOPED_TRACE(e.Name);
		EXPECT_EQ(e.Weight, b.weight);
		EXPECT_EQ(e.Falldown, b.falldown);
		EXPECT_EQ(e.Temperature, b.temperature);
		EXPECT_EQ(e.HeatConduct, b.heatConduct);
		EXPECT_EQ(e.Hardness, b.hardness);
		// The whole set of flags must match, so an extra flag fails as surely as a missing one.
		// STKM, for instance, has PROP_NOCTYPEDRAW and no TYPE_ flag at all.
		EXPECT_EQ(e.Properties, b.properties);
	}
}

TEST(ElementRecords, HowASampleRidesTheAirAndFalls)
{
	struct Motion
	{
		int id;
		// The order here is the column order of the table below. All eight are floats, so the
		// compiler would not notice two of them changing places.
		float advection, airDrag, airLoss, loss, collision, gravity, diffusion, hotAir;
	};
	// Signs matter as much as sizes: FIRE and ANAR have negative gravity where SAND has 0.3, and
	// ANAR's advection and air drag are negative too.
	const Motion cases[] = {
	    {PT_SAND, 0.4f, 0.04f, 0.94f, 0.95f, -0.1f, 0.3f, 0, 0},
	    {PT_SAWD, 0.7f, 0.02f, 0.96f, 0.8f, 0, 0.1f, 0, 0},
	    {PT_WATR, 0.6f, 0.01f, 0.98f, 0.95f, 0, 0.1f, 0, 0},
	    {PT_FIRE, 0.9f, 0.04f, 0.97f, 0.2f, 0, -0.1f, 0, 0.001f},
	    {PT_ANAR, -0.7f, -0.02f, 0.96f, 0.8f, 0.1f, -0.1f, 0, 0},
	    {PT_THDR, 0, 0, 1, 0.3f, -0.99f, 0.6f, 0.62f, 0},
	    {PT_O2, 2, 0, 0.99f, 0.3f, -0.1f, 0, 3, 0},
	    {PT_SNOW, 0.7f, 0.01f, 0.96f, 0.9f, -0.1f, 0.05f, 0.01f, -0.00005f},
	    {PT_NEUT, 0, 0, 1, 1, -0.99f, 0, 0.01f, 0.002f},
	    {PT_STKM, 0.5f, 0, 0.2f, 1, 0, 0, 0, 0},
	    {PT_SING, 0.7f, 0.36f, 0.96f, 0.8f, 0.1f, 0.12f, 0, -0.001f},
	    {PT_PRTI, 0, 0, 0.9f, 0, 0, 0, 0, -0.005f},
	    {PT_BHOL, 0, 0, 0.95f, 0, 0, 0, 0, -0.01f},
	    {PT_INSL, 0, 0, 0.95f, 0, 0, 0, 0, 0},
	    {PT_WIRE, 0, 0, 0, 0, 0, 0, 0, 0},
	    {PT_SPAWN, 0, 0, 1, 0, 0, 0, 0, 0},
	    {PT_LRBD, 0.3f, 0.02f, 0.95f, 0.8f, 0, 0.15f, 0, 0.000001f},
	};
	for (const Motion &m : cases) {
		const Element &e = Record(m.id);
		SCOPED_TRACE(e.Name);
		EXPECT_EQ(e.Advection, m.advection);
		EXPECT_EQ(e.AirDrag, m.airDrag);
		EXPECT_EQ(e.AirLoss, m.airLoss);
		EXPECT_EQ(e.Loss, m.loss);
		EXPECT_EQ(e.Collision, m.collision);
		EXPECT_EQ(e.Gravity, m.gravity);
		EXPECT_EQ(e.Diffusion, m.diffusion);
		// Some of these values are tiny, down to 0.000001 for LRBD, so a fixed tolerance wide
		// enough for the other columns could let a wrong one through.
		EXPECT_EQ(e.HotAir, m.hotAir);
	}
}

TEST(ElementRecords, WhatBurnsExplodesAndMelts)
{
	// The three numbers are compared as one tuple, so a failure shows them together. They vary
	// independently: LO2 has the highest flammability here, 5000, with explosive 0, while GUNP has
	// 600 with explosive 1.
	for (auto [id, flammable, explosive, meltable] : {std::tuple{PT_GUNP, 600, 1, 0},
	                                                  {PT_NITR, 1000, 2, 0},
	                                                  {PT_PLEX, 1000, 2, 50},
	                                                  {PT_RBDM, 1000, 1, 50},
	                                                  {PT_WOOD, 20, 0, 0},
	                                                  {PT_LO2, 5000, 0, 0},
	                                                  {PT_VRSG, 500, 0, 0},
	                                                  {PT_INSL, 7, 0, 0},
	                                                  {PT_THRM, 0, 0, 2},
	                                                  {PT_STNE, 0, 0, 5},
	                                                  {PT_METL, 0, 0, 1},
	                                                  {PT_DMND, 0, 0, 0}})
		EXPECT_EQ(std::tuple(Record(id).Flammable, Record(id).Explosive, Record(id).Meltable),
		          std::tuple(flammable, explosive, meltable))
		    << Record(id).Name;
}

TEST(ElementRecords, TheConductorsAreTheOnesTheSparkRulesName)
{
	// SPRK is not in the set: the spark itself lacks PROP_CONDUCTS, and the flag belongs to the
	// materials that carry it.
	const std::set<int> conductors = {PT_WATR, PT_METL, PT_SLTW, PT_BMTL, PT_BRMT, PT_PSCN, PT_NSCN, PT_RBDM,
	                                  PT_LRBD, PT_NTCT, PT_PTCT, PT_ETRD, PT_NBLE, PT_INWR, PT_IRON, PT_CBNW,
	                                  PT_TESC, PT_BREC, PT_TTAN, PT_MERC, PT_GOLD, PT_TUNG};
	EXPECT_EQ(IdsWhere([](const Element &e) { return (e.Properties & PROP_CONDUCTS) != 0; }), conductors);
	// The parentheses around the expected set keep the macro from taking the commas inside its
	// braces as separators between arguments.
	EXPECT_EQ(IdsWhere([](const Element &e) { return (e.Properties & PROP_RADIOACTIVE) != 0; }),
	          (std::set<int>{PT_URAN, PT_PLUT, PT_POLO}));
	// Masking looks at one flag and ignores the others, so PHOT counts although it also carries
	// two life flags.
	EXPECT_EQ(IdsWhere([](const Element &e) { return (e.Properties & TYPE_ENERGY) != 0; }),
	          (std::set<int>{PT_PHOT, PT_NEUT, PT_ELEC, PT_PROT, PT_GRVT}));
}

TEST(ElementRecords, LightReflectedByWhatDoesNotReflectItAll)
{
	// The masks fit in 30 bits, and 0x3FFFFFFF, as for GLAS and METL, has all of them set. DUST's
	// 0x3FFFFFC0 lacks the lowest six, SNOW's 0x03FFFFFF the highest four, and 0 leaves no bit to
	// reflect.
	for (auto [id, mask] : {std::pair{PT_DUST, 0x3FFFFFC0u},
	                        {PT_GOO, 0x3FFAAA00u},
	                        {PT_SNOW, 0x03FFFFFFu},
	                        {PT_PLNT, 0x0007C000u},
	                        {PT_GOLD, 0x3C038100u},
	                        {PT_SPRK, 0u},
	                        {PT_PSCN, 0u},
	                        {PT_NSCN, 0u},
	                        {PT_COAL, 0u},
	                        {PT_BCOL, 0u},
	                        {PT_LAVA, 0x3FF00000u},
	                        {PT_NITR, 0x7C000u},
	                        {PT_PLEX, 0x1F00003Eu},
	                        {PT_NBLE, 0x3FFF8000u},
	                        {PT_URAN, 0x3FC000u},
	                        {PT_PLUT, 0x1FCE00u},
	                        {PT_POLO, 0xFF200u},
	                        {PT_ACID, 0x1FE001FEu},
	                        {PT_GLAS, 0x3FFFFFFFu},
	                        {PT_METL, 0x3FFFFFFFu}})
		EXPECT_EQ(Record(id).PhotonReflectWavelengths, mask) << Record(id).Name;
}

TEST(ElementRecords, OnlyDustDuplicatorAndSawdustAreDrawnWithoutARoutine)
{
	// ElementTest::Draw calls the Graphics pointer directly, so a particle given to it must not be
	// of one of these three elements. Adding an element without a routine means extending this
	// set.
	EXPECT_EQ(IdsWhere([](const Element &e) { return e.Graphics == nullptr; }),
	          (std::set<int>{PT_DUST, PT_DRAY, PT_SAWD}));
}

TEST(ElementRecords, DescriptionsAreQuotedExactly)
{
	// The strings are compared by their characters, so even a changed full stop or space fails.
	for (auto [id, text] :
	     {std::pair{PT_EMP, "Electromagnetic pulse. Breaks activated electronics."},
	      {PT_SPRK,
	       "Electricity. The basis of all electronics in QZB, travels along wires and other conductive elements."},
	      {PT_STKM, "Stickman. Don't kill him! Control with the arrow keys."},
	      {PT_NONE, "Erases particles."},
	      {PT_LOLZ, "Lolz"},
	      {PT_146, "Brian 6 S6/B246/3"},
	      {PT_LIFE, "Game Of Life! B3/S23"},
	      {PT_PRTI, "Portal IN. Particles go in here. Also has temperature dependent channels. (same as WIFI)"},
	      {PT_MWAX, "Liquid Wax. Hardens into WAX at 45 degrees."}})
		EXPECT_STREQ(Record(id).Description, text);
	// Covers the whole list, the disabled PT_146 included, so a new element needs a text of its
	// own.
	for (const Element &e : Records())
		EXPECT_STRNE(e.Description, "No description") << e.Name;
}

TEST(ElementRecords, OnlyTheEraserDrawsItsOwnMenuIcon)
{
	// A null pointer here means the element has no icon routine of its own; only element 0 may
	// have one.
	EXPECT_EQ(IdsWhere([](const Element &e) { return e.IconGenerator != nullptr; }), std::set<int>{PT_NONE});
}
