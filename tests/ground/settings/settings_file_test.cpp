/*
 * Checks the settings loader: SettingsTextProblem refuses text the configuration reader cannot
 * take, namely bad UTF-8, NUL bytes, long lines with non-ASCII characters and oversize files, and
 * the loaders fall back to defaults when a text or file is refused. The fixture resets the
 * settings before and after each test and empties the library's config data, so no test sees
 * another's values. The malformed-text test runs in a child process with an alarm, so a reader
 * that spins fails instead of hanging the run.
 */
#include <allegro.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "ground/settings/settings.h"
#include "ground/settings/settings_text.h"
#include "tests/support/temp_dir.h"

namespace {

struct TextCase {
    const char* name;
    std::string text;
    std::string problem; // empty: the text is clean
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class SettingsTextCheck : public testing::TestWithParam<TextCase> {};

TEST_P(SettingsTextCheck, RefusesWhatTheReaderCannotTake)
{
    // Positions are one-based byte offsets: in "ab\x80" the lone continuation byte is byte 3, and
    // a cut or bad sequence is reported at its first byte.
    EXPECT_EQ(SettingsTextProblem(GetParam().text), GetParam().problem);
}

// Line lengths exclude the newline: "k = " plus 249 bytes plus the two-byte é is 255 and passes,
// while 250 makes 256 and is refused; an ASCII-only line of 5004 bytes is allowed, and the size
// message shows kMaxSettingsFileSize as 1048576.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingsTextCheck,
    testing::Values(TextCase{"ascii", "[DISPLAY]\npageflip = 0\n", ""},
                    TextCase{"utf8", "settingsname = Caf\xC3\xA9 \xF0\x9F\x90\x94\n", ""},
                    TextCase{"six_byte_form", "a = \xFD\x80\x80\x80\x80\x80\n", "invalid UTF-8 at byte 5"},
                    TextCase{"five_byte_form", "\xF8\x88\x80\x80\x80", "invalid UTF-8 at byte 1"},
                    TextCase{"above_u10ffff", "x\xF4\x90\x80\x80", "invalid UTF-8 at byte 2"},
                    TextCase{"overlong", "\xC0\x80", "invalid UTF-8 at byte 1"},
                    TextCase{"surrogate", "\xED\xA0\x80", "invalid UTF-8 at byte 1"},
                    TextCase{"lone_continuation", "ab\x80", "invalid UTF-8 at byte 3"},
                    TextCase{"cut_short", "ab\xE2\x82", "invalid UTF-8 at byte 3"},
                    TextCase{"fe_byte", "\xFE", "invalid UTF-8 at byte 1"},
                    TextCase{"nul", std::string("a\0b", 3), "a NUL byte at byte 2"},
                    // Longer lines with characters of several bytes overrun the reader's buffer.
                    TextCase{"wide_line_of_255", "k = " + std::string(249, 'x') + "\xC3\xA9\n", ""},
                    TextCase{"wide_line_of_256", "a\n\nk = " + std::string(250, 'x') + "\xC3\xA9\n",
                             "line 3 is longer than 255 bytes and holds characters beyond ASCII"},
                    TextCase{"wide_last_line", "k = \xE2\x82\xAC" + std::string(250, 'x'),
                             "line 1 is longer than 255 bytes and holds characters beyond ASCII"},
                    TextCase{"long_ascii_line", "k = " + std::string(5000, 'x') + "\n", ""},
                    TextCase{"too_large", std::string(kMaxSettingsFileSize + 1, ' '), "larger than 1048576 bytes"}));

class SettingsFile : public testing::Test {
protected:
    void SetUp() override { ResetSettingsToDefaults(); }
    void TearDown() override
    {
        // Empties the library's config data so the next test does not read this one's text.
        set_config_data("", 0);
        ResetSettingsToDefaults();
    }
};

// These bytes once made the library's reader spin for ever. The load runs in
// a child with an alarm, so that such a fault fails the test instead of
// hanging it.
TEST_F(SettingsFile, MalformedTextStartsOnDefaultsAndDoesNotHang)
{
    const std::string text = "settingsname = Mine\xFD\x80\x80\x80\x80\x80\n[DISPLAY]\npageflip = 0\n";
    // The block runs in a child; alarm(10) ends it by signal if the load spins, which fails the
    // exit-code match, and it exits 0 only if the load gives RESULT_NOT_PERFORMED, the settings
    // are the defaults and stdout holds one line naming the quoted path; std::_Exit skips the
    // child's exit handlers.
    EXPECT_EXIT(
        {
            alarm(10);
            testing::internal::CaptureStdout();
            const ResultCode code = LoadSettingsText(text, "dir/coopla.ini");
            const std::string said = testing::internal::GetCapturedStdout();
            const bool defaults = settings::pageflip == -1 && settings::settingsname == "Coopla hardcoded default settings";
            const bool oneLine = said.find("\"dir/coopla.ini\"") != std::string::npos && said.back() == '\n' &&
                                 said.find('\n') == said.size() - 1;
            std::_Exit(code == RESULT_NOT_PERFORMED && defaults && oneLine ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(SettingsFile, CleanTextIsRead)
{
    // The é is kept as its two UTF-8 bytes in settingsname.
    EXPECT_EQ(LoadSettingsText("settingsname = Caf\xC3\xA9\n[DISPLAY]\npageflip = 0\n", "coopla.ini"), RESULT_OK);
    EXPECT_EQ(settings::pageflip, 0);
    EXPECT_EQ(settings::settingsname, "Caf\xC3\xA9");
}

TEST_F(SettingsFile, ReadsTheFileInTheDirectory)
{
    TempDir dir;
    // No spaces around the equals sign, to show the plain form parses too.
    WriteBytes(dir.File("coopla.ini"), {'[', 'D', 'I', 'S', 'P', 'L', 'A', 'Y', ']', '\n', 'p', 'a', 'g', 'e', 'f',
                                        'l', 'i', 'p', '=', '0', '\n'});
    // LoadSettings takes a directory and reads the coopla.ini inside it.
    EXPECT_EQ(LoadSettings(dir.Path().string()), RESULT_OK);
    EXPECT_EQ(settings::pageflip, 0);
}

TEST_F(SettingsFile, AMissingFileGivesDefaultsWithoutAWord)
{
    TempDir dir;
    // pageflip is moved off its default first, so -1 afterwards proves the load reset it.
    settings::pageflip = 0;
    testing::internal::CaptureStdout();
    // A missing file is not an error and prints nothing.
    EXPECT_EQ(LoadSettings(dir.Path().string()), RESULT_OK);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(settings::pageflip, -1);
}

TEST_F(SettingsFile, AFileThatCannotBeReadGivesDefaultsWithAWarning)
{
    TempDir dir;
    // A directory in the file's place exists but cannot be read as a file.
    std::filesystem::create_directory(dir.File("coopla.ini"));
    settings::pageflip = 0;
    testing::internal::CaptureStdout();
    // An unreadable file gives RESULT_NOT_PERFORMED and a message naming its full path, while the
    // settings still fall back to defaults.
    EXPECT_EQ(LoadSettings(dir.Path().string()), RESULT_NOT_PERFORMED);
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_NE(said.find(dir.File("coopla.ini")), std::string::npos) << said;
    EXPECT_EQ(settings::pageflip, -1);
}

} // namespace
