#pragma once

#include <cstddef>

// Memory for objects made by the thousand at once, such as the Gantt items of a timetable being
// read. Instead of one heap allocation each, objects are carved one after the other from blocks
// of 2 MiB for which the system is asked to use huge pages: filling a large chart then costs a
// few page faults instead of thousands, and letting go of the objects frees whole blocks rather
// than each object. A block goes back to the system once every object carved from it is gone; a
// place freed inside a block is not reused, so only objects made together and let go of together
// (the items of one file) should come from here.
namespace BulkMemory {

#if defined(__SANITIZE_ADDRESS__)
// The address checker watches each object only when each has an allocation of its own.
constexpr bool Pooled = false;
#else
constexpr bool Pooled = true;
#endif

// Objects larger than this are refused with std::bad_alloc.
constexpr std::size_t MaximumObjectSize = 64 * 1024;

[[nodiscard]] void *allocate(std::size_t size, std::size_t alignment);
void release(void *object) noexcept;
// Blocks held from the system at present, for tests.
[[nodiscard]] std::size_t blocksHeld() noexcept;

} // namespace BulkMemory

// The allocator over BulkMemory, for std::allocate_shared.
template <typename T>
struct BulkAllocator {
    using value_type = T;

    BulkAllocator() = default;
    template <typename U>
    BulkAllocator(const BulkAllocator<U> &) noexcept
    {
    }

    [[nodiscard]] T *allocate(std::size_t n)
    {
        return static_cast<T *>(BulkMemory::allocate(n * sizeof(T), alignof(T)));
    }
    void deallocate(T *object, std::size_t) noexcept { BulkMemory::release(object); }

    template <typename U>
    friend bool operator==(const BulkAllocator &, const BulkAllocator<U> &) noexcept
    {
        return true;
    }
};
