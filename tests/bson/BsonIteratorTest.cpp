/*
 * Feeds BsonIterator documents built byte by byte, some well formed and some damaged, and checks
 * what Next, the getters and the broken flag report. Element joins a type, a key and value bytes,
 * Document adds the length and the terminator, and SizedView hands the result to an iterator with
 * a size of the test's choosing. Next returns 0 at a proper end and on damage, so the cases look
 * at broken as well. Where a fatal error is expected, a throwing hook brings control back to the
 * test.
 */
#include "bson/Bson.h"

#include <cstring>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using Bytes = std::vector<char>;

// Builds a document byte by byte: elements are (type, key, value bytes).
Bytes Document(std::initializer_list<Bytes> elements)
{
	Bytes body;
	for (const Bytes &element : elements)
		body.insert(body.end(), element.begin(), element.end());
	// The length counts its own 4 bytes and the terminator, so an empty body gives 5.
	const int size = int(body.size()) + 5;
	Bytes document = {char(size), char(size >> 8), char(size >> 16), char(size >> 24)};
	document.insert(document.end(), body.begin(), body.end());
	document.push_back(0);
	return document;
}

Bytes Element(int type, const std::string &key, Bytes value)
{
	// 200 does not fit a signed char; the cast keeps the bit pattern, which the iterator has to
	// read back as 200.
	Bytes element = {char(type)};
	for (char c : key)
		element.push_back(c);
	element.push_back(0);
	element.insert(element.end(), value.begin(), value.end());
	return element;
}

Bytes Int32(int v)
{
	return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
}

Bytes Int64(long long v)
{
	Bytes low = Int32(int(v)), high = Int32(int(v >> 32));
	low.insert(low.end(), high.begin(), high.end());
	return low;
}

Bytes Double(double d)
{
	long long bits;
	// Copying the bytes gets at the bit pattern without reading a double through a pointer of
	// another type.
	std::memcpy(&bits, &d, 8);
	return Int64(bits);
}

// The length is separate from the vector's size, so a test can cut the data short while the
// document still claims its full length.
struct SizedView
{
	BsonBuffer buffer;
	BsonIterator it;
	SizedView(Bytes &bytes, int length)
	{
		buffer.InitFromDataSized(bytes.data(), length);
		it.Init(&buffer);
	}
};

// The exception leaves Next before the process can be ended, which is what happens when no hook is
// installed.
[[noreturn]] void ThrowingHook(const char *message)
{
	throw std::runtime_error(message);
}

struct ThrowingHookGuard
{
	BsonErrorHook previous = SetBsonErrorHook(ThrowingHook);
	~ThrowingHookGuard() { SetBsonErrorHook(previous); }
};
} // namespace

TEST(BsonIterator, WalksElementsAndStopsAtTheTerminator)
{
	Bytes empty = Document({});
	SizedView view(empty, int(empty.size()));
	EXPECT_EQ(view.it.Next(), 0);
	EXPECT_FALSE(view.it.broken);

	Bytes doc = Document({Element(BSON_INT, "a", Int32(4)), Element(BSON_STRING, "s", {2, 0, 0, 0, 'x', 0})});
	SizedView walk(doc, int(doc.size()));
	ASSERT_EQ(walk.it.Next(), BSON_INT);
	EXPECT_STREQ(walk.it.Key(), "a");
	ASSERT_EQ(walk.it.Next(), BSON_STRING);
	EXPECT_STREQ(walk.it.String(), "x");
	EXPECT_EQ(walk.it.StringLength(), 2);
	EXPECT_EQ(walk.it.Next(), 0);
	// Asking again at the end keeps giving 0: the iterator does not step past the terminator.
	EXPECT_EQ(walk.it.Next(), 0);
	EXPECT_FALSE(walk.it.broken);

	BsonIterator found;
	// Find sets the iterator up itself, so found needs no Init, and each search starts from the
	// front.
	EXPECT_EQ(found.Find(&walk.buffer, "s"), BSON_STRING);
	EXPECT_STREQ(found.String(), "x");
	EXPECT_EQ(found.Find(&walk.buffer, "missing"), 0);
}

TEST(BsonIterator, UnknownTypesAreReportedThenFatalWhenSteppedPast)
{
	ThrowingHookGuard guard;
	for (int type : {19, 200}) {
		Bytes doc = Document({Element(type, "u", {}), Element(BSON_NULL, "n", {})});
		SizedView view(doc, int(doc.size()));
		// Reporting a type needs only its byte. Stepping past it needs the size of its value,
		// which an unknown type does not have, so the error comes one call later.
		EXPECT_EQ(view.it.Next(), type);
		try {
			view.it.Next();
			ADD_FAILURE() << "stepping past type " << type << " went on";
		} catch (const std::runtime_error &e) {
			EXPECT_EQ(std::string(e.what()), "unknown type: " + std::to_string(type));
		}
	}
}

TEST(BsonIteratorDeathTest, UnknownTypeWithoutAHookEndsTheProcess)
{
	const BsonErrorHook previous = SetBsonErrorHook(nullptr);
	Bytes doc = Document({Element(19, "u", {})});
	SizedView view(doc, int(doc.size()));
	view.it.Next();
	EXPECT_EXIT(view.it.Next(), ::testing::ExitedWithCode(251), "error: unknown type: 19");
	SetBsonErrorHook(previous);
}

TEST(BsonIterator, ElementsMustLieWhollyInsideTheData)
{
	Bytes doc = Document({Element(BSON_INT, "a", Int32(1)), Element(BSON_INT, "b", Int32(2))});
	// 4 length bytes and the first element's 7: type, two key bytes, four value bytes.
	const int secondStart = 4 + 7;
	{
		SizedView view(doc, secondStart);
		EXPECT_EQ(view.it.Next(), BSON_INT);
		EXPECT_EQ(view.it.Next(), 0);
		EXPECT_FALSE(view.it.broken) << "the data ends between elements";
	}
	{
		// 15 bytes: the second element has its type, its key and just one of its four value bytes.
		SizedView view(doc, secondStart + 4);
		EXPECT_EQ(view.it.Next(), BSON_INT);
		EXPECT_EQ(view.it.Next(), 0) << "the second element's value runs past the end";
		EXPECT_TRUE(view.it.broken);
	}
	{
		SizedView view(doc, 4);
		EXPECT_EQ(view.it.Next(), 0) << "a document under 5 bytes";
		EXPECT_TRUE(view.it.broken);
	}
	{
		Bytes negative = Document({Element(BSON_STRING, "s", Int32(-8)), Element(BSON_INT, "b", Int32(2))});
		SizedView view(negative, int(negative.size()));
		EXPECT_EQ(view.it.Next(), 0) << "a negative length, first element included";
		EXPECT_TRUE(view.it.broken);
	}
	{
		// Code with a scope document whose own length runs past the element.
		Bytes value = Int32(4 + 4 + 2 + 5);
		// The total of 15 is right: 4 for itself, 4 for the code's length, 2 for the code and 5
		// for the scope. Only the scope's claim of 50 is wrong.
		for (Bytes part : {Int32(2), Bytes{'x', 0}, Int32(50), Bytes{0}})
			value.insert(value.end(), part.begin(), part.end());
		Bytes scoped = Document({Element(BSON_CODEWSCOPE, "c", value)});
		SizedView view(scoped, int(scoped.size()));
		EXPECT_EQ(view.it.Next(), 0) << "a scope longer than its element";
		EXPECT_TRUE(view.it.broken);
	}
	{
		// The length of 9 matches the data, so the search for the key's end has to stop at the
		// last byte.
		Bytes noKeyEnd = {9, 0, 0, 0, BSON_NULL, 'k', 'e', 'y', 'z'};
		SizedView view(noKeyEnd, int(noKeyEnd.size()));
		EXPECT_EQ(view.it.Next(), 0) << "a key without its zero byte";
		EXPECT_TRUE(view.it.broken);
	}
}

TEST(BsonIterator, SubDocumentsAreBoundedByTheirOwnLength)
{
	// The inner document claims 5 bytes but holds an element; its walk must not leave it.
	Bytes inner = {5, 0, 0, 0, BSON_INT, 'x', 0, 1, 0, 0, 0, 0};
	Bytes doc = Document({Element(BSON_OBJECT, "o", inner)});
	SizedView view(doc, int(doc.size()));
	ASSERT_EQ(view.it.Next(), BSON_OBJECT);
	BsonIterator sub;
	// The sub-iterator ends after 5 bytes. The fifth is read as a type, and its key would start
	// beyond that end.
	view.it.SubIterator(&sub);
	EXPECT_EQ(sub.Next(), 0);
	EXPECT_TRUE(sub.broken) << "its last byte is no terminator but an element it cannot hold";
}

TEST(BsonIterator, GettersConvertBetweenNumericTypes)
{
	Bytes doc = Document({
	    Element(BSON_LONG, "l", Int64(5 + (1LL << 32))),
	    Element(BSON_DOUBLE, "d", Double(2.9)),
	    Element(BSON_DOUBLE, "n", Double(-2.9)),
	    Element(BSON_STRING, "s", {1, 0, 0, 0, 0}),
	    Element(BSON_NULL, "z", {}),
	    Element(BSON_BOOL, "b", {2}),
	    Element(BSON_DATE, "t", Int64(1999)),
	    Element(BSON_DATE, "u", Int64(-1999)),
	    Element(BSON_INT, "i", Int32(-3)),
	});
	SizedView view(doc, int(doc.size()));
	BsonIterator &it = view.it;
	it.Next();
	// Int keeps the low 32 bits, which drops the 1LL << 32.
	EXPECT_EQ(it.Int(), 5);
	EXPECT_EQ(it.Long(), 5 + (1LL << 32));
	it.Next();
	EXPECT_EQ(it.Int(), 2);
	it.Next();
	// Doubles are cut towards zero: -2.9 gives -2, not -3.
	EXPECT_EQ(it.Int(), -2);
	it.Next();
	EXPECT_EQ(it.Int(), 0);
	// A string counts as true whatever it holds, and null as false; a stored bool comes back as
	// its raw byte, 2 below.
	EXPECT_EQ(it.Bool(), 1);
	it.Next();
	EXPECT_EQ(it.Bool(), 0);
	it.Next();
	EXPECT_EQ(it.Bool(), 2);
	it.Next();
	// Dates hold milliseconds, and the division cuts towards zero: 1999 gives 1 and -1999 gives
	// -1.
	EXPECT_EQ(it.Time(), 1);
	it.Next();
	EXPECT_EQ(it.Time(), -1);
	it.Next();
	EXPECT_EQ(it.Long(), -3);
	EXPECT_DOUBLE_EQ(it.Double(), -3.0);
}

TEST(BsonIterator, OldStyleBinaryHidesItsInnerLength)
{
	Bytes value = Int32(7);
	for (char c : Bytes{2, 3, 0, 0, 0, 'a', 'b', 'c'})
		value.push_back(c);
	Bytes doc = Document({Element(BSON_BINDATA, "k", value)});
	SizedView view(doc, int(doc.size()));
	ASSERT_EQ(view.it.Next(), BSON_BINDATA);
	EXPECT_EQ(view.it.BinaryType(), 2);
	EXPECT_EQ(view.it.BinaryLength(), 3);
	// The data starts after the outer length (4), the subtype (1) and the inner length (4).
	EXPECT_EQ(view.it.BinaryData(), view.it.Value() + 9);
	EXPECT_EQ(std::string(view.it.BinaryData(), 3), "abc");
}
