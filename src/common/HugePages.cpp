#include "common/HugePages.h"

#include <cstdint>
#include <new>
#include <sys/mman.h>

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
} // namespace

namespace HugePages
{
void *Allocate(std::size_t bytes)
{
	if (bytes > SIZE_MAX - 2 * pageSize)
		throw std::bad_alloc();
	const std::size_t length = RoundedToPages(bytes ? bytes : 1);
	void *block = MapAligned(length);
	if (!block)
		throw std::bad_alloc();
	// A system without large pages, or with them switched off, refuses the advice; the block is then
	// ordinary memory.
	madvise(block, length, MADV_HUGEPAGE);
	return block;
}

void Release(void *block, std::size_t bytes) noexcept
{
	if (block)
		munmap(block, RoundedToPages(bytes ? bytes : 1));
}
} // namespace HugePages
