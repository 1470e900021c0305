/*
 * Walks a datafile's structure with plain reads before the library's loader sees it, checking that
 * each object's properties and chunk are present in full and within size bounds. Reader turns the
 * file into big-endian signed words and skips blocks. CheckObject uses it for one object, and
 * CheckDatafileOutline runs CheckObject once per counted object. The last two functions check a
 * datafile that is already loaded.
 */
#include "ground/files/datafile_check.h"

#include <allegro.h>
#include <cerrno>
#include <cstdint>

#include "ground/errors/error_registry.h"

namespace {

// These are upper bounds on the object count and on any property or chunk size. A larger value
// marks the file as no datafile, so a huge skip is never attempted.
constexpr std::int64_t kMostObjects = 1 << 20;
constexpr std::int64_t kLargestPart = std::int64_t{1} << 30;

class Reader {
public:
    explicit Reader(PACKFILE* file) : file_(file) {}

    bool Word(std::int64_t* value)
    {
        unsigned char bytes[4];
        if (pack_fread(bytes, 4, file_) != 4) return false;
        // The word is big-endian, and the cast sign-extends it. A word with the top bit set
        // therefore reads as negative and fails the size checks.
        const std::uint32_t word = (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
                                   (std::uint32_t{bytes[2]} << 8) | bytes[3];
        *value = static_cast<std::int32_t>(word);
        return true;
    }

    bool Skip(std::int64_t count)
    {
        unsigned char block[4096];
        while (count > 0) {
            const long wanted = count < static_cast<std::int64_t>(sizeof block) ? static_cast<long>(count)
                                                                                 : static_cast<long>(sizeof block);
            if (pack_fread(block, wanted, file_) != wanted) return false;
            count -= wanted;
        }
        return true;
    }

private:
    PACKFILE* file_;
};

// One object: its properties, its type, and its chunk.
ResultCode CheckObject(Reader& in)
{
    std::int64_t type = 0;
    for (;;) {
        if (!in.Word(&type)) return ERR_IO_EOF;
        // Properties come first, each tagged DAT_PROPERTY. The first other word is the object's
        // type.
        if (type != DAT_PROPERTY) break;
        std::int64_t id = 0, size = 0;
        if (!in.Word(&id) || !in.Word(&size)) return ERR_IO_EOF;
        if (size < 0 || size > kLargestPart) return ERR_SANITY;
        if (!in.Skip(size)) return ERR_IO_EOF;
    }
    // An end marker where a type should be means the header counted more objects than the file
    // holds.
    if (type == DAT_END) return ERR_SANITY;
    std::int64_t stored = 0, unpacked = 0;
    if (!in.Word(&stored) || !in.Word(&unpacked)) return ERR_IO_EOF;
    // The unpacked size is read only to move past it. It is negative for a packed chunk, so it is
    // left unchecked.
    if (stored < 0 || stored > kLargestPart) return ERR_SANITY;
    return in.Skip(stored) ? RESULT_OK : ERR_IO_EOF;
}

} // namespace

ResultCode CheckDatafileOutline(const std::string& path, int* objectCount)
{
    if (!objectCount) return ERR_SANITY;
    *objectCount = 0;
    errno = 0;
    PACKFILE* file = pack_fopen(path.c_str(), F_READ_PACKED);
    if (!file) {
        const ResultCode code = ErrnoValueToResult(errno);
        return code < 0 ? code : ERR_IO;
    }
    Reader in(file);
    std::int64_t magic = 0, count = 0;
    ResultCode result = RESULT_OK;
    // DAT_MAGIC is compared as a signed word because Word sign-extends.
    if (!in.Word(&magic) || !in.Word(&count)) result = ERR_IO_EOF;
    else if (magic != static_cast<std::int32_t>(DAT_MAGIC) || count < 0 || count > kMostObjects) result = ERR_SANITY;
    for (std::int64_t i = 0; result >= 0 && i < count; ++i) result = CheckObject(in);
    pack_fclose(file);
    if (result < 0) return result;
    *objectCount = static_cast<int>(count);
    return RESULT_OK;
}

bool HoldsObjects(const DATAFILE* datafile, int count)
{
    if (!datafile) return false;
    // Stops at the first DAT_END, so a list shorter than count is never read past its terminator.
    for (int i = 0; i < count; ++i)
        if (datafile[i].type == DAT_END) return false;
    return true;
}

BITMAP* PaletteBitmapAt(const DATAFILE* datafile, int object, int minWidth, int minHeight)
{
    const DATAFILE& entry = datafile[object];
    if (entry.type != DAT_BITMAP || !entry.dat) return nullptr;
    auto* bitmap = static_cast<BITMAP*>(entry.dat);
    if (bitmap_color_depth(bitmap) != 8 || bitmap->w < minWidth || bitmap->h < minHeight) return nullptr;
    return bitmap;
}
