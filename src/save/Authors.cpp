/*
 * Converts a save's authorship record between BSON and JSON. AuthorsFromBson and ReadLinks call
 * each other to read nested records, as AuthorsToBson and WriteLinks do to write them, with depth
 * growing by one per level. Depth and RecordsKeptAt decide how much stays whole. When writing,
 * GatherLinkIds reduces the surplus to ids; when reading, the surplus is left unread.
 */
#include "bson/Bson.h"
#include "save/GameSave.h"

#include <cstring>

// A save remembers who made it and, nested, the records of the saves it was built from.
// The nesting is kept within bounds: at each depth only so many whole records, and only
// their save ids beyond that.

namespace
{
constexpr int MAX_RECORD_DEPTH = 4;
constexpr int MAX_LINKS_READ = 51;

// Whole records of one array kept at a depth: 40, 10, 4, 2, 1.
int RecordsKeptAt(int depth)
{
	return 40 / ((depth + 1) * (depth + 1));
}

bool IsUtf8(const char *text, int length)
{
	BsonBuffer scratch{};
	return ValidateBsonString(&scratch, text, length) == 0;
}

// The reading loops stop on type 0, so this check after them tells broken data from a normal end.
void ThrowIfBroken(const BsonIterator &it)
{
	if (it.broken)
		throw ParseException(DataCorrupt, "Save data corrupt");
}

// Where the entries of every array go. A foreign record may already hold "links" as
// something else; the list takes its place, since appending to a non-list throws.
Json::Value &LinksOf(Json::Value &authors)
{
	Json::Value &links = authors["links"];
	if (!links.isArray())
		links = Json::Value(Json::arrayValue);
	return links;
}

void ReadLinks(BsonIterator &array, Json::Value &authors, int depth)
{
	int looked = 0, records = 0;
	for (int type = array.Next(); type; type = array.Next()) {
		if (type == BSON_OBJECT && std::strcmp(array.Key(), "part") == 0) {
			BsonIterator record;
			array.SubIterator(&record);
			Json::Value nested;
			GameSave::AuthorsFromBson(record, nested, depth + 1);
			LinksOf(authors).append(nested);
			records++;
		} else if (type == BSON_INT && std::strcmp(array.Key(), "saveID") == 0) {
			LinksOf(authors).append(array.Int());
		}
		// Entries of other kinds count too, so they also use up the limit.
		looked++;
		if (records > RecordsKeptAt(depth) || looked >= MAX_LINKS_READ)
			return;
	}
	ThrowIfBroken(array);
}

void WriteLinks(BsonBuffer *document, const Json::Value &links, int depth)
{
	// A set, so an id found both directly and inside reduced records is written once; the ids
	// follow the whole records in ascending order.
	std::set<int> ids;
	int recordsBefore = 0;
	for (const Json::Value &link : links) {
		if (link.isInt()) {
			ids.insert(link.asInt());
		} else if (link.isObject()) {
			// At depth 1, records with 0 to 10 before them stay whole. Reduced ones raise the
			// count as well, so later records in the array are reduced too.
			if (depth > MAX_RECORD_DEPTH || recordsBefore > RecordsKeptAt(depth)) {
				ids.merge(GameSave::GatherLinkIds(link));
			} else {
				document->StartObject("part");
				GameSave::AuthorsToBson(document, link, depth + 1);
				document->FinishObject();
			}
			recordsBefore++;
		}
	}
	for (int id : ids)
		document->AppendInt("saveID", id);
}
} // namespace

void GameSave::AuthorsFromBson(BsonIterator &document, Json::Value &authors, int depth)
{
	for (int type = document.Next(); type; type = document.Next()) {
		const char *key = document.Key();
		if (!IsUtf8(key, int(std::strlen(key))))
			continue;
		switch (type) {
		case BSON_STRING: {
			// The stored length includes the closing null, so a length of 0 gives -1 and is
			// refused.
			const int length = document.StringLength() - 1;
			if (length < 0 || !IsUtf8(document.String(), length))
				break;
			std::string text(document.String(), std::size_t(length));
			// Cuts the text at its first null byte: a, b, null, c becomes ab.
			text.resize(std::strlen(text.c_str()));
			authors[key] = text;
			break;
		}
		case BSON_BOOL:
			authors[key] = Json::Int(document.Bool() ? 1 : 0);
			break;
		case BSON_INT:
			authors[key] = Json::Int(document.Int());
			break;
		case BSON_LONG:
			// Unsigned marks a long: AuthorsToBson sees uintValue and writes a long again, while
			// ints and bools come back as ints.
			authors[key] = Json::UInt64(document.Long());
			break;
		case BSON_ARRAY:
			// Deeper arrays are skipped, but the record's other members are still read.
			if (depth <= MAX_RECORD_DEPTH) {
				BsonIterator links;
				document.SubIterator(&links);
				ReadLinks(links, authors, depth);
			}
			break;
		default:
			break;
		}
	}
	ThrowIfBroken(document);
}

void GameSave::AuthorsToBson(BsonBuffer *document, const Json::Value &authors, int depth)
{
	for (const std::string &name : authors.getMemberNames()) {
		const Json::Value &member = authors[name];
		switch (member.type()) {
		case Json::stringValue:
			document->AppendString(name.c_str(), member.asCString());
			break;
		case Json::booleanValue:
			document->AppendBool(name.c_str(), member.asBool());
			break;
		case Json::intValue:
			document->AppendInt(name.c_str(), member.asInt());
			break;
		case Json::uintValue:
			document->AppendLong(name.c_str(), member.asInt64());
			break;
		case Json::arrayValue:
			document->StartArray(name.c_str());
			WriteLinks(document, member, depth);
			document->FinishArray();
			break;
		default:
			break;
		}
	}
}

// Goes down through nested records without a depth limit: id 5 with links 7 and a record of id 9
// gives 5, 7, 9.
std::set<int> GameSave::GatherLinkIds(const Json::Value &record)
{
	std::set<int> ids;
	if (!record.isObject())
		return ids;
	for (const std::string &name : record.getMemberNames()) {
		const Json::Value &member = record[name];
		if (name == "id" && member.isInt()) {
			ids.insert(member.asInt());
		} else if (member.isArray()) {
			for (const Json::Value &element : member) {
				if (element.isInt())
					ids.insert(element.asInt());
				else if (element.isObject())
					ids.merge(GatherLinkIds(element));
			}
		}
	}
	return ids;
}
