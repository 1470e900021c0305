// Packfiles over bytes in memory, so that file formats are read and written
// without touching the disk: files are read whole first and written whole
// afterwards (safely, see safe_write.h), and tests and fuzzers need no files.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

struct PACKFILE;

// Where a reading packfile takes its bytes from, one at a time; the packfile
// adds ungetting, block reads and skipping.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // The next byte, or EOF when there is none.
    virtual int Next() = 0;
    // No byte is left.
    virtual bool AtEnd() const = 0;
    virtual bool Failed() const { return false; }
};

// A packfile reading from source; pack_fclose deletes the source. nullptr
// when out of memory.
PACKFILE* OpenByteSource(std::unique_ptr<ByteSource> source);

// Reads data[0..size); the bytes must outlive the packfile.
PACKFILE* OpenBytesForReading(const void* data, std::size_t size);

// Appends whatever is written to *bytes, which must outlive the packfile.
PACKFILE* OpenStringForWriting(std::string* bytes);
