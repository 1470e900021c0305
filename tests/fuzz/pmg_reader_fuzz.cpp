// libFuzzer target: any bytes given to the PMG reader must give a group or an
// error, never a crash, a hang or a huge allocation. Whatever is read is then
// normalised, checked and written again, as a salvage would do.
#include <allegro.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>

#include "ground/errors/error_registry.h"
#include "level/model/level_completeness.h"
#include "level/pmg/pmg_file.h"

namespace {

std::string gInput;
std::string gOutput;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 1;
    InitErrorRegistry();
    RegisterIoErrors();
    const std::string stem = "/tmp/coopla-pmg-fuzz-" + std::to_string(getpid());
    gInput = stem + ".pmg";
    gOutput = stem + "-out.pmg";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FILE* file = std::fopen(gInput.c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    PmgReadResult result;
    ReadLevelGroup(gInput, &result);
    if (result.group && NormaliseGroup(*result.group) >= 0) {
        CheckGroupComplete(*result.group);
        WriteLevelGroupWithScheme(gOutput, *result.group, size % 2);
    }
    return 0;
}
