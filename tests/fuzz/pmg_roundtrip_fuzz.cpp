// A group that reads without an error writes, and what is written reads back
// to a group that writes the very same bytes, packed or not.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "level/pmg/pmg_bytes.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

[[noreturn]] void Fail(const char* what, ResultCode code)
{
    std::fprintf(stderr, "round trip: %s (%08X)\n", what, static_cast<unsigned>(code));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return SetUpFuzzing(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    PmgReadResult first;
    if (ReadLevelGroupBytes(data, size, &first) < 0 || NormaliseGroup(*first.group) < 0) return 0;
    // The last byte chooses the compression, so both get their share.
    const std::uint16_t scheme = size > 0 ? data[size - 1] & 1 : 0;
    std::string written;
    ResultCode code = EncodeLevelGroup(*first.group, scheme, &written);
    if (code < 0) Fail("a group that was read cannot be written", code);
    PmgReadResult second;
    code = ReadLevelGroupBytes(written.data(), written.size(), &second);
    if (code != RESULT_OK) Fail("a written group does not read back", code);
    std::string again;
    code = EncodeLevelGroup(*second.group, scheme, &again);
    if (code < 0) Fail("a group read back cannot be written", code);
    if (again != written) Fail("a group read back writes other bytes", RESULT_OK);
    return 0;
}
