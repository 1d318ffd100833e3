#pragma once

#include <cstddef>
#include <cstdint>

// A small BSON 1.0 codec: the body of every binary save is one such document. It is a
// plain procedural unit: the structures below hold no resources of their own, every
// operation returns 0 on success and -1 on failure (the buffer's err bits say why), and
// the bytes a builder owns come from malloc and go back through Destroy.
//
// Arrays are written with whatever keys the caller gives: saves name each sign "sign"
// and each palette entry by its element's identifier, not by position.

// Type bytes of the elements.
enum BsonElementType : int
{
	BSON_EOO = 0,
	BSON_DOUBLE = 1,
	BSON_STRING = 2,
	BSON_OBJECT = 3,
	BSON_ARRAY = 4,
	BSON_BINDATA = 5,
	BSON_UNDEFINED = 6,
	BSON_OID = 7,
	BSON_BOOL = 8,
	BSON_DATE = 9,
	BSON_NULL = 10,
	BSON_REGEX = 11,
	BSON_DBREF = 12,
	BSON_CODE = 13,
	BSON_SYMBOL = 14,
	BSON_CODEWSCOPE = 15,
	BSON_INT = 16,
	BSON_TIMESTAMP = 17,
	BSON_LONG = 18,
};

// Binary subtypes the codec treats specially.
constexpr int BSON_BIN_BINARY_OLD = 2; // carries a second length inside the payload
constexpr int BSON_BIN_USER = 0x80;    // what the save writer uses for every blob

// Bits of BsonBuffer::err.
enum BsonErrorFlags : int
{
	BSON_SIZE_OVERFLOW = 0x01, // growing would pass 0x7FFFFFFF bytes (assigned, not OR-ed)
	BSON_NOT_UTF8 = 0x02,      // a key or text is not valid UTF-8; Finish then refuses
	BSON_FIELD_HAS_DOT = 0x04, // recorded only
	BSON_FIELD_INIT_DOLLAR = 0x08,
	BSON_ALREADY_FINISHED = 0x10,
};

constexpr int BSON_MAX_SIZE = 0x7FFFFFFF;
constexpr int BSON_MAX_DEPTH = 32;

struct BsonOid
{
	std::uint8_t bytes[12];
};

struct BsonTimestamp
{
	int increment;
	int time;
};

struct BsonIterator;

// A document being built, or a read-only view of one in memory.
struct BsonBuffer
{
	char *data;
	char *cursor;              // where the next byte goes; at least data + 4
	int dataSize;              // builder: bytes allocated; view: the document's length, or BSON_MAX_SIZE
	int finished;              // terminator and total length written; set at once for views
	int stack[BSON_MAX_DEPTH]; // offsets of the length fields of open sub-documents
	int stackPos;
	int err; // BsonErrorFlags

	// Builders.
	void Init();
	void InitWithSize(int size);
	// Read-only views. A view borrows its bytes unless Destroy is called on it.
	void InitEmpty();
	void InitFromData(char *bytes);
	void InitFromDataSized(char *bytes, int length);
	void InitFinishedData(char *bytes);
	static int Copy(BsonBuffer *target, const BsonBuffer *source);
	int Finish();
	void Destroy();
	int Size() const;
	const char *Data() const { return data; }

	int AppendInt(const char *key, int value);
	int AppendLong(const char *key, std::int64_t value);
	int AppendDouble(const char *key, double value);
	int AppendBool(const char *key, int value);
	int AppendNull(const char *key);
	int AppendUndefined(const char *key);
	int AppendString(const char *key, const char *text);
	int AppendStringN(const char *key, const char *text, int length);
	int AppendSymbol(const char *key, const char *text);
	int AppendSymbolN(const char *key, const char *text, int length);
	int AppendCode(const char *key, const char *text);
	int AppendCodeN(const char *key, const char *text, int length);
	int AppendCodeWithScope(const char *key, const char *code, const BsonBuffer *scope);
	int AppendCodeWithScopeN(const char *key, const char *code, int length, const BsonBuffer *scope);
	int AppendBinary(const char *key, int subtype, const char *bytes, int length);
	int AppendOid(const char *key, const BsonOid *oid);
	int AppendNewOid(const char *key);
	int AppendRegex(const char *key, const char *pattern, const char *options);
	int AppendDocument(const char *key, const BsonBuffer *document);
	// With a null key the element is copied whole, key included.
	int AppendElement(const char *key, const BsonIterator *element);
	int AppendTimestamp(const char *key, BsonTimestamp timestamp);
	int AppendDate(const char *key, std::int64_t milliseconds);
	int AppendTime(const char *key, std::int64_t seconds);
	int StartObject(const char *key);
	int StartArray(const char *key);
	int FinishObject();
	int FinishArray();

	// Building blocks of the appends.
	int StartElement(int type, const char *key, int valueSize);
	int AppendStringBase(const char *key, const char *text, int length, int type);
	int EnsureSpace(int bytes);
};

// The element cursor. Every iterator knows where the data around it ends; an element
// is reported only when its key and its whole value lie before that end and none of its
// lengths is negative. A walk that meets one that does not stops and sets `broken`.
struct BsonIterator
{
	const char *cursor; // the type byte of the current element
	int first;          // the next step only reports the element under the cursor
	const char *end;    // the walk never reads at or beyond this; null: no bound
	int broken;         // the walk stopped at an element that does not fit the data

	void Init(const BsonBuffer *buffer);
	// Over a whole document in memory, bounded by its own length field.
	void InitFromBuffer(const char *document);
	// The type of the element that is current afterwards, or 0 at the end.
	int Next();
	int More() const;
	int Find(const BsonBuffer *buffer, const char *key);

	int Type() const;
	const char *Key() const;
	const char *Value() const;
	int RawInt() const;
	std::int64_t RawLong() const;
	double RawDouble() const;
	int RawBool() const;
	const BsonOid *Oid() const;
	int Int() const;
	std::int64_t Long() const;
	double Double() const;
	int Bool() const;
	const char *String() const;
	int StringLength() const;
	const char *Code() const;
	void CodeScope(BsonBuffer *scope) const;
	std::int64_t Date() const;
	std::int64_t Time() const;
	BsonTimestamp Timestamp() const;
	int BinaryType() const;
	int BinaryLength() const;
	const char *BinaryData() const;
	const char *RegexPattern() const;
	const char *RegexOptions() const;
	const char *SubObject(BsonBuffer *view) const;
	void SubIterator(BsonIterator *sub) const;
	// Bytes of the current value that lie inside the data (the whole value once reported).
	int ValueBytesAvailable() const;
};

// The error hook: called before every fatal exit of the module and when a key fails
// the UTF-8 check. It may leave by throwing. Safe to set from any thread.
using BsonErrorHook = void (*)(const char *message);
BsonErrorHook SetBsonErrorHook(BsonErrorHook hook);
void ReportBsonError();
// Calls the hook, prints "error: <message>" and ends the process with status -5.
[[noreturn]] void BsonFatal(const char *message);
void PrintBsonError(const char *format, ...) __attribute__((format(printf, 1, 2)));
void *BsonAlloc(std::size_t size);
void *BsonRealloc(void *block, std::size_t size);
void BsonCheck(bool condition);
void BsonCheckMessage(bool condition, const char *message);

int CheckBsonKey(BsonBuffer *buffer, const char *key, int length);
int ValidateBsonString(BsonBuffer *buffer, const char *text, int length);
// The decimal text of an index into a buffer of at least 12 bytes.
void BsonIndexKey(char *text, int index);

void GenerateOid(BsonOid *oid);
void SetOidFuzzSource(int (*source)());
void SetOidIncrementSource(int (*source)());
// 25 bytes: 24 lower-case hex digits and a zero.
void OidToString(const BsonOid *oid, char *text);
void OidFromString(BsonOid *oid, const char *text);
std::uint32_t OidTime(const BsonOid *oid);

// Debug printing to standard output.
void PrintBson(const BsonBuffer *buffer);
void PrintBsonDocument(const char *data, int depth);
