// The showcase group read from its text, as the build reads it.
#pragma once

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

#include "level/model/level_group.h"
#include "tools/coopla-tool/level_text/level_text_reader.h"

inline std::unique_ptr<LevelGroup> ReadShowcaseGroup()
{
    std::ifstream in(COOPLA_SHOWCASE_TEXT);
    std::stringstream text;
    text << in.rdbuf();
    LevelText parsed;
    LevelTextError error;
    EXPECT_TRUE(ReadLevelGroupText(text.str(), &parsed, &error)) << DescribeTextError(error);
    return std::move(parsed.group);
}
