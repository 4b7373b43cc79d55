#pragma once

// A thin layer over the C library's file calls, in the kill-backup program only: while armed it
// counts the writes, syncs, truncations, renames, links and deletions made on files, and kills the
// process with SIGKILL right after the chosen one. Writes pass in pieces of a few kilobytes, so a
// kill can land anywhere inside a copy.
namespace korvane::test {

// Starts counting at zero; 0 counts only, k > 0 kills at the k-th call.
void armFileCalls(long killAt);
[[nodiscard]] long countedFileCalls();

} // namespace korvane::test
