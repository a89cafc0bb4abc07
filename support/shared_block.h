// Named shared memory blocks that other processes open by the same name.
#pragma once

#include <cstdint>

// The platform's handle of a named block (a file-mapping handle, or a descriptor and size).
struct SharedBlockHandle {
    intptr_t Value = -1;
    uint32_t Size = 0;
};

// Creates the block `name` of `size` bytes, or opens it if it exists (not an error). The
// calling process holds the block from then until it exits; a block that no live process held
// is zero-filled, whatever a process that has ended left in it. A block that another party made
// smaller than `size` is grown where the platform allows; if it stays smaller, the result is
// invalid (Value -1), because touching a view past the end of a shorter object faults.
SharedBlockHandle CreateSharedBlock(uint32_t size, const char* name);

// Maps the whole block for reading and writing. Returns null for an invalid handle or on failure.
void* MapSharedBlock(const SharedBlockHandle& handle);

// Unmaps a view returned by MapSharedBlock; anything else is ignored. The process still holds
// the block, so a later map finds what this one left. Safe during static destruction.
void UnmapSharedBlock(void* view);

// Lets go of the block and removes its name. The gauge never calls it; tests clean up the
// blocks of their own names with it. Where blocks vanish with their last handle, it does nothing.
void RemoveSharedBlock(const char* name);
