/*
 * Checks the error registry that maps result codes to texts: a few texts exist as soon as it is
 * initialised, the IO texts appear only after RegisterIoErrors, and a code with no text gets a
 * fallback showing its hex word, module and code. The fixture gives every test a fresh registry,
 * and a table checks how errno values become file result codes.
 */
#include <cerrno>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "ground/errors/error_registry.h"

namespace {

class ErrorRegistryTest : public testing::Test {
protected:
    // Initialising before and freeing after each test keeps one test's registrations from leaking
    // into the next.
    void SetUp() override { InitErrorRegistry(); }
    void TearDown() override { FreeErrorRegistry(); }
};

TEST_F(ErrorRegistryTest, BuiltInTextsArePresentFromTheStart)
{
    EXPECT_STREQ(ErrorText(0), "No error, all went well.");
    EXPECT_STREQ(ErrorText(1), "The operation was not performed.");
    EXPECT_STREQ(ErrorText(ERR_SANITY), "Sanity check failed.");
}

TEST_F(ErrorRegistryTest, UnregisteredCodeGivesFallbackWithModuleAndCode)
{
    EXPECT_STREQ(ErrorText(static_cast<ResultCode>(0x80005007u)), "Unknown error: 80005007 (module: 5, code: 7)");
    // Before the IO registration even an IO code falls back; the expected texts fit a module taken
    // from bits 12 to 30 and a code from the low 12 bits, e.g. 0x8000200F gives module 2 and code
    // 15, and 0xFFFFFFFF gives 524287 and 4095.
    EXPECT_STREQ(ErrorText(ERR_IO_NOT_FOUND), "Unknown error: 8000200F (module: 2, code: 15)");
    // The widest word still fits the buffer whole.
    EXPECT_EQ(std::string(ErrorText(static_cast<ResultCode>(0xFFFFFFFFu))),
              "Unknown error: FFFFFFFF (module: 524287, code: 4095)");
}

TEST_F(ErrorRegistryTest, IoCodesResolveAfterTheIoRegistration)
{
    ASSERT_EQ(RegisterIoErrors(), 0);
    EXPECT_STREQ(ErrorText(ERR_IO_NOT_FOUND), "The file or directory specified does not exist (no such entity).");
    EXPECT_STREQ(ErrorText(ERR_PMG_CORRUPT), "The file you are reading has corrupt data!");
}

TEST_F(ErrorRegistryTest, RegisteringTwiceIsRefusedAndKeepsTheFirstText)
{
    ASSERT_EQ(RegisterIoErrors(), 0);
    EXPECT_EQ(RegisterError(ERR_IO_EOF, "other"), ERR_ALREADY_REGISTERED);
    // The refusal code is pinned to its numeric word, so a change to its value shows up here.
    EXPECT_EQ(static_cast<std::uint32_t>(ERR_ALREADY_REGISTERED), 0x8000029Bu);
    EXPECT_STREQ(ErrorText(ERR_IO_EOF), "End of file.");
    // A second IO init reports the refusal.
    EXPECT_EQ(RegisterIoErrors(), ERR_ALREADY_REGISTERED);
}

TEST_F(ErrorRegistryTest, FreeingDropsRegisteredEntriesButKeepsBuiltIns)
{
    ASSERT_EQ(RegisterError(WARN_SALVAGED, "salvaged"), 0);
    FreeErrorRegistry();
    EXPECT_STREQ(ErrorText(ERR_NO_MEMORY), "Couldn't allocate the memory.");
    // rfind at position 0 checks that the text starts with the fallback; 0x10000000 shifted right
    // by 12 gives module 65536 and code 0.
    EXPECT_EQ(std::string(ErrorText(WARN_SALVAGED)).rfind("Unknown error: 10000000 (module: 65536, code: 0)", 0),
              0u);
    // After freeing, the same code registers again without a refusal.
    EXPECT_EQ(RegisterError(WARN_SALVAGED, "again"), 0);
}

struct ErrnoCase {
    int errnoValue;
    ResultCode expected;
};

// Lets gtest name each table case by its errno value instead of dumping raw bytes.
void PrintTo(const ErrnoCase& c, std::ostream* os) { *os << "errno " << c.errnoValue; }

class ErrnoMappingTest : public testing::TestWithParam<ErrnoCase> {};

TEST_P(ErrnoMappingTest, MapsErrnoToFileCodes)
{
    errno = GetParam().errnoValue;
    EXPECT_EQ(ErrnoToResult(), GetParam().expected);
}

// errno 0 maps to RESULT_OK; values with no file code of their own, including EINTR, 123, 200 and
// a negative one, all map to the generic ERR_IO.
INSTANTIATE_TEST_SUITE_P(Table, ErrnoMappingTest,
                         testing::Values(ErrnoCase{0, RESULT_OK}, ErrnoCase{ENOENT, ERR_IO_NOT_FOUND},
                                         ErrnoCase{EACCES, ERR_IO_NO_PERMISSION}, ErrnoCase{EIO, ERR_IO_LOWLEVEL},
                                         ErrnoCase{EDQUOT, ERR_IO_QUOTA}, ErrnoCase{ENOSPC, ERR_IO_DEVICE_FULL},
                                         ErrnoCase{ENAMETOOLONG, ERR_IO_NAME_TOO_LONG},
                                         ErrnoCase{EINTR, ERR_IO}, ErrnoCase{123, ERR_IO},
                                         ErrnoCase{200, ERR_IO}, ErrnoCase{-5, ERR_IO}));

} // namespace
