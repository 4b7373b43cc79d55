#include "model/bulk_memory.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <new>
#include <vector>

namespace {

struct Probe {
    explicit Probe(int n) { values.fill(n); }
    std::array<int, 60> values;
};

// Objects carved from shared blocks keep their own values; once all of them are gone their
// blocks go back, but for the one still being filled.
TEST(BulkMemory, ObjectsKeepTheirValuesAndBlocksGoBackWithThem)
{
    const std::size_t before = BulkMemory::blocksHeld();
    std::vector<std::shared_ptr<Probe>> probes;
    constexpr int Count = 30000; // several blocks' worth
    for (int n = 0; n < Count; ++n)
        probes.push_back(std::allocate_shared<Probe>(BulkAllocator<Probe>(), n));
    for (int n = 0; n < Count; ++n)
        ASSERT_EQ(probes[std::size_t(n)]->values.back(), n);
    if (BulkMemory::Pooled)
        EXPECT_GT(BulkMemory::blocksHeld(), before + 2);

    // One object left holds its block.
    const std::shared_ptr<Probe> survivor = probes.front();
    probes.clear();
    EXPECT_EQ(survivor->values.front(), 0);
    if (BulkMemory::Pooled)
        EXPECT_LE(BulkMemory::blocksHeld(), before + 2);
}

TEST(BulkMemory, LargeObjectsAreRefused)
{
    EXPECT_THROW((void)BulkMemory::allocate(BulkMemory::MaximumObjectSize + 1, 8), std::bad_alloc);
}

} // namespace
