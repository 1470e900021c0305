/*
 * Builds Allegro packfiles over bytes in memory by handing pack_fopen_vtable a table of callbacks
 * and a heap object as userdata. A reading packfile pulls bytes from a ByteSource and keeps one
 * ungotten byte. A writing one appends to a caller's string and records any failure. Each close
 * callback deletes its userdata, so after pack_fclose no Reader, source or Writer remains.
 */
#include "ground/files/memory_packfile.h"

#include <allegro.h>
#include <new>

namespace {

// Reading.

struct Reader {
    std::unique_ptr<ByteSource> source;
    // Holds one byte pushed back by ungetc, or EOF when none is waiting. A waiting byte is
    // returned before the source's next one.
    int ungot = EOF;
};

Reader& ReaderOf(void* userdata) { return *static_cast<Reader*>(userdata); }

int ReaderClose(void* userdata)
{
    // Deleting the Reader also destroys its ByteSource through the unique_ptr.
    delete &ReaderOf(userdata);
    return 0;
}

int ReaderGetC(void* userdata)
{
    Reader& r = ReaderOf(userdata);
    if (r.ungot == EOF) return r.source->Next();
    const int c = r.ungot;
    r.ungot = EOF;
    return c;
}

int ReaderUngetC(int c, void* userdata)
{
    // Only the low byte is kept.
    ReaderOf(userdata).ungot = c & 0xFF;
    return c;
}

long ReaderRead(void* p, long n, void* userdata)
{
    auto* target = static_cast<unsigned char*>(p);
    long done = 0;
    // Goes through ReaderGetC so a pushed-back byte comes first. A short count means the source
    // ran out.
    for (; done < n; ++done) {
        const int c = ReaderGetC(userdata);
        if (c == EOF) break;
        target[done] = static_cast<unsigned char>(c);
    }
    return done;
}

int ReaderPutC(int, void*) { return EOF; }
long ReaderWrite(const void*, long, void*) { return 0; }

int ReaderSeek(void* userdata, int offset)
{
    if (offset < 0) return -1;
    // Only forward seeks work, done by reading and dropping bytes. A negative offset, or reaching
    // the end first, fails.
    for (; offset > 0; --offset)
        if (ReaderGetC(userdata) == EOF) return -1;
    return 0;
}

int ReaderEof(void* userdata)
{
    const Reader& r = ReaderOf(userdata);
    // A waiting ungotten byte keeps the stream from being at its end.
    return r.ungot == EOF && r.source->AtEnd();
}

int ReaderError(void* userdata) { return ReaderOf(userdata).source->Failed(); }

const PACKFILE_VTABLE kReaderVtable = {ReaderClose, ReaderGetC, ReaderUngetC, ReaderRead, ReaderPutC,
                                       ReaderWrite, ReaderSeek, ReaderEof,    ReaderError};

class MemoryBytes : public ByteSource {
public:
    // A null data pointer counts as no bytes, whatever size says.
    MemoryBytes(const void* data, std::size_t size) : data_(static_cast<const unsigned char*>(data)), size_(data ? size : 0) {}
    int Next() override { return position_ < size_ ? data_[position_++] : EOF; }
    bool AtEnd() const override { return position_ >= size_; }

private:
    const unsigned char* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

// Writing.

struct Writer {
    std::string* out;
    bool failed = false;
};

Writer& WriterOf(void* userdata) { return *static_cast<Writer*>(userdata); }

int WriterClose(void* userdata)
{
    delete &WriterOf(userdata);
    return 0;
}

int WriterGetC(void*) { return EOF; }
int WriterUngetC(int, void*) { return EOF; }
long WriterRead(void*, long, void*) { return 0; }

long WriterWrite(const void* p, long n, void* userdata)
{
    Writer& w = WriterOf(userdata);
    if (n < 0) {
        w.failed = true;
        return 0;
    }
    // Out of memory is caught here and reported through the error flag, so no exception leaves the
    // callback.
    try {
        w.out->append(static_cast<const char*>(p), static_cast<std::size_t>(n));
    } catch (const std::bad_alloc&) {
        w.failed = true;
        return 0;
    }
    return n;
}

int WriterPutC(int c, void* userdata)
{
    const unsigned char byte = static_cast<unsigned char>(c);
    return WriterWrite(&byte, 1, userdata) == 1 ? byte : EOF;
}

int WriterSeek(void*, int) { return -1; }
int WriterEof(void*) { return 0; }
int WriterError(void* userdata) { return WriterOf(userdata).failed; }

const PACKFILE_VTABLE kWriterVtable = {WriterClose, WriterGetC, WriterUngetC, WriterRead, WriterPutC,
                                       WriterWrite, WriterSeek, WriterEof,    WriterError};

} // namespace

PACKFILE* OpenByteSource(std::unique_ptr<ByteSource> source)
{
    Reader* reader = new (std::nothrow) Reader;
    if (!reader) return nullptr;
    reader->source = std::move(source);
    PACKFILE* packfile = pack_fopen_vtable(&kReaderVtable, reader);
    // When the library cannot make the packfile, the Reader and the source it now holds are
    // deleted here.
    if (!packfile) delete reader;
    return packfile;
}

PACKFILE* OpenBytesForReading(const void* data, std::size_t size)
{
    std::unique_ptr<ByteSource> bytes(new (std::nothrow) MemoryBytes(data, size));
    return bytes ? OpenByteSource(std::move(bytes)) : nullptr;
}

PACKFILE* OpenStringForWriting(std::string* bytes)
{
    Writer* writer = new (std::nothrow) Writer{bytes};
    if (!writer) return nullptr;
    PACKFILE* packfile = pack_fopen_vtable(&kWriterVtable, writer);
    if (!packfile) delete writer;
    return packfile;
}
