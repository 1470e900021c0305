// Small groups and a way to run a piece of a test in a child process whose
// file limits or rights differ from the test program's.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "level/model/level_group.h"
#include "level/pmg/pmg_file.h"
#include "tests/level/level_test_util.h"

// A normalised group of `count` levels named "<name> 1", "<name> 2", ...
// each with a tile that tells them apart.
inline std::unique_ptr<LevelGroup> MakeGroup(const std::string& name, int count)
{
    auto group = std::make_unique<LevelGroup>();
    EXPECT_EQ(NewGroup(*group), RESULT_OK);
    group->name = name;
    group->levels.clear();
    group->current = nullptr;
    for (int i = 1; i <= count; ++i) {
        auto level = std::make_unique<Level>(NewTestLevel());
        level->name = name + " " + std::to_string(i);
        level->password = "PW" + std::to_string(i);
        level->Square(i % kNewLevelWidth, 0).layers[0].tile = 1;
        EXPECT_EQ(AppendLevel(*group, std::move(level)), RESULT_OK);
    }
    EXPECT_EQ(NormaliseGroup(*group), RESULT_OK);
    return group;
}

// What a file keeps of two levels' squares is the same.
inline bool SameSquares(const Level& a, const Level& b)
{
    if (a.width != b.width || a.height != b.height || a.grid.size() != b.grid.size()) return false;
    for (std::size_t i = 0; i < a.grid.size(); ++i) {
        const LevelSquare& x = a.grid[i];
        const LevelSquare& y = b.grid[i];
        if (x.layers != y.layers || x.corners != y.corners || x.obstacle != y.obstacle) return false;
    }
    return true;
}

inline void WriteGroup(const std::string& path, const LevelGroup& group)
{
    ASSERT_EQ(WriteLevelGroupWithScheme(path, group, 0), RESULT_OK);
}

// Runs `work` in a forked child and hands back what it reported. The child
// ends with _exit, so nothing of the test program runs twice.
inline std::string InChild(const std::function<std::string()>& work)
{
    int channel[2];
    if (pipe(channel) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const std::string report = work();
        const ssize_t ignored = write(channel[1], report.data(), report.size());
        (void)ignored;
        _exit(0);
    }
    close(channel[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;) report.append(buffer, got);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status)) return "child died: " + report;
    return report;
}

// Inside a child: files may grow to `bytes` and no further; a write past it
// fails (EFBIG) instead of ending the process.
inline void LimitFileSize(rlim_t bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
}

// Inside a child: the rights of an ordinary user, so permission bits count
// even when the tests run as root. Directories the child must reach need
// to be open to others.
inline bool DropRights()
{
    if (geteuid() != 0) return true;
    return setgid(65534) == 0 && setuid(65534) == 0;
}
