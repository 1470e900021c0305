// Makes the PMG fuzzers' seeds from level group texts: each group, and each of
// its levels as a group of its own (small seeds fuzz fast), packed and stored
// as they are, so no binary seed lives in the tree.
//   make_pmg_seeds OUTPUT_DIR TEXT...
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "level/pmg/pmg_bytes.h"
#include "tests/fuzz/fuzz_support.h"
#include "tools/coopla-tool/level_text/level_text_reader.h"

namespace {

bool Write(const std::filesystem::path& stem, const LevelGroup& group)
{
    for (std::uint16_t scheme : {0, 1}) {
        std::string bytes;
        if (EncodeLevelGroup(group, scheme, &bytes) < 0) return false;
        std::ofstream file(stem.string() + "-" + std::to_string(scheme) + ".pmg", std::ios::binary);
        if (!(file << bytes)) return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || SetUpFuzzing() != 0) return 2;
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        LevelText parsed;
        LevelTextError error;
        if (!ReadLevelGroupText(text.str(), &parsed, &error)) {
            std::fprintf(stderr, "%s: %s\n", argv[i], DescribeTextError(error).c_str());
            return 1;
        }
        const std::string stem = std::filesystem::path(argv[i]).stem().string();
        if (!Write(out / stem, *parsed.group)) return 1;
        for (std::size_t l = 0; l < parsed.group->levels.size(); ++l) {
            LevelGroup single;
            if (NewGroup(single) < 0) return 1;
            single.levels.front() = std::make_unique<Level>(*parsed.group->levels[l]);
            single.current = single.levels.front().get();
            if (!Write(out / (stem + "-level" + std::to_string(l + 1)), single)) return 1;
        }
    }
    return 0;
}
