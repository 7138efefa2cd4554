#include "process/StartHeap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace StartHeap {

constexpr std::size_t Ahead = 8u << 20;         // what the start uses, and some
constexpr std::uintptr_t HugePage = 2u << 20;   // an x86-64 huge page
constexpr std::size_t LargestFromHeap = 4u << 20;
constexpr std::size_t KeptFree = 2 * Ahead;
constexpr std::size_t Probe = 1u << 20;
constexpr std::uintptr_t SmallPage = 4096;

// The stretch of the heap below the first huge-page boundary, taken once and
// never touched, so the start's blocks begin on that boundary. It costs
// address space only.
void* belowBoundary = nullptr;

}  // namespace StartHeap

void PrepareStartHeap()
{
    // Blocks below 4 MiB come from the heap (the C library would otherwise
    // move that limit as blocks are freed), the heap keeps 8 MiB spare each
    // time it grows, and it gives none of it back while the window is built.
    if (!mallopt(M_MMAP_THRESHOLD, static_cast<int>(StartHeap::LargestFromHeap)) ||
        !mallopt(M_TOP_PAD, static_cast<int>(StartHeap::Ahead)) ||
        !mallopt(M_TRIM_THRESHOLD, static_cast<int>(StartHeap::KeptFree)))
        return;
    // A block from the top of the heap grows the heap by the spare and tells
    // where its free top begins; freed, it goes back to the top.
    void* volatile probe = std::malloc(StartHeap::Probe);
    if (!probe)
        return;
    const auto top = reinterpret_cast<std::uintptr_t>(static_cast<void*>(probe));
    // Taking the block wrote the heap's new top right after it, into a page
    // that is then a small one. Huge pages begin on the first boundary above.
    const std::uintptr_t boundary =
        (top + StartHeap::Probe + StartHeap::SmallPage + StartHeap::HugePage - 1) & ~(StartHeap::HugePage - 1);
    std::free(probe);
    // Only the stretch just grown: under another allocator (a memory checker,
    // say) the two ends need not belong to one heap.
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    if (end <= boundary + StartHeap::HugePage || end - boundary > 2 * StartHeap::Ahead)
        return;
    if (madvise(reinterpret_cast<void*>(boundary), end - boundary, MADV_HUGEPAGE) != 0)
        return;
    StartHeap::belowBoundary = std::malloc(boundary - top);
}
