// Records of the sound back ends made on the C heap. A gauge module must not link the C++
// allocation runtime: its nothrow operator new catches bad_alloc, which brings in the exception
// runtime and with it the thread library.
#pragma once

#include <cstdlib>
#include <new>

// A value-initialised Record, or null when memory runs out.
template <typename Record> Record* NewHeapRecord() {
    void* memory = std::malloc(sizeof(Record));
    return memory ? new (memory) Record{} : nullptr;
}

// Destroys and frees a record from NewHeapRecord; null is ignored.
template <typename Record> void DeleteHeapRecord(Record* record) {
    if (record) {
        record->~Record();
        std::free(record);
    }
}
