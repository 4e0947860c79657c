#pragma once
// The C library's allocator gives every thread that allocates an arena of
// its own (up to eight per core), and an arena keeps the pages it has
// freed. The program draws its chart on a pool of threads, each drawing
// large pictures now and then, so each arena settles at its own high-water
// mark: under a long random session the resident size climbed by some
// 50 MB that nothing held. Two arenas are plenty for a program whose work
// is one chart at a time, and keep what is freed in one place to be reused.

// Called first in main, before any thread is made (and by the suites that
// measure the program's memory, which start as the program does).
void KeepAllocatorArenasFew();
