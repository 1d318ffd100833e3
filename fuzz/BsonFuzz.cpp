/*
 * Turns the input into a BSON view and walks it recursively, storing what the getters return in a
 * shared sink. The error hook must be set first: its exception unwinds the walk at any depth and
 * is caught as a normal end.
 */
#include "bson/Bson.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

// Any bytes as a document: walk every element and read it with every getter that fits
// its type, entering sub-documents, as the readers of saves do.
namespace
{
[[noreturn]] void Throw(const char *message)
{
	throw std::runtime_error(message);
}

// Volatile, so the compiler can't drop the stores or the reads that feed them.
volatile std::int64_t sink;

void Walk(BsonIterator &it, int depth)
{
	for (int type = it.Next(); type; type = it.Next()) {
		sink = std::int64_t(std::strlen(it.Key()));
		// Added as unsigned, because two large signed values could overflow, which is undefined.
		sink = std::int64_t(std::uint64_t(it.Int()) + std::uint64_t(it.Long()) + (it.Double() > 0) + it.Bool());
		switch (type) {
		case BSON_STRING:
		case BSON_CODE:
		case BSON_SYMBOL:
			// The last byte tests the whole claimed length.
			sink = it.StringLength() > 0 ? it.String()[it.StringLength() - 1] : 0;
			break;
		case BSON_BINDATA:
			if (it.BinaryLength() > 0)
				sink = it.BinaryData()[it.BinaryLength() - 1];
			break;
		case BSON_OBJECT:
		case BSON_ARRAY:
			// Bounds the recursion: a container met at depth 64 is not entered.
			if (depth < 64) {
				BsonIterator sub;
				it.SubIterator(&sub);
				Walk(sub, depth + 1);
			}
			break;
		case BSON_CODEWSCOPE: {
			BsonBuffer scope;
			it.CodeScope(&scope);
			BsonIterator sub;
			sub.InitFromBuffer(scope.data);
			if (depth < 64)
				Walk(sub, depth + 1);
			break;
		}
		case BSON_REGEX:
			sink = std::int64_t(std::strlen(it.RegexOptions()));
			break;
		default:
			break;
		}
	}
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	SetBsonErrorHook(Throw);
	std::vector<char> bytes(data, data + size);
	BsonBuffer view;
	view.InitFromDataSized(bytes.data(), int(bytes.size()));
	BsonIterator it;
	it.Init(&view);
	try {
		Walk(it, 0);
	} catch (const std::runtime_error &) {
	}
	return 0;
}
