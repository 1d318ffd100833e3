/*
 * Builds a document in one malloc block that grows on demand, and sets up views over bytes owned
 * elsewhere. An append normally calls StartElement, which reserves room for the type byte, key and
 * value together, and the Put helpers then write at the cursor without checking space. Length
 * fields come before their content, so they are filled in afterwards: sub-documents through the
 * stack of offsets, the whole document in Finish. Close open sub-documents before Finish, and call
 * Finish before Size or Copy. Setting finished stops StartElement from adding to a completed
 * document or a view.
 */
#include "bson/Bson.h"
#include "bson/Layout.h"

#include <cstdlib>
#include <cstring>

using namespace bson_layout;

namespace
{
// The shared empty document that empty views point at; never written.
char emptyDocument[5] = {5, 0, 0, 0, 0};

// Bytes written so far. A buffer begun with no allocation still counts its length field.
std::int64_t Used(const BsonBuffer *b)
{
	return b->data ? b->cursor - b->data : 4;
}

int Grow(BsonBuffer *b, std::int64_t newSize)
{
	// The offset is taken before the realloc, since the block may move and the old cursor would
	// then point into freed memory. With no block yet, realloc allocates one and the cursor lands
	// at 4, just past the length field.
	const std::int64_t used = Used(b);
	b->data = static_cast<char *>(BsonRealloc(b->data, std::size_t(newSize)));
	b->cursor = b->data + used;
	b->dataSize = int(newSize);
	return 0;
}

// Growth for n more bytes: half as much again as the old size plus the need, at most
// BSON_MAX_SIZE, and never less than what must be held.
int GrowFor(BsonBuffer *b, std::int64_t n, bool forTerminator)
{
	// Sizes are 64-bit here so that adding n to a nearly full buffer cannot wrap an int before the
	// limit is checked.
	const std::int64_t used = Used(b);
	const bool fits = forTerminator ? used < b->dataSize : used + n <= b->dataSize;
	if (fits)
		return 0;
	const std::int64_t wanted = std::int64_t(b->dataSize) + n;
	double newSize = double(wanted) * 1.5;
	if (newSize > double(BSON_MAX_SIZE)) {
		if (wanted == BSON_MAX_SIZE) {
			b->err = BSON_SIZE_OVERFLOW;
			return -1;
		}
		newSize = BSON_MAX_SIZE;
	}
	// The factor applies to the allocated size, which is 0 for a buffer begun empty, so the result
	// can be too small. Needing 7 bytes there gives 7 * 1.5 = 10, which is raised to 4 + 7 = 11 to
	// cover the length field.
	std::int64_t size = std::int64_t(newSize);
	if (size < used + n)
		size = used + n;
	if (size > BSON_MAX_SIZE) {
		b->err = BSON_SIZE_OVERFLOW;
		return -1;
	}
	return Grow(b, size);
}

// The caller must have reserved the space already; the same holds for the other Put helpers.
void PutBytes(BsonBuffer *b, const void *bytes, std::size_t length)
{
	// memcpy must not be given a null pointer even for zero bytes, and an empty blob may come with
	// one.
	if (length)
		std::memcpy(b->cursor, bytes, length);
	b->cursor += length;
}

void PutByte(BsonBuffer *b, int byte)
{
	*b->cursor++ = char(byte);
}

void PutInt32(BsonBuffer *b, std::int32_t value)
{
	WriteInt32(b->cursor, value);
	b->cursor += 4;
}

void PutInt64(BsonBuffer *b, std::int64_t value)
{
	WriteInt64(b->cursor, value);
	b->cursor += 8;
}

// Borrows the bytes without copying and sets just these two fields; callers that need the cursor,
// finished or err set do so themselves.
void MakeView(BsonBuffer *b, char *bytes, int size)
{
	b->data = bytes;
	b->dataSize = size;
}

int StartSubDocument(BsonBuffer *b, int type, const char *key)
{
	if (b->stackPos >= BSON_MAX_DEPTH)
		return -1;
	// Five bytes cover the smallest sub-document: its length field and its terminator.
	if (b->StartElement(type, key, 5) == -1)
		return -1;
	// An offset is kept, not a pointer, because later growth may move the block. The zero written
	// next only holds the place until FinishSubDocument.
	b->stack[b->stackPos++] = int(b->cursor - b->data);
	PutInt32(b, 0);
	return 0;
}

int FinishSubDocument(BsonBuffer *b)
{
	if (b->stackPos <= 0)
		return -1;
	if (GrowFor(b, 1, true) == -1)
		return -1;
	PutByte(b, 0);
	// The length counts its own four bytes and the terminator. An object "a" opened first in a
	// document has its length field at 7; closed while empty, the cursor is at 12, so 5 is stored.
	const int start = b->stack[--b->stackPos];
	WriteInt32(b->data + start, std::int32_t(b->cursor - (b->data + start)));
	return 0;
}
} // namespace

void BsonBuffer::Init()
{
	InitWithSize(128);
}

void BsonBuffer::InitWithSize(int size)
{
	// A size of zero or less allocates nothing, and the first append or Finish makes the block.
	// Otherwise the first four bytes are left for the total length, which stays unwritten until
	// Finish.
	data = size > 0 ? static_cast<char *>(BsonAlloc(std::size_t(size))) : nullptr;
	dataSize = size > 0 ? size : 0;
	cursor = data ? data + 4 : nullptr;
	finished = 0;
	stackPos = 0;
	err = 0;
}

void BsonBuffer::InitEmpty()
{
	MakeView(this, emptyDocument, BSON_MAX_SIZE);
	cursor = data + 4;
	finished = 1;
	stackPos = 0;
	err = 0;
}

void BsonBuffer::InitFromData(char *bytes)
{
	MakeView(this, bytes, BSON_MAX_SIZE);
}

void BsonBuffer::InitFromDataSized(char *bytes, int length)
{
	MakeView(this, bytes, length);
}

void BsonBuffer::InitFinishedData(char *bytes)
{
	MakeView(this, bytes, BSON_MAX_SIZE);
	stackPos = 0;
	finished = 1;
}

int BsonBuffer::Copy(BsonBuffer *target, const BsonBuffer *source)
{
	// An unfinished source has no valid length field to copy by, so it is refused. The target's
	// old block is overwritten, not freed, so pass a target that owns nothing.
	if (!target || !source->finished)
		return -1;
	if (source->data) {
		const int size = source->Size();
		target->data = static_cast<char *>(BsonAlloc(std::size_t(size)));
		std::memcpy(target->data, source->data, std::size_t(size));
		target->dataSize = size;
		target->cursor = target->data + size;
	} else {
		target->data = nullptr;
		target->cursor = nullptr;
		target->dataSize = 0;
	}
	target->finished = 1;
	target->stackPos = 0;
	target->err = 0;
	return 0;
}

int BsonBuffer::Finish()
{
	// The UTF-8 bit is tested first, so a document with a rejected key or text keeps failing. A
	// repeated call on a finished one returns 0 and writes nothing.
	if (err & BSON_NOT_UTF8)
		return -1;
	if (finished)
		return 0;
	if (GrowFor(this, 1, true) == -1)
		return -1;
	PutByte(this, 0);
	// The total includes the length field and terminator: a document without elements comes to 4 +
	// 1 = 5.
	WriteInt32(data, std::int32_t(cursor - data));
	finished = 1;
	return 0;
}

void BsonBuffer::Destroy()
{
	// The shared empty document is static storage and must not reach free. Clearing data makes a
	// second Destroy harmless, and finished = 1 makes appends fail until the buffer is initialised
	// again.
	if (data != emptyDocument)
		std::free(data);
	data = nullptr;
	cursor = nullptr;
	err = 0;
	finished = 1;
}

int BsonBuffer::Size() const
{
	return data ? ReadInt32(data) : 0;
}

int BsonBuffer::EnsureSpace(int bytes)
{
	return GrowFor(this, bytes, false);
}

int BsonBuffer::StartElement(int type, const char *key, int valueSize)
{
	if (finished) {
		err |= BSON_ALREADY_FINISHED;
		return -1;
	}
	const std::int64_t keyLength = std::int64_t(std::strlen(key));
	// The extra 2 is for the type byte and the key's zero. Growth and the key check both come
	// before the first write, so a failure leaves the cursor where it was.
	if (GrowFor(this, std::int64_t(valueSize) + keyLength + 2, false) == -1)
		return -1;
	if (CheckBsonKey(this, key, int(keyLength)) == -1) {
		ReportBsonError();
		return -1;
	}
	PutByte(this, type);
	PutBytes(this, key, std::size_t(keyLength) + 1);
	return 0;
}

int BsonBuffer::AppendStringBase(const char *key, const char *text, int length, int type)
{
	// Checked before StartElement, so that a rejected text does not leave a type and key without a
	// value.
	if (ValidateBsonString(this, text, length) == -1)
		return -1;
	if (StartElement(type, key, length + 5) == -1)
		return -1;
	// The stored length counts the zero: "hi" is written as 3, then three bytes, 7 in all, which
	// is the length + 5 reserved above.
	PutInt32(this, length + 1);
	PutBytes(this, text, std::size_t(length));
	PutByte(this, 0);
	return 0;
}

int BsonBuffer::AppendInt(const char *key, int value)
{
	if (StartElement(BSON_INT, key, 4) == -1)
		return -1;
	PutInt32(this, value);
	return 0;
}

int BsonBuffer::AppendLong(const char *key, std::int64_t value)
{
	if (StartElement(BSON_LONG, key, 8) == -1)
		return -1;
	PutInt64(this, value);
	return 0;
}

int BsonBuffer::AppendDouble(const char *key, double value)
{
	if (StartElement(BSON_DOUBLE, key, 8) == -1)
		return -1;
	WriteDouble(cursor, value);
	cursor += 8;
	return 0;
}

int BsonBuffer::AppendBool(const char *key, int value)
{
	if (StartElement(BSON_BOOL, key, 1) == -1)
		return -1;
	PutByte(this, value != 0);
	return 0;
}

int BsonBuffer::AppendNull(const char *key)
{
	return StartElement(BSON_NULL, key, 0);
}

int BsonBuffer::AppendUndefined(const char *key)
{
	return StartElement(BSON_UNDEFINED, key, 0);
}

int BsonBuffer::AppendString(const char *key, const char *text)
{
	return AppendStringBase(key, text, int(std::strlen(text)), BSON_STRING);
}

int BsonBuffer::AppendStringN(const char *key, const char *text, int length)
{
	return AppendStringBase(key, text, length, BSON_STRING);
}

int BsonBuffer::AppendSymbol(const char *key, const char *text)
{
	return AppendStringBase(key, text, int(std::strlen(text)), BSON_SYMBOL);
}

int BsonBuffer::AppendSymbolN(const char *key, const char *text, int length)
{
	return AppendStringBase(key, text, length, BSON_SYMBOL);
}

int BsonBuffer::AppendCode(const char *key, const char *text)
{
	return AppendStringBase(key, text, int(std::strlen(text)), BSON_CODE);
}

int BsonBuffer::AppendCodeN(const char *key, const char *text, int length)
{
	return AppendStringBase(key, text, length, BSON_CODE);
}

int BsonBuffer::AppendCodeWithScope(const char *key, const char *code, const BsonBuffer *scope)
{
	return AppendCodeWithScopeN(key, code, int(std::strlen(code)), scope);
}

int BsonBuffer::AppendCodeWithScopeN(const char *key, const char *code, int length, const BsonBuffer *scope)
{
	const int scopeSize = scope->Size();
	// The total counts itself, the code length, the code with its zero, and the scope. Code "x"
	// with an empty 5-byte scope gives 4 + 4 + 1 + 1 + 5 = 15.
	const int total = 4 + 4 + length + 1 + scopeSize;
	if (StartElement(BSON_CODEWSCOPE, key, total) == -1)
		return -1;
	PutInt32(this, total);
	PutInt32(this, length + 1);
	PutBytes(this, code, std::size_t(length));
	PutByte(this, 0);
	PutBytes(this, scope->data, std::size_t(scopeSize));
	return 0;
}

int BsonBuffer::AppendBinary(const char *key, int subtype, const char *bytes, int length)
{
	const bool oldStyle = subtype == BSON_BIN_BINARY_OLD;
	if (StartElement(BSON_BINDATA, key, length + (oldStyle ? 9 : 5)) == -1)
		return -1;
	// The old subtype repeats the length inside the payload, and the outer length covers that
	// copy. Three bytes are stored as 7, the subtype, 3, then the data: 12 bytes, matching length
	// + 9.
	if (oldStyle) {
		PutInt32(this, length + 4);
		PutByte(this, subtype);
		PutInt32(this, length);
	} else {
		PutInt32(this, length);
		PutByte(this, subtype);
	}
	PutBytes(this, bytes, std::size_t(length));
	return 0;
}

int BsonBuffer::AppendOid(const char *key, const BsonOid *oid)
{
	if (StartElement(BSON_OID, key, 12) == -1)
		return -1;
	PutBytes(this, oid->bytes, 12);
	return 0;
}

int BsonBuffer::AppendNewOid(const char *key)
{
	BsonOid oid;
	GenerateOid(&oid);
	return AppendOid(key, &oid);
}

int BsonBuffer::AppendRegex(const char *key, const char *pattern, const char *options)
{
	const int patternLength = int(std::strlen(pattern));
	const int optionsLength = int(std::strlen(options));
	// The value is two zero-terminated strings with no length field, so 2 is added for the zeros:
	// "ab" with options "i" takes 5 bytes.
	if (StartElement(BSON_REGEX, key, patternLength + optionsLength + 2) == -1)
		return -1;
	if (ValidateBsonString(this, pattern, patternLength) == -1)
		return -1;
	PutBytes(this, pattern, std::size_t(patternLength) + 1);
	PutBytes(this, options, std::size_t(optionsLength) + 1);
	return 0;
}

int BsonBuffer::AppendDocument(const char *key, const BsonBuffer *document)
{
	const int size = document->Size();
	if (StartElement(BSON_OBJECT, key, size) == -1)
		return -1;
	// The nested document is copied whole; its own length field and terminator already form a
	// complete value.
	PutBytes(this, document->data, std::size_t(size));
	return 0;
}

int BsonBuffer::AppendElement(const char *key, const BsonIterator *element)
{
	std::int64_t valueSize = 0;
	// The value is measured against the source iterator's end before anything is copied. An
	// unknown type or a value that does not fit gives -1 with this buffer unchanged.
	if (!ValueSize(element->Type(), element->Value(), element->end, valueSize))
		return -1;
	const std::int64_t oldKeyLength = std::int64_t(std::strlen(element->Key()));
	if (!key) {
		const std::int64_t size = 1 + oldKeyLength + 1 + valueSize;
		if (GrowFor(this, size, false) == -1)
			return -1;
		// The iterator's cursor is at the type byte, so one copy takes the type, key, zero and
		// value.
		PutBytes(this, element->cursor, std::size_t(size));
		return 0;
	}
	if (StartElement(element->Type(), key, int(valueSize)) == -1)
		return -1;
	PutBytes(this, element->Value(), std::size_t(valueSize));
	return 0;
}

int BsonBuffer::AppendTimestamp(const char *key, BsonTimestamp timestamp)
{
	if (StartElement(BSON_TIMESTAMP, key, 8) == -1)
		return -1;
	// The increment goes first; BsonIterator::Timestamp reads the two in this order.
	PutInt32(this, timestamp.increment);
	PutInt32(this, timestamp.time);
	return 0;
}

int BsonBuffer::AppendDate(const char *key, std::int64_t milliseconds)
{
	if (StartElement(BSON_DATE, key, 8) == -1)
		return -1;
	PutInt64(this, milliseconds);
	return 0;
}

int BsonBuffer::AppendTime(const char *key, std::int64_t seconds)
{
	return AppendDate(key, seconds * 1000);
}

int BsonBuffer::StartObject(const char *key)
{
	return StartSubDocument(this, BSON_OBJECT, key);
}

int BsonBuffer::StartArray(const char *key)
{
	return StartSubDocument(this, BSON_ARRAY, key);
}

int BsonBuffer::FinishObject()
{
	return FinishSubDocument(this);
}

int BsonBuffer::FinishArray()
{
	return FinishSubDocument(this);
}

// Iterator code gets this same array, not a copy, so that Destroy can recognise its address and
// leave it alone.
char *bson_layout::EmptyDocument()
{
	return emptyDocument;
}
