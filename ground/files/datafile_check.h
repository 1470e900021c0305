// A datafile's outline checked before the library loads it: its objects,
// their properties and the sizes of their chunks, without loading anything.
// The library's own loader calls through a null pointer, or frees twice,
// when a file ends in the middle of an object; a file that passes here has
// every object whole.
#pragma once

#include <string>

#include "ground/errors/result.h"

struct BITMAP;
struct DATAFILE;

// The number of objects in *objectCount; ERR_IO_EOF for a file that ends
// early, ERR_SANITY for one that is no datafile, the open error otherwise.
ResultCode CheckDatafileOutline(const std::string& path, int* objectCount);

// Checks of a loaded datafile before objects are taken from it by position.
// Whether it holds at least `count` objects (never reading past its end).
bool HoldsObjects(const DATAFILE* datafile, int count);
// Object `object` as an 8-bit bitmap of at least the given size, else null.
// The datafile must hold the object (HoldsObjects).
BITMAP* PaletteBitmapAt(const DATAFILE* datafile, int object, int minWidth, int minHeight);
