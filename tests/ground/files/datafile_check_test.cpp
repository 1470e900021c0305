// A datafile's outline is walked without loading it: a whole file gives its
// object count (and the library loads it), one that ends anywhere inside is
// refused, as is a file that is no datafile.

#include <allegro.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ground/files/datafile_check.h"
#include "tests/support/temp_dir.h"

namespace {

void Word(std::string& out, std::uint32_t word)
{
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((word >> shift) & 0xFF));
}

// An unpacked datafile of `count` raw objects, each named and holding "hello".
std::string SmallDatafile(int count)
{
    std::string out;
    Word(out, F_NOPACK_MAGIC);
    Word(out, DAT_MAGIC);
    Word(out, static_cast<std::uint32_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::string name = "OBJECT" + std::to_string(i);
        Word(out, DAT_PROPERTY);
        Word(out, DAT_NAME);
        Word(out, static_cast<std::uint32_t>(name.size()));
        out += name;
        Word(out, DAT_DATA);
        Word(out, 5); // stored bytes
        Word(out, 5); // unpacked bytes
        out += "hello";
    }
    return out;
}

std::string Written(const TempDir& dir, const std::string& bytes)
{
    const std::string path = dir.File("test.dat");
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path;
}

TEST(DatafileOutline, AWholeFileGivesItsObjectCount)
{
    TempDir dir;
    const std::string path = Written(dir, SmallDatafile(3));
    int count = 0;
    ASSERT_EQ(CheckDatafileOutline(path, &count), RESULT_OK);
    EXPECT_EQ(count, 3);
    // The library reads the same outline.
    DATAFILE* loaded = load_datafile(path.c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded[2].type, DAT_DATA);
    EXPECT_EQ(loaded[3].type, DAT_END);
    unload_datafile(loaded);
}

TEST(DatafileOutline, AFileThatEndsAnywhereInsideIsRefused)
{
    TempDir dir;
    const std::string whole = SmallDatafile(3);
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const std::string path = Written(dir, whole.substr(0, length));
        int count = -1;
        EXPECT_LT(CheckDatafileOutline(path, &count), 0) << length << " of " << whole.size();
        EXPECT_EQ(count, 0);
    }
}

TEST(DatafileOutline, SomethingElseIsRefused)
{
    TempDir dir;
    int count = 0;
    EXPECT_LT(CheckDatafileOutline(Written(dir, "this is not a datafile at all, just some words"), &count), 0);
    std::string wrongMagic = SmallDatafile(1);
    wrongMagic[4] = 'X';
    EXPECT_EQ(CheckDatafileOutline(Written(dir, wrongMagic), &count), ERR_SANITY);
    EXPECT_EQ(CheckDatafileOutline(dir.File("missing.dat"), &count), ERR_IO_NOT_FOUND);
}

} // namespace
