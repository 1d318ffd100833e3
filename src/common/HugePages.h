#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>

// Memory for the few large structures that every frame reaches all over: the world's particle records and
// maps, tens of megabytes read at scattered places, and the window's pictures that the particles are drawn into. In
// small pages such a walk misses the processor's address cache at nearly every step; in 2 MB pages a handful of entries
// cover it all. The system hands out large pages only where they are asked for, so these blocks are aligned to them and
// advised; where the advice is refused the block is ordinary memory and works the same, only slower.
namespace HugePages
{
// The size of one large page, and the alignment of every block.
constexpr std::size_t pageSize = std::size_t{2} << 20;

// A zero-filled block of at least `bytes`, aligned to `pageSize`. Throws std::bad_alloc when the system has no
// room for it.
void *Allocate(std::size_t bytes);

// Gives back a block from Allocate, with the size it was asked for. A null block is ignored.
void Release(void *block, std::size_t bytes) noexcept;

// Gives back an array of `count` elements from MakeArray.
template<class T> struct ArrayRelease
{
	std::size_t count = 0;
	void operator()(T *array) const noexcept { Release(array, count * sizeof(T)); }
};

// An array that owns its block, as std::unique_ptr<T[]> does.
template<class T> using Array = std::unique_ptr<T[], ArrayRelease<T>>;

// `count` elements, each zero as a new block is: for plain values such as pixels, which need no constructor.
template<class T> Array<T> MakeArray(std::size_t count)
{
	static_assert(std::is_trivially_default_constructible_v<T> && std::is_trivially_destructible_v<T>);
	if (count > SIZE_MAX / sizeof(T))
		throw std::bad_alloc();
	return Array<T>(static_cast<T *>(Allocate(count * sizeof(T))), ArrayRelease<T>{count});
}
} // namespace HugePages
