#pragma once
// What the processor offers the few routines that take a vector path where it has one.

namespace zavi {

// True where the processor has AVX2 and FMA (x86-64), as the C library recorded it at start-up.
bool hasAvx2AndFma();

}  // namespace zavi
