#pragma once

// A thin layer over the database engine's file layer, in the kill-save program only: it counts
// the writes, syncs, truncations and deletions a save makes, and kills the process with SIGKILL
// right after the chosen one.
namespace korvane::test {

// Installs the layer as the engine's default; counting starts at zero.
void installCountingVfs();
// 0 counts only; k > 0 kills at the k-th operation.
void setKillAt(long operation);
[[nodiscard]] long countedOperations();

} // namespace korvane::test
