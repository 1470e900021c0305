// Chunks in the layout of the library's pack_fopen_chunk: the stored size and
// the unpacked size as big-endian 32-bit words, the unpacked size negated when
// the bytes are LZSS-packed, then the bytes. Made and read here in memory, so
// that neither needs the library's temporary files.
#pragma once

#include <string>

#include "ground/errors/result.h"

struct PACKFILE;

// Appends the bytes LZSS-packed to *packed, as the library packs them (packed
// files, packed chunks).
ResultCode PackLzss(const std::string& bytes, std::string* packed);

// Appends body to *out as one chunk, packed or not.
ResultCode AppendChunk(const std::string& body, bool packed, std::string* out);

// Reads a chunk header from file and opens the chunk's body for reading: it
// ends after its unpacked size or where file ends, whichever comes first.
// Close the chunk with pack_fclose before file. *chunk is nullptr on failure.
ResultCode OpenChunkForReading(PACKFILE* file, PACKFILE** chunk);
