/*
 * Turns the text a SettingsSource returns into typed values. Each Read*Setting asks Get for the
 * section and key, uses the default when the answer is null or empty, and otherwise parses the
 * text. Numbers go through strtoll in base 0, which accepts decimal, 0x hex and leading-0 octal,
 * and are clamped to the int32 range before being narrowed to the width wanted. A list setting
 * parses its elements in order, and any element that cannot be parsed keeps its default.
 */
#include "ground/settings/settings_readers.h"

#include <algorithm>
#include <memory>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <strings.h>
#include <vector>

namespace {

bool Present(const char* text) { return text && *text; }

std::int32_t Saturate32(long long value)
{
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(value);
}

} // namespace

// Text after the number is ignored; text with no number gives 0, so "abc" reads as 0 and
// "99999999999" as 2147483647.
std::int32_t ParseIntText(const char* text) { return Saturate32(std::strtoll(text, nullptr, 0)); }

std::int32_t ParseHexText(const char* text)
{
    std::int32_t value = Saturate32(std::strtoll(text, nullptr, 16));
    // The library's reader cannot tell an overflow from the largest value
    // except by the text itself.
    if (value == INT32_MAX && strcasecmp(text, "7FFFFFFF") != 0) return -1;
    return value;
}

// Returns how many leading elements were parsed. Parsing stops at the first element with no
// number, leaving that slot and all later ones in values untouched; null text gives 0.
std::size_t ParseListText(const char* text, std::size_t count, const bool* elementSigned, std::int64_t* values)
{
    if (!text) return 0;
    const char* pos = text;
    for (std::size_t i = 0; i < count; ++i) {
        char* end = nullptr;
        std::int64_t value;
        // Signed elements are clamped to int32, while unsigned ones wrap to 32 bits: "-1" gives
        // 4294967295 and "4294967296" gives 0.
        if (elementSigned[i])
            value = Saturate32(std::strtoll(pos, &end, 0));
        else
            value = static_cast<std::uint32_t>(std::strtoull(pos, &end, 0));
        if (end == pos) return i;
        values[i] = value;
        // The next element starts where this one ended, and strtoll skips only leading whitespace,
        // so "1 2" gives two numbers but "1,2" stops after 1.
        pos = end;
    }
    return count;
}

std::int32_t ReadIntSetting(SettingsSource& src, const char* section, const char* key, std::int32_t def)
{
    const char* text = src.Get(section, key);
    return Present(text) ? ParseIntText(text) : def;
}

std::uint32_t ReadUintSetting(SettingsSource& src, const char* section, const char* key, std::uint32_t def)
{
    // Parsing goes through the int32 path, so "-1" comes out as 4294967295, while "3000000000" is
    // clamped first and gives 2147483647.
    return static_cast<std::uint32_t>(ReadIntSetting(src, section, key, static_cast<std::int32_t>(def)));
}

std::uint8_t ReadByteSetting(SettingsSource& src, const char* section, const char* key, std::uint8_t def)
{
    // Keeps only the low byte: 300 becomes 44 and -1 becomes 255.
    return static_cast<std::uint8_t>(ReadIntSetting(src, section, key, def) & 0xFF);
}

std::uint16_t ReadWordSetting(SettingsSource& src, const char* section, const char* key, std::uint16_t def)
{
    // Keeps only the low 16 bits: 70000 becomes 4464.
    return static_cast<std::uint16_t>(ReadIntSetting(src, section, key, def) & 0xFFFF);
}

std::int32_t ReadBoolSetting(SettingsSource& src, const char* section, const char* key, bool def)
{
    // Any non-zero number counts as true and gives -1, not 1; text with no number parses as 0 and
    // gives false.
    return ReadIntSetting(src, section, key, def ? 1 : 0) != 0 ? -1 : 0;
}

std::int32_t ReadHexSetting(SettingsSource& src, const char* section, const char* key, std::int32_t def)
{
    const char* text = src.Get(section, key);
    return Present(text) ? ParseHexText(text) : def;
}

std::string ReadStringSetting(SettingsSource& src, const char* section, const char* key, std::size_t bufferSize,
                              const char* def)
{
    const char* text = src.Get(section, key);
    std::string value = Present(text) ? text : def;
    // bufferSize counts a terminator, so a size of 8 keeps 7 characters, and 0 means no limit. def
    // must not be null when the key is absent.
    if (bufferSize > 0 && value.size() > bufferSize - 1) value.resize(bufferSize - 1);
    return value;
}

namespace {

template <typename T>
void ReadList(SettingsSource& src, const char* section, const char* key, std::size_t count, const T* defaults,
              T* out, bool isSigned)
{
    // Values start as the defaults so that elements ParseListText leaves unparsed keep them; every
    // element gets the same signedness.
    std::vector<std::int64_t> values(defaults, defaults + count);
    std::unique_ptr<bool[]> signedness(new bool[count]);
    std::fill_n(signedness.get(), count, isSigned);
    ParseListText(src.Get(section, key), count, signedness.get(), values.data());
    // Each 64-bit value is narrowed to T here, the one place the list reaches the caller's
    // storage.
    for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<T>(values[i]);
}

} // namespace

void ReadSignedListSetting(SettingsSource& src, const char* section, const char* key, std::size_t count,
                           const std::int32_t* defaults, std::int32_t* out)
{
    ReadList(src, section, key, count, defaults, out, true);
}

void ReadUnsignedListSetting(SettingsSource& src, const char* section, const char* key, std::size_t count,
                             const std::uint32_t* defaults, std::uint32_t* out)
{
    ReadList(src, section, key, count, defaults, out, false);
}
