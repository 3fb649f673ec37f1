#pragma once
// Counts the heap allocations made while counting is on. Only executables that link the
// engine_allocation_counting object library get the counting operator new behind it; they run
// apart from the other tests, since the replacement holds for their whole process.

namespace engine {

class AllocationCounter {
public:
    // Starts counting from 0.
    static void start();
    // Stops counting and returns how many allocations were made since start().
    static long stop();
};

}  // namespace engine
