/*
 * Trims the heap only under glibc, but releases mapped pages everywhere.
 */
#include "app/platform/Memory.h"

#include <cstdlib>  // defines __GLIBC__ on glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "core/image/MappedFile.h"

void releaseUnusedMemory() {
#if defined(__GLIBC__)
  // Zero leaves no slack at the heap's top.
  malloc_trim(0);
#endif
  MappedFile::releaseResidentPages();
}
