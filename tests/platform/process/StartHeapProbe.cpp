// start_heap_probe: readies the heap as the program does, first thing in main,
// then takes 4 MiB in small blocks the way building the main window does and
// prints how many page faults that cost, and whether the kernel had to fall
// back to small pages for lack of huge ones ("faults N fallbacks M").
#include "process/StartHeap.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/resource.h>

namespace {

// thp_fault_fallback of /proc/vmstat, or -1 where the kernel does not count it.
long HugePageFallbacks()
{
    std::FILE* f = std::fopen("/proc/vmstat", "r");
    if (!f)
        return -1;
    char name[64];
    long value = 0;
    long found = -1;
    while (std::fscanf(f, "%63s %ld", name, &value) == 2)
        if (std::strcmp(name, "thp_fault_fallback") == 0)
            found = value;
    std::fclose(f);
    return found;
}

}  // namespace

int main()
{
    PrepareStartHeap();
    const long fallbacksBefore = HugePageFallbacks();
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    // 64-byte blocks chained through their first word, each written whole.
    constexpr std::size_t kBlock = 64, kTotal = 4u << 20;
    void* last = nullptr;
    for (std::size_t taken = 0; taken < kTotal; taken += kBlock) {
        auto* block = static_cast<void**>(std::malloc(kBlock));
        if (!block)
            return 1;
        std::memset(block, 0x5A, kBlock);
        *block = last;
        last = block;
    }
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    std::printf("faults %ld fallbacks %ld\n", after.ru_minflt - before.ru_minflt,
                HugePageFallbacks() - fallbacksBefore);
    while (last) {
        void* previous = *static_cast<void**>(last);
        std::free(last);
        last = previous;
    }
    return 0;
}
