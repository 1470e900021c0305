// Datafiles and PCX pictures. A failed load or save is shown to the user at
// once (message box, or standard output before the GUI is up) and returned.
#pragma once

#include <string>

#include "ground/errors/result.h"

struct DATAFILE;
struct BITMAP;
struct RGB;

// *datafile must be empty on entry.
ResultCode LoadDatafile(const std::string& path, DATAFILE** datafile);
void FreeDatafile(DATAFILE* datafile);

ResultCode LoadPcx(const std::string& path, BITMAP** bitmap);
ResultCode SavePcx(BITMAP* bitmap, const std::string& path, const RGB* palette);
// The PCX file of the picture, made in memory, for a caller that writes it
// itself; shows nothing.
ResultCode EncodePcx(BITMAP* bitmap, const RGB* palette, std::string* bytes);
