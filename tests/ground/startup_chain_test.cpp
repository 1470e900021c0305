/*
 * Drives RunStartupChain with five fake links that append their init and shutdown calls to gLog,
 * so each test can compare the exact order of init, progress, shutdown and report events.
 * gFailingLink picks the link whose init returns ERR_NO_MEMORY, and SetUp clears both before each
 * test.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "ground/errors/error_registry.h"
#include "ground/startup_chain.h"

namespace {

// A chain of five fake links that log what happens to them.
std::vector<std::string> gLog;
int gFailingLink = -1;

template <int N> ResultCode FakeInit()
{
    gLog.push_back("init " + std::to_string(N));
    return N == gFailingLink ? ERR_NO_MEMORY : RESULT_OK;
}
template <int N> void FakeShutdown() { gLog.push_back("shutdown " + std::to_string(N)); }

// The first two links have no progress text, so only links two to four log a progress line before
// their init. The %s in each message takes the error's text.
const SubsystemLink kLinks[] = {
    {nullptr, FakeInit<0>, FakeShutdown<0>, "first failed: %s\n"},
    {nullptr, FakeInit<1>, FakeShutdown<1>, "second failed: %s\n"},
    {"Setting up two.", FakeInit<2>, FakeShutdown<2>, "third failed: %s\nTry again with it disabled."},
    {"Setting up three.", FakeInit<3>, FakeShutdown<3>, "fourth failed: %s\n"},
    {"Setting up four.", FakeInit<4>, FakeShutdown<4>, "fifth failed: %s\n"},
};

void LogProgress(const char* text) { gLog.push_back(std::string("progress ") + text); }
void LogReport(const std::string& text) { gLog.push_back("report " + text); }

class StartupChainTest : public testing::Test {
protected:
    void SetUp() override
    {
        gLog.clear();
        gFailingLink = -1;
    }
    std::int32_t flags[5] = {};
};

TEST_F(StartupChainTest, FailingLinkShutsItselfThenTheOthersInReverseThenReports)
{
    gFailingLink = 2;
    // Link 2's own shutdown runs first, then links 1 and 0 run in reverse. Flags read -1 for the
    // links whose init succeeded and stay 0 for the failing one.
    EXPECT_EQ(RunStartupChain(kLinks, 5, flags, {LogProgress, LogReport}), ERR_NO_MEMORY);
    const std::vector<std::string> expected = {
        "init 0",     "init 1",     "progress Setting up two.", "init 2", "shutdown 2",
        "shutdown 1", "shutdown 0", "report third failed: Couldn't allocate the memory.\nTry again with it disabled."};
    EXPECT_EQ(gLog, expected);
    EXPECT_EQ(flags[0], -1);
    EXPECT_EQ(flags[1], -1);
    EXPECT_EQ(flags[2], 0);
}

TEST_F(StartupChainTest, FailingFirstLinkOnlyUndoesItself)
{
    gFailingLink = 0;
    EXPECT_EQ(RunStartupChain(kLinks, 5, flags, {LogProgress, LogReport}), ERR_NO_MEMORY);
    // Even with no link before it, the failing link's own shutdown is still called before the
    // report.
    EXPECT_EQ(gLog, (std::vector<std::string>{"init 0", "shutdown 0", "report first failed: Couldn't allocate the memory.\n"}));
}

TEST_F(StartupChainTest, FullChainComesUpAndGoesDownInReverse)
{
    EXPECT_EQ(RunStartupChain(kLinks, 5, flags, {LogProgress, LogReport}), 0);
    for (std::int32_t flag : flags) EXPECT_EQ(flag, -1);
    gLog.clear();
    RunShutdownChain(kLinks, 5, flags);
    EXPECT_EQ(gLog, (std::vector<std::string>{"shutdown 4", "shutdown 3", "shutdown 2", "shutdown 1", "shutdown 0"}));
}

TEST(FillPlaceholderTest, ReplacesOnlyTheFirstPlaceholderAndKeepsPercentSigns)
{
    EXPECT_EQ(FillPlaceholder("a %s b %s", "x"), "a x b %s");
    // The inserted text is copied as it is, so its percent signs are not read as placeholders.
    EXPECT_EQ(FillPlaceholder("error: %s", "100% %d %n"), "error: 100% %d %n");
}

} // namespace
