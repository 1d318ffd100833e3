#pragma once

#include <cstdint>

// The binary save format: a 12-byte header ("OZV1", version, cell size, width and height
// in cells one byte each, the document's size little-endian) and one bzip2 stream holding
// a BSON document. Shared by the writer and the reader.
namespace save_format
{
constexpr unsigned char MAGIC[4] = {'O', 'Z', 'V', '1'};
constexpr int HEADER_SIZE = 12;
constexpr int VERSION = 92;
constexpr int CELL_SIZE = 4;
constexpr int BLOB_SUBTYPE = 0x80;
// "partsPos" holds a 24-bit count for every pixel of every cell.
constexpr int POSITION_BYTES = 3;
constexpr int POSITION_BYTES_PER_CELL = CELL_SIZE * CELL_SIZE * POSITION_BYTES;

// The program identity written into "origin"; readers ignore it.
constexpr int MINOR_VERSION = 1;
constexpr int BUILD_NUMBER = 332;
constexpr int SNAPSHOT_ID = 1;
constexpr int MOD_ID = 4;

// The largest document a reader accepts: one below 200 MiB.
constexpr std::uint32_t MAX_DOCUMENT_SIZE = 0x0C7FFFFF;
// The newest "minimumVersion" this program reads.
constexpr int READABLE_MAJOR = 92;
constexpr int READABLE_MINOR = 1;

// Field descriptor of a particle record: which optional fields follow the type and the
// temperature, and how wide they are.
enum FieldBits : unsigned
{
	TEMPERATURE_WIDE = 0x0001,
	LIFE_PRESENT = 0x0002,
	LIFE_WIDE = 0x0004,
	TMP_PRESENT = 0x0008,
	TMP_WIDE = 0x0010,
	CTYPE_PRESENT = 0x0020,
	DCOLOUR_PRESENT = 0x0040,
	VX_PRESENT = 0x0080,
	VY_PRESENT = 0x0100,
	CTYPE_WIDE = 0x0200,
	TMP2_PRESENT = 0x0400,
	TMP2_WIDE = 0x0800,
	TMP_WIDEST = 0x1000,
	PAVG_PRESENT = 0x2000,
};

// A one-byte temperature is an offset from room temperature.
constexpr double ROOM_TEMPERATURE = 294.15;
constexpr double NARROW_TEMPERATURE_BASE = 293.65;
constexpr double NARROW_TEMPERATURE_RANGE = 127;

constexpr int WALL_FAN = 5;
constexpr int WALL_TYPE_COUNT = 18;

// Grid values: pressure and air velocity within ±255 in steps of 1/128, fans within
// about ±2 in steps of 1/64, particle velocities in steps of 1/16.
constexpr float AIR_LIMIT = 255.0f;
constexpr float AIR_OFFSET = 256.0f;
constexpr float AIR_SCALE = 128.0f;
constexpr float FAN_SCALE = 64.0f;
constexpr float PARTICLE_SPEED_SCALE = 16.0f;
constexpr float BYTE_CENTRE = 127.0f;

// Wall numbers of older saves turned into today's; other numbers come back unchanged.
int ConvertOldWallNumber(int wall);
} // namespace save_format
