#pragma once

#include <cstddef>

// Memory for the few large structures that every frame reaches all over: the world's particle records and
// maps, tens of megabytes read at scattered places. In small pages such a walk misses the processor's address
// cache at nearly every step; in 2 MB pages a handful of entries cover it all. The system hands out large pages
// only where they are asked for, so these blocks are aligned to them and advised; where the advice is refused
// the block is ordinary memory and works the same, only slower.
namespace HugePages
{
// The size of one large page, and the alignment of every block.
constexpr std::size_t pageSize = std::size_t{2} << 20;

// A zero-filled block of at least `bytes`, aligned to `pageSize`. Throws std::bad_alloc when the system has no
// room for it.
void *Allocate(std::size_t bytes);

// Gives back a block from Allocate, with the size it was asked for. A null block is ignored.
void Release(void *block, std::size_t bytes) noexcept;
} // namespace HugePages
