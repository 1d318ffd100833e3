#include "common/HugePages.h"

#include <cstdint>
#include <new>
#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>
#endif

namespace
{
std::size_t RoundedToPages(std::size_t bytes)
{
	return (bytes + HugePages::pageSize - 1) / HugePages::pageSize * HugePages::pageSize;
}

// The mapping is made a page longer than the block and its ends cut off, since the system aligns a mapping
// only to small pages.
void *MapAligned(std::size_t length)
{
	const std::size_t mappedLength = length + HugePages::pageSize;
	void *mapped = mmap(nullptr, mappedLength, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
	if (mapped == MAP_FAILED)
		return nullptr;
	const auto start = reinterpret_cast<std::uintptr_t>(mapped);
	const std::uintptr_t aligned = (start + HugePages::pageSize - 1) & ~(HugePages::pageSize - 1);
	const std::size_t head = aligned - start;
	const std::size_t tail = mappedLength - head - length;
	if (head)
		munmap(mapped, head);
	if (tail)
		munmap(reinterpret_cast<void *>(aligned + length), tail);
	return reinterpret_cast<void *>(aligned);
}

// The address checker watches only the memory it hands out itself. A block is shown to it as one of its own would
// be: what lies past the bytes asked for is out of bounds, and the block is searched for pointers, since the world's
// lists and tables hang from it and would otherwise be reported lost while it lives.
void ShowToChecker([[maybe_unused]] void *block, [[maybe_unused]] std::size_t used, [[maybe_unused]] std::size_t length)
{
#if defined(__SANITIZE_ADDRESS__)
	ASAN_POISON_MEMORY_REGION(static_cast<char *>(block) + used, length - used);
	__lsan_register_root_region(block, length);
#endif
}

void HideFromChecker([[maybe_unused]] void *block, [[maybe_unused]] std::size_t length)
{
#if defined(__SANITIZE_ADDRESS__)
	__lsan_unregister_root_region(block, length);
	ASAN_UNPOISON_MEMORY_REGION(block, length);
#endif
}
} // namespace

namespace HugePages
{
void *Allocate(std::size_t bytes)
{
	if (bytes > SIZE_MAX - 2 * pageSize)
		throw std::bad_alloc();
	const std::size_t used = bytes ? bytes : 1;
	const std::size_t length = RoundedToPages(used);
	void *block = MapAligned(length);
	if (!block)
		throw std::bad_alloc();
	// A system without large pages, or with them switched off, refuses the advice; the block is then
	// ordinary memory.
	madvise(block, length, MADV_HUGEPAGE);
	ShowToChecker(block, used, length);
	return block;
}

void Release(void *block, std::size_t bytes) noexcept
{
	if (!block)
		return;
	const std::size_t length = RoundedToPages(bytes ? bytes : 1);
	HideFromChecker(block, length);
	munmap(block, length);
}
} // namespace HugePages
