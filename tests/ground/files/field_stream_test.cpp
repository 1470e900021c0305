/*
 * Checks the field functions, which read or write one value depending on the stream's writing
 * flag, so one call sequence serves both directions. The fixture either writes through a writing
 * stream and returns the file's bytes, or opens a reading stream over given bytes; tests compare
 * the exact encoding and then read it back. Counts use a short variable-length form up to 32767,
 * numbers are big-endian, strings carry a count prefix, and a short read or a null target gives an
 * error code.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include "ground/errors/error_registry.h"
#include "ground/files/field_stream.h"
#include "tests/support/temp_dir.h"

namespace {

using Bytes = std::vector<unsigned char>;

class FieldStreamTest : public testing::Test {
protected:
    // Runs write on a writing stream and returns the bytes of the file.
    template <typename Write> Bytes Written(Write write)
    {
        // The second member is true for a writing stream, which makes the same field calls write
        // instead of read.
        FieldStream s{pack_fopen(path.c_str(), F_WRITE), true};
        EXPECT_NE(s.file, nullptr);
        write(s);
        // Closing flushes the packfile before its bytes are read back from disk.
        pack_fclose(s.file);
        return ReadBytes(path);
    }
    // Opens a reading stream on the given bytes.
    FieldStream ReaderOf(const Bytes& bytes)
    {
        WriteBytes(path, bytes);
        FieldStream s{pack_fopen(path.c_str(), F_READ), false};
        EXPECT_NE(s.file, nullptr);
        // The caller owns the returned stream and must close it with pack_fclose.
        return s;
    }

    TempDir dir;
    // Declared after dir because it is built from dir.File, and members are initialised in
    // declaration order.
    std::string path = dir.File("fields.bin");
};

struct CountCase {
    std::uint32_t value;
    Bytes encoding;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << "count " << c.value; }

class FieldCountTest : public FieldStreamTest, public testing::WithParamInterface<CountCase> {};

TEST_P(FieldCountTest, EncodesAndReadsBack)
{
    std::uint32_t value = GetParam().value;
    EXPECT_EQ(Written([&](FieldStream& s) { EXPECT_EQ(FieldCount(&value, s), 0); }), GetParam().encoding);
    FieldStream r = ReaderOf(GetParam().encoding);
    std::uint32_t read = 99999;
    EXPECT_EQ(FieldCount(&read, r), 0);
    EXPECT_EQ(read, GetParam().value);
    pack_fclose(r.file);
}

// Below 128 a count is one byte; above, the first byte holds the low seven bits with the top bit
// set and the second the rest: 261 is 0x105, giving 5 | 0x80 = 0x85 then 261 >> 7 = 2, and 32767
// gives 0xFF, 0xFF, the largest two-byte value.
INSTANTIATE_TEST_SUITE_P(Table, FieldCountTest,
                         testing::Values(CountCase{0, {0x00}}, CountCase{127, {0x7F}}, CountCase{128, {0x80, 0x01}},
                                         CountCase{261, {0x85, 0x02}}, CountCase{32767, {0xFF, 0xFF}}));

TEST_F(FieldStreamTest, CountAboveTheLimitWritesNothing)
{
    // 32768 does not fit two bytes, so the call gives ERR_OVERFLOW and the file stays empty.
    std::uint32_t value = 32768;
    EXPECT_TRUE(Written([&](FieldStream& s) { EXPECT_EQ(FieldCount(&value, s), ERR_OVERFLOW); }).empty());
}

TEST_F(FieldStreamTest, NumbersAreBigEndianAndRoundTrip)
{
    std::uint8_t u8 = 0xAB;
    std::int8_t s8 = -2;
    std::uint16_t u16 = 0x1234;
    std::int32_t s32 = -1;
    std::uint32_t u32 = 0xDEADBEEF;
    char pair[2] = {'C', 'P'};
    const Bytes bytes = Written([&](FieldStream& s) {
        EXPECT_EQ(FieldU8(&u8, s), 0);
        EXPECT_EQ(FieldS8(&s8, s), 0);
        EXPECT_EQ(FieldU16(&u16, s), 0);
        EXPECT_EQ(FieldS32(&s32, s), 0);
        EXPECT_EQ(FieldU32(&u32, s), 0);
        EXPECT_EQ(FieldChar2(pair, s), 0);
    });
    // -2 as one byte is 0xFE and -1 as four bytes is all 0xFF; the two characters go out as they
    // are, with no terminator.
    EXPECT_EQ(bytes, (Bytes{0xAB, 0xFE, 0x12, 0x34, 0xFF, 0xFF, 0xFF, 0xFF, 0xDE, 0xAD, 0xBE, 0xEF, 'C', 'P'}));

    FieldStream r = ReaderOf(bytes);
    std::uint8_t ru8 = 0;
    std::int8_t rs8 = 0;
    std::uint16_t ru16 = 0;
    std::int32_t rs32 = 0;
    std::uint32_t ru32 = 0;
    char rpair[2] = {};
    EXPECT_EQ(FieldU8(&ru8, r), 0);
    EXPECT_EQ(FieldS8(&rs8, r), 0);
    EXPECT_EQ(FieldU16(&ru16, r), 0);
    EXPECT_EQ(FieldS32(&rs32, r), 0);
    EXPECT_EQ(FieldU32(&ru32, r), 0);
    EXPECT_EQ(FieldChar2(rpair, r), 0);
    EXPECT_EQ(ru8, u8);
    EXPECT_EQ(rs8, s8);
    EXPECT_EQ(ru16, u16);
    EXPECT_EQ(rs32, s32);
    EXPECT_EQ(ru32, u32);
    EXPECT_EQ(rpair[0], 'C');
    EXPECT_EQ(rpair[1], 'P');
    pack_fclose(r.file);
}

TEST_F(FieldStreamTest, StringsRoundTripIncludingTheEmptyOne)
{
    std::string empty;
    std::string name = "Chicken run";
    const Bytes bytes = Written([&](FieldStream& s) {
        EXPECT_EQ(FieldString(&empty, s), 0);
        EXPECT_EQ(FieldString(&name, s), 0);
    });
    // A string is its count followed by its bytes: the empty one is a lone 0x00, and the 11-byte
    // name takes a one-byte count.
    ASSERT_EQ(bytes.size(), 1u + 1u + name.size());
    EXPECT_EQ(bytes[0], 0x00);
    EXPECT_EQ(bytes[1], name.size());

    FieldStream r = ReaderOf(bytes);
    // a starts as junk to show that reading an empty string clears what was there.
    std::string a = "junk", b;
    EXPECT_EQ(FieldString(&a, r), 0);
    EXPECT_EQ(FieldString(&b, r), 0);
    EXPECT_EQ(a, "");
    EXPECT_EQ(b, name);
    pack_fclose(r.file);
}

TEST_F(FieldStreamTest, ReadingPastTheEndGivesEndOfFile)
{
    // Accepts 0 or a negative refusal, since an earlier test in the same process may already have
    // registered the IO texts.
    ASSERT_EQ(RegisterIoErrors() <= 0, true);
    // The count promises five bytes but only two follow.
    FieldStream r = ReaderOf({0x05, 'a', 'b'});
    std::string text;
    EXPECT_EQ(FieldString(&text, r), ERR_IO_EOF);
    EXPECT_EQ(text, "ab"); // what was read stays with the caller
    std::uint32_t word = 0;
    // The stream is already at its end, so a four-byte number fails as well.
    EXPECT_EQ(FieldU32(&word, r), ERR_IO_EOF);
    pack_fclose(r.file);

    FieldStream empty = ReaderOf({});
    std::string none;
    // An empty file fails at the count itself.
    EXPECT_EQ(FieldString(&none, empty), ERR_IO_EOF);
    pack_fclose(empty.file);
}

TEST_F(FieldStreamTest, NullValuesAreRefused)
{
    FieldStream r = ReaderOf({1, 2, 3});
    // Null targets are refused with ERR_SANITY for numbers, counts, strings and character pairs
    // alike.
    EXPECT_EQ(FieldU8(nullptr, r), ERR_SANITY);
    EXPECT_EQ(FieldCount(nullptr, r), ERR_SANITY);
    EXPECT_EQ(FieldString(nullptr, r), ERR_SANITY);
    EXPECT_EQ(FieldChar2(nullptr, r), ERR_SANITY);
    pack_fclose(r.file);
}

} // namespace
