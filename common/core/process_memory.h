#pragma once
// How the process takes memory for large data sets: freed memory kept for the next buffer, and
// large pages under buffers of many megabytes.

#include <cstddef>
#include <vector>

namespace zavi {

// Memory that is freed stays with the process for the next large buffer instead of going back
// to the system and being faulted in again page by page (for the command-line tool, whose run
// reads its data into a few large buffers one after another). Only where the C library allows.
void keepFreedMemory();

// Asks the system for large pages under the part of [data, data + bytes) that spans whole large
// pages, for a buffer of several megabytes before it is first written: a million records then
// take a few dozen address translations instead of ten thousand, which scattered reads of them
// (the sort's gather) would wait on. Only advice: where it is not taken, nothing changes.
void adviseLargePages(const void* data, std::size_t bytes);

// The same for the reserved memory of a vector.
template <typename T>
void adviseLargePages(const std::vector<T>& buffer) {
    adviseLargePages(buffer.data(), buffer.capacity() * sizeof(T));
}

}  // namespace zavi
