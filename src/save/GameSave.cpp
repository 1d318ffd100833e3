/*
 * Holds a save either decoded or as bytes only and moves it between the two states. The
 * constructors taking bytes store them and run Decode, which fills grids, particles and signs
 * through DecodeBytes; DropDecodedData discards those, and a later Decode rebuilds them from the
 * same bytes. The flags decoded and hasBytes steer this: without kept bytes neither method does
 * anything, so data that could not be rebuilt stays.
 */
#include "save/GameSave.h"

#include <iostream>

GameSave::GameSave(int widthCells, int heightCells)
{
	ClearDataFields();
	ClearModes();
	AllocateGrids(widthCells, heightCells);
	decoded = true;
}

// A copy keeps everything but newerVersion, which tells where the original came from.
GameSave::GameSave(const GameSave &other)
    : hasAmbientMap(other.hasAmbientMap), waterEEnabled(other.waterEEnabled), legacyEnable(other.legacyEnable),
      gravityEnable(other.gravityEnable), aheatEnable(other.aheatEnable), paused(other.paused),
      gravityMode(other.gravityMode), airMode(other.airMode), edgeMode(other.edgeMode), signs(other.signs),
      palette(other.palette), authors(other.authors), decoded(other.decoded), hasBytes(other.hasBytes),
      savedBytes(other.savedBytes)
{
	widthCells = other.widthCells;
	heightCells = other.heightCells;
	// A copy of an encoded-only save starts with empty grids and decodes later from its own copy
	// of the bytes.
	if (other.decoded) {
		parts = other.parts;
		wallMap = other.wallMap;
		fanVx = other.fanVx;
		fanVy = other.fanVy;
		pressMap = other.pressMap;
		vxMap = other.vxMap;
		vyMap = other.vyMap;
		ambientMap = other.ambientMap;
	}
	partsCount = other.partsCount;
}

GameSave::GameSave(const char *bytes, int length)
{
	ClearDataFields();
	ClearModes();
	// A zero or negative length leaves no bytes, yet decoding still runs, so DecodeBytes decides
	// about empty input.
	if (length > 0)
		savedBytes.assign(bytes, bytes + length);
	hasBytes = true;
	DecodeKeptBytes();
}

GameSave::GameSave(std::vector<unsigned char> bytes) : savedBytes(std::move(bytes))
{
	ClearDataFields();
	ClearModes();
	hasBytes = true;
	DecodeKeptBytes();
	// Reached only when the bytes decoded; an exception leaves the constructor first, so no object
	// is made from unreadable bytes.
	DropDecodedData();
}

GameSave::GameSave(std::vector<char> bytes) : GameSave(std::vector<unsigned char>(bytes.begin(), bytes.end())) {}

GameSave::~GameSave() = default;

void GameSave::ClearDataFields()
{
	widthCells = 0;
	heightCells = 0;
	newerVersion = false;
	hasAmbientMap = false;
	partsCount = 0;
	FreeGrids();
	authors = Json::Value();
}

void GameSave::ClearModes()
{
	waterEEnabled = false;
	legacyEnable = false;
	gravityEnable = false;
	aheatEnable = false;
	paused = false;
	gravityMode = 0;
	airMode = 0;
	edgeMode = 0;
}

// The message goes to standard output before the exception travels on, as the screens
// that build saves from files have always relied on.
void GameSave::DecodeKeptBytes()
{
	try {
		Decode();
	} catch (const ParseException &e) {
		std::cout << e.what() << std::endl;
		throw;
	}
}

void GameSave::AllocateGrids(int width, int height)
{
	widthCells = width;
	heightCells = height;
	partsCount = 0;
	parts.clear();
	wallMap = SaveGrid<std::uint8_t>(width, height);
	fanVx = SaveGrid<float>(width, height);
	fanVy = SaveGrid<float>(width, height);
	pressMap = SaveGrid<float>(width, height);
	vxMap = SaveGrid<float>(width, height);
	vyMap = SaveGrid<float>(width, height);
	ambientMap = SaveGrid<float>(width, height);
}

void GameSave::FreeGrids()
{
	parts = {};
	wallMap = {};
	fanVx = {};
	fanVy = {};
	pressMap = {};
	vxMap = {};
	vyMap = {};
	ambientMap = {};
}

void GameSave::Decode()
{
	if (!hasBytes || decoded)
		return;
	// Old formats set only some of the modes, so values of an earlier decode would otherwise
	// linger.
	ClearModes();
	decoded = true;
	try {
		DecodeBytes(savedBytes.data(), int(savedBytes.size()));
	} catch (...) {
		// Half a world is no world: a failed read leaves nothing decoded behind.
		decoded = false;
		FreeGrids();
		signs.clear();
		throw;
	}
}

void GameSave::DropDecodedData()
{
	if (!decoded || !hasBytes)
		return;
	decoded = false;
	FreeGrids();
	// DecodeLegacy appends to signs; any left here would appear twice after the next Decode.
	signs.clear();
}

// An empty vector means that EncodeBinary could not write the save.
std::vector<unsigned char> GameSave::EncodeToVector()
{
	unsigned length = 0;
	std::unique_ptr<unsigned char[]> bytes = EncodeBinary(length);
	if (!bytes)
		return {};
	return std::vector<unsigned char>(bytes.get(), bytes.get() + length);
}
