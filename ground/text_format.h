// printf-style formatting into a std::string. The format must be a literal of
// the program: texts from files or the user only ever go in as arguments.
#pragma once

#include <string>

std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
