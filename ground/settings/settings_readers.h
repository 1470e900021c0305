// Typed readers of setting texts. Each takes (section, key, default): a missing
// key or an empty value gives the default, a text that is not a number gives 0
// for scalars; lists follow the list rule (see ParseListText).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "ground/settings/settings_source.h"

// Integer with automatic base (decimal, 0x hex, 0 octal), saturated to 32 bits.
std::int32_t ParseIntText(const char* text);
// Hexadecimal digits; a value that overflows reads as -1, except "7FFFFFFF".
std::int32_t ParseHexText(const char* text);

// Parses up to count integers separated by white space into values, signed
// elements with strtol and unsigned ones with strtoul. Stops at the first
// position where no number can be read; the remaining values stay as they
// were (their defaults). Returns the number of elements read.
std::size_t ParseListText(const char* text, std::size_t count, const bool* elementSigned, std::int64_t* values);

std::int32_t ReadIntSetting(SettingsSource& src, const char* section, const char* key, std::int32_t def);
std::uint32_t ReadUintSetting(SettingsSource& src, const char* section, const char* key, std::uint32_t def);
std::uint8_t ReadByteSetting(SettingsSource& src, const char* section, const char* key, std::uint8_t def);
std::uint16_t ReadWordSetting(SettingsSource& src, const char* section, const char* key, std::uint16_t def);
// Flags are -1 for true and 0 for false.
std::int32_t ReadBoolSetting(SettingsSource& src, const char* section, const char* key, bool def);
std::int32_t ReadHexSetting(SettingsSource& src, const char* section, const char* key, std::int32_t def);
// The text cut to what a buffer of bufferSize bytes holds with its terminator.
std::string ReadStringSetting(SettingsSource& src, const char* section, const char* key, std::size_t bufferSize,
                              const char* def);
void ReadSignedListSetting(SettingsSource& src, const char* section, const char* key, std::size_t count,
                           const std::int32_t* defaults, std::int32_t* out);
void ReadUnsignedListSetting(SettingsSource& src, const char* section, const char* key, std::size_t count,
                             const std::uint32_t* defaults, std::uint32_t* out);
