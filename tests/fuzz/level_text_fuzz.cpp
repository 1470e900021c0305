// Any text given to the level text reader gives a group or one error line.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tests/fuzz/fuzz_support.h"
#include "tools/coopla-tool/level_text/level_text_reader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return SetUpFuzzing(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    LevelText parsed;
    LevelTextError error;
    ReadLevelGroupText(std::string_view(reinterpret_cast<const char*>(data), size), &parsed, &error);
    return 0;
}
