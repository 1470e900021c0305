// Any replay text is read or refused with one error line, and a replay that
// was read is written and read back to the same actions.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "simulation/replay/replay_format.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return SetUpFuzzing(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Replay first;
    std::string error;
    if (!ReadReplay(text, &first, &error)) return 0;
    const std::string written = WriteReplay(first);
    Replay second;
    if (!ReadReplay(written, &second, &error) || WriteReplay(second) != written) {
        std::fprintf(stderr, "replay round trip: %s\n%s", error.c_str(), written.c_str());
        std::abort();
    }
    return 0;
}
