#pragma once

#include "common/Matrix2.h"
#include "save/ParseException.h"
#include "simulation/Particle.h"
#include "simulation/Signs.h"

#include <algorithm>
#include <cstdint>
#include <json/json.h>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct BsonBuffer;
struct BsonIterator;

// One value per cell of a save's area, read as grid[y][x]; zero when allocated.
template<class T> class SaveGrid
{
public:
	SaveGrid() = default;
	SaveGrid(int width, int height) : width(width), cells(std::size_t(width) * std::size_t(height)) {}
	T *operator[](int y) { return cells.data() + std::size_t(y) * std::size_t(width); }
	const T *operator[](int y) const { return cells.data() + std::size_t(y) * std::size_t(width); }
	bool Empty() const { return cells.empty(); }

private:
	int width = 0;
	std::vector<T> cells;
};

// A world or a stamp in memory: the area's size in cells, its particles (positions in
// pixels from the area's top-left corner), its cell grids, the modes, signs, the palette
// of element identifiers and who made it. A save is either decoded (the particles and
// grids are here) or encoded only: it keeps just its bytes, and the size, modes, palette
// and authors of its last decode, so that a list of stamps costs little; it decodes on
// demand. A decoded save holds memory only for the particles it has.
class GameSave
{
public:
	int widthCells = 0;
	int heightCells = 0;
	// Made by a newer program, or writing it found elements that need this version.
	bool newerVersion = false;
	// An ambient-heat grid came with the save; only then does loading take it.
	bool hasAmbientMap = false;
	// Slots 0..partsCount-1 of parts are meaningful; a slot of type 0 is empty.
	int partsCount = 0;
	std::vector<Particle> parts;
	SaveGrid<std::uint8_t> wallMap;
	SaveGrid<float> fanVx, fanVy;
	SaveGrid<float> pressMap, vxMap, vyMap;
	SaveGrid<float> ambientMap; // kelvin

	bool waterEEnabled = false;
	bool legacyEnable = false; // heat simulation off
	bool gravityEnable = false;
	bool aheatEnable = false;
	bool paused = false;
	int gravityMode = 0;
	int airMode = 0;
	int edgeMode = 0;

	std::vector<Sign> signs;
	// (element identifier, the id this save stores it under)
	std::vector<std::pair<std::string, int>> palette;
	// Who made the save and what it was built from; an object, or null.
	Json::Value authors;

	// Empty and decoded, without bytes to go back to.
	GameSave(int widthCells, int heightCells);
	GameSave(const GameSave &other);
	GameSave &operator=(const GameSave &) = delete;
	// Keeps the bytes and stays decoded.
	GameSave(const char *bytes, int length);
	// Keeps the bytes, decodes once to check them, and keeps only the bytes: encoded only.
	explicit GameSave(std::vector<unsigned char> bytes);
	explicit GameSave(std::vector<char> bytes);
	~GameSave();

	void AllocateGrids(int width, int height);
	void FreeGrids();
	bool IsEncodedOnly() const { return !decoded; }
	// partsCount, never beyond the records there are.
	int SlotsInUse() const { return partsCount < 0 ? 0 : std::min(partsCount, int(parts.size())); }
	// Reads the kept bytes when not decoded yet. On failure the save stays encoded only.
	void Decode();
	void DropDecodedData();
	// Turns, flips or moves the whole save; decodes it first when needed.
	void ApplyTransform(Matrix2 transform, Vector2 translate);

	// The binary format. Null (and no exception) when the save cannot be written.
	std::unique_ptr<unsigned char[]> EncodeBinary(unsigned &length);
	std::unique_ptr<unsigned char[]> Encode(unsigned &length) { return EncodeBinary(length); }
	std::vector<unsigned char> EncodeToVector();

	// Chooses the reader by the magic; throws ParseException.
	void DecodeBytes(const unsigned char *data, int length);
	void DecodeBinary(const unsigned char *data, unsigned length);
	void DecodeLegacy(const unsigned char *data, int length);

	// The authors record between JSON and the document. Nested records are kept within
	// bounds: deep or numerous ones become bare save ids.
	static void AuthorsFromBson(BsonIterator &document, Json::Value &authors, int depth);
	static void AuthorsToBson(BsonBuffer *document, const Json::Value &authors, int depth);
	static std::set<int> GatherLinkIds(const Json::Value &record);

private:
	bool decoded = false;
	bool hasBytes = false;
	std::vector<unsigned char> savedBytes;

	void ClearDataFields();
	void ClearModes();
	void DecodeKeptBytes();
};

// The BSON error hook of save reading: every fatal condition of the codec ends the read.
[[noreturn]] void ThrowBsonParseError(const char *message);
