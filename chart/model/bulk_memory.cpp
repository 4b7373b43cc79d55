#include "model/bulk_memory.h"

#include <atomic>
#include <cstdint>
#include <new>

#include <sys/mman.h>

namespace BulkMemory {

namespace {

constexpr std::size_t BlockSize = std::size_t(2) * 1024 * 1024;

// At the start of each block, which is aligned to its size so that an object finds its block
// by its address. The block is held by each object carved from it and by the thread filling it.
struct alignas(std::max_align_t) Block {
    std::atomic<std::size_t> holders{1};
};

std::atomic<std::size_t> heldBlocks{0};

Block *newBlock()
{
    // Twice the size, so that an aligned block lies within; the rest goes back at once.
    const std::size_t span = 2 * BlockSize;
    void *mapped = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + BlockSize - 1) & ~(BlockSize - 1);
    if (aligned > start)
        munmap(mapped, aligned - start);
    if (const std::uintptr_t end = start + span; end > aligned + BlockSize)
        munmap(reinterpret_cast<void *>(aligned + BlockSize), end - aligned - BlockSize);
    // Only a hint: without huge pages the block is faulted in page by page.
    madvise(reinterpret_cast<void *>(aligned), BlockSize, MADV_HUGEPAGE);
    heldBlocks.fetch_add(1, std::memory_order_relaxed);
    return new (reinterpret_cast<void *>(aligned)) Block;
}

void letGo(Block *block) noexcept
{
    if (block->holders.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    block->~Block();
    munmap(block, BlockSize);
    heldBlocks.fetch_sub(1, std::memory_order_relaxed);
}

// The block this thread is filling; let go of when it is full or the thread ends.
struct Filling {
    Block *block = nullptr;
    std::size_t used = 0;

    ~Filling()
    {
        if (block)
            letGo(block);
    }
};

thread_local Filling filling;

} // namespace

void *allocate(std::size_t size, std::size_t alignment)
{
    if (size > MaximumObjectSize || alignment > alignof(std::max_align_t))
        throw std::bad_alloc();
    if constexpr (!Pooled)
        return ::operator new(size);
    std::size_t offset = filling.block ? (filling.used + alignment - 1) & ~(alignment - 1) : 0;
    if (!filling.block || offset + size > BlockSize) {
        Block *fresh = newBlock();
        if (filling.block)
            letGo(filling.block);
        filling.block = fresh;
        offset = sizeof(Block);
    }
    filling.used = offset + size;
    filling.block->holders.fetch_add(1, std::memory_order_relaxed);
    return reinterpret_cast<char *>(filling.block) + offset;
}

void release(void *object) noexcept
{
    if constexpr (!Pooled) {
        ::operator delete(object);
        return;
    }
    letGo(reinterpret_cast<Block *>(reinterpret_cast<std::uintptr_t>(object) & ~(BlockSize - 1)));
}

std::size_t blocksHeld() noexcept
{
    return heldBlocks.load(std::memory_order_relaxed);
}

} // namespace BulkMemory
