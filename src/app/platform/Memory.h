#pragma once

// Hands back to the system what a load no longer holds in memory: the allocator's freed pages
// (glibc keeps them in the arena of the thread that freed them) and the pages of the mapped
// images read so far (see MappedFile::releaseResidentPages), so that the next load, and the
// window built meanwhile, start from the smallest footprint.
void releaseUnusedMemory();
