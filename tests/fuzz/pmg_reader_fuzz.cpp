// Any bytes given to the PMG reader give a group or an error: never a crash,
// a hang or a huge allocation.
#include <cstddef>
#include <cstdint>

#include "level/pmg/pmg_bytes.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return SetUpFuzzing(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    PmgReadResult result;
    ReadLevelGroupBytes(data, size, &result);
    return 0;
}
