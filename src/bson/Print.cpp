/*
 * Writes a document to standard output as indented text, each element with its key, type number
 * and value. PrintBsonDocument walks the elements and hands each one to PrintValue, which calls it
 * back for nested documents, so the recursion goes as deep as the data nests.
 */
#include "bson/Bson.h"

#include <cstdio>

namespace
{
void PrintValue(const BsonIterator &it, int type, int depth)
{
	switch (type) {
	case BSON_DOUBLE:
		std::printf("%f", it.Double());
		break;
	case BSON_STRING:
		std::printf("%s", it.String());
		break;
	case BSON_OBJECT:
	case BSON_ARRAY:
		std::printf("\n");
		PrintBsonDocument(it.Value(), depth + 1);
		break;
	case BSON_BINDATA:
		std::printf("BSON_BINDATA");
		break;
	case BSON_UNDEFINED:
		std::printf("BSON_UNDEFINED");
		break;
	case BSON_OID: {
		// 24 hex digits and the terminator that OidToString writes.
		char text[25];
		OidToString(it.Oid(), text);
		std::printf("%s", text);
		break;
	}
	case BSON_BOOL:
		std::printf("%s", it.Bool() ? "true" : "false");
		break;
	case BSON_DATE:
		std::printf("%ld", long(it.Date()));
		break;
	case BSON_NULL:
		std::printf("BSON_NULL");
		break;
	case BSON_REGEX:
		std::printf("BSON_REGEX: %s", it.RegexPattern());
		break;
	case BSON_CODE:
		std::printf("BSON_CODE: %s", it.Code());
		break;
	case BSON_SYMBOL:
		std::printf("SYMBOL: %s", it.String());
		break;
	case BSON_CODEWSCOPE: {
		std::printf("BSON_CODE_W_SCOPE: %s", it.Code());
		BsonBuffer scope;
		it.CodeScope(&scope);
		std::printf("\n\t SCOPE: ");
		// The depth starts again at 0, so the scope's elements get one tab however deep this
		// element sits.
		PrintBsonDocument(scope.data, 0);
		break;
	}
	case BSON_INT:
		std::printf("%d", it.Int());
		break;
	case BSON_TIMESTAMP: {
		const BsonTimestamp stamp = it.Timestamp();
		std::printf("i: %d, t: %d", stamp.increment, stamp.time);
		break;
	}
	case BSON_LONG:
		std::printf("%lld", static_cast<long long>(it.Long()));
		break;
	default:
		PrintBsonError("can't print type : %d\n", type);
	}
}
} // namespace

void PrintBson(const BsonBuffer *buffer)
{
	PrintBsonDocument(buffer->data, 0);
}

void PrintBsonDocument(const char *data, int depth)
{
	BsonIterator it;
	it.InitFromBuffer(data);
	// Next returns the type of the element it moved to, and 0 ends the loop.
	for (int type = it.Next(); type; type = it.Next()) {
		// Depth + 1 tabs: one at the top level, two inside an object found there.
		for (int tab = 0; tab <= depth; tab++)
			std::printf("\t");
		std::printf("%s : %d \t ", it.Key(), type);
		PrintValue(it, type, depth);
		std::printf("\n");
	}
}
