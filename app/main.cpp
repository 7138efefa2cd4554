#include "process/StartHeap.h"
#include "startup/StartUp.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    PrepareStartHeap();
    try {
        return WykMain(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "wykdesk: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "wykdesk: unexpected error\n");
    }
    return 1;
}
