// What coopla.ini may hold before the game library's configuration reader is
// given it. Some malformed UTF-8 sequences (FD 80 80 80 80 80) make that reader
// loop for ever, and FE or FF bytes make it lose the rest of the file, so the
// text is checked first and refused as a whole when it does not pass.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The reader also writes past its line buffer when a line of more than 255
// bytes holds characters of several bytes (found by fuzzing, seen with
// valgrind); such lines are refused. Longer lines of plain ASCII it reads well.
constexpr std::size_t kMaxWideSettingsLineBytes = 255;

// A settings file larger than this is not a settings file.
constexpr std::size_t kMaxSettingsFileSize = 1u << 20;

// Empty when text can be given to the reader; otherwise why not, as a few
// words ("invalid UTF-8 at byte 17").
std::string SettingsTextProblem(std::string_view text);
