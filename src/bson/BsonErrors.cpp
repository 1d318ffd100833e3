#include "bson/Bson.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace
{
// Saves are read on the main thread and on the thumbnail worker at once, and both set
// the hook; an atomic keeps each store and load whole.
std::atomic<BsonErrorHook> errorHook{nullptr};
} // namespace

BsonErrorHook SetBsonErrorHook(BsonErrorHook hook)
{
	return errorHook.exchange(hook);
}

void ReportBsonError()
{
	if (BsonErrorHook hook = errorHook.load())
		hook("BSON error.");
}

void BsonFatal(const char *message)
{
	if (BsonErrorHook hook = errorHook.load())
		hook(message);
	PrintBsonError("error: %s\n", message);
	std::exit(-5);
}

void PrintBsonError(const char *format, ...)
{
	va_list arguments;
	va_start(arguments, format);
	std::vfprintf(stderr, format, arguments);
	va_end(arguments);
}

void *BsonAlloc(std::size_t size)
{
	void *block = std::malloc(size);
	if (!block)
		BsonFatal("malloc() failed");
	return block;
}

void *BsonRealloc(void *block, std::size_t size)
{
	void *grown = std::realloc(block, size);
	if (!grown)
		BsonFatal("realloc() failed");
	return grown;
}

void BsonCheck(bool condition)
{
	if (!condition)
		BsonFatal("");
}

void BsonCheckMessage(bool condition, const char *message)
{
	if (!condition)
		BsonFatal(message);
}
