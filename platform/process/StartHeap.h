// Readies the heap for the start of the program. Building the main window
// takes several megabytes in many small blocks, and every fresh 4 KiB page of
// the heap costs the process a page fault, which is dear on virtual machines
// (some 10 µs each). The heap is grown once, ahead of that, and its whole
// 2 MiB stretches are offered to the kernel as transparent huge pages: one
// fault then brings in 512 pages. Where the kernel or the C library cannot,
// nothing changes but the speed. Called first thing in main, on one thread.
#pragma once

void PrepareStartHeap();
