// The synthesised sound effects: what the game and a listener rely on.

#include <allegro.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "tools/assetgen/lib/datafile_writer.h"
#include "tools/assetgen/lib/sound/sfx_datafile.h"
#include "tools/assetgen/lib/sound/sound_sources.h"
#include "tests/tools/assetgen/test_files.h"

using namespace assetgen;

namespace {

// Synthesises every effect once and caches it; the parameterised tests pick one by GetParam.
const std::vector<SfxSample>& samples()
{
    static const std::vector<SfxSample> s = synthesiseSoundEffects();
    return s;
}

class SfxSampleTest : public testing::TestWithParam<int> {
protected:
    const SfxSample& sample() const { return samples()[static_cast<std::size_t>(GetParam())]; }
    // Length is frames divided by the sample rate: 11025 frames at 22050 Hz last 0.5 seconds.
    double seconds() const { return static_cast<double>(sample().sample.frames()) / sample().sample.frequency; }
};

TEST_P(SfxSampleTest, IsShortMonoSixteenBitAtTwentyTwoKilohertzOrMore)
{
    const Sample& s = sample().sample;
    EXPECT_EQ(s.bits, 16);
    EXPECT_FALSE(s.stereo);
    EXPECT_GE(s.frequency, 22050);
    EXPECT_GT(seconds(), 0.05);
    EXPECT_LE(seconds(), 1.5);
}

TEST_P(SfxSampleTest, IsNormalisedWithoutClipping)
{
    int peak = 0, atLimit = 0;
    for (std::int16_t v : sample().sample.data16) {
        peak = std::max(peak, std::abs(static_cast<int>(v)));
        // Any value at ±32767 counts as clipped. The peak must be 0.89 of full scale within 0.01,
        // roughly 28835 to 29490.
        if (v >= 32767 || v <= -32767) ++atLimit;
    }
    EXPECT_EQ(atLimit, 0);
    EXPECT_NEAR(peak / 32767.0, 0.89, 0.01);
}

TEST_P(SfxSampleTest, IsAudibleAndHasNoOffset)
{
    double sum = 0, squares = 0;
    for (std::int16_t v : sample().sample.data16) {
        sum += v / 32767.0;
        squares += (v / 32767.0) * (v / 32767.0);
    }
    const double n = static_cast<double>(sample().sample.data16.size());
    // An RMS above 0.03 of full scale counts as audible, and a mean below 0.01 means the wave has
    // no DC offset.
    EXPECT_GT(std::sqrt(squares / n), 0.03);
    EXPECT_LT(std::abs(sum / n), 0.01);
}

TEST_P(SfxSampleTest, StartsAndEndsInSilenceSoThatItDoesNotClick)
{
    const std::vector<std::int16_t>& d = sample().sample.data16;
    // The first value must be exactly zero, and the last must stay under 200 out of 32767.
    EXPECT_EQ(d.front(), 0);
    EXPECT_LT(std::abs(d.back()), 200);
}

// One test instance per index 0..kSfxSampleCount-1, named by the index and the sample's name so a
// failure shows which effect broke.
INSTANTIATE_TEST_SUITE_P(Samples, SfxSampleTest, testing::Range(0, kSfxSampleCount),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "_" + samples()[static_cast<std::size_t>(info.param)].name;
                         });

// Jingles stop notes while they still sound (a long decay, a short note):
// each note lets go over its last moments instead of stopping dead.
TEST(SynthNote, StopsWithoutAClickWhileStillLoud)
{
    // The window 900 to 600 samples before the end must still be loud, above 0.5. The last 60
    // samples must fall below a fifth of that loudness, and the very last sample must be nearly
    // zero.
    const synth::Signal s = synth::note(0.2, 440.0, synth::Wave::Square, 5.0);
    ASSERT_GT(s.size(), 1000u);
    EXPECT_LT(std::abs(s.back()), 0.001f);
    float loudEarlier = 0.0f, loudAtTheEnd = 0.0f;
    for (std::size_t i = s.size() - 900; i < s.size() - 600; ++i) loudEarlier = std::max(loudEarlier, std::abs(s[i]));
    for (std::size_t i = s.size() - 60; i < s.size(); ++i) loudAtTheEnd = std::max(loudAtTheEnd, std::abs(s[i]));
    EXPECT_GT(loudEarlier, 0.5f);
    EXPECT_LT(loudAtTheEnd, loudEarlier * 0.2f);
}

TEST(SfxSamples, AreFortyOneWithDistinctNames)
{
    std::set<std::string> names;
    for (const SfxSample& s : samples()) names.insert(s.name);
    // The count must equal kSfxSampleCount, and the name set must be as large as the list, so no
    // two samples share a name.
    EXPECT_EQ(samples().size(), static_cast<std::size_t>(kSfxSampleCount));
    EXPECT_EQ(names.size(), samples().size());
}

TEST(SfxSamples, AreTheSameEveryTime)
{
    const std::vector<SfxSample> again = synthesiseSoundEffects();
    // A second synthesis must match the cached one sample for sample, so nothing in the synthesis
    // may vary between runs.
    for (std::size_t i = 0; i < again.size(); ++i) EXPECT_EQ(again[i].sample.data16, samples()[i].sample.data16) << i;
}

TEST(SfxDatafile, TheBuiltFileLoadsWithEverySampleInPlace)
{
    DATAFILE* data = load_datafile(COOPLA_SFX_DATAFILE);
    ASSERT_NE(data, nullptr);
    int count = 0;
    // The datafile objects must follow synthesiseSoundEffects order, each a 16-bit mono sample
    // with the same frame count; the loop stops at the DAT_END terminator.
    for (; data[count].type != DAT_END; ++count) {
        ASSERT_EQ(data[count].type, DAT_SAMPLE) << count;
        const SAMPLE* s = static_cast<const SAMPLE*>(data[count].dat);
        EXPECT_EQ(static_cast<std::size_t>(s->len), samples()[static_cast<std::size_t>(count)].sample.frames());
        EXPECT_EQ(s->bits, 16);
        EXPECT_EQ(s->stereo, 0);
    }
    EXPECT_EQ(count, kSfxSampleCount);
    unload_datafile(data);
}

TEST(SfxDatafile, TheBuiltFileIsUpToDate)
{
    ScratchFile fresh("cpsfx.dat");
    // Rebuilding into a scratch file must reproduce COOPLA_SFX_DATAFILE byte for byte, so a stale
    // built file fails.
    writeDatafile(fresh.path(), buildSfxDatafile(samples()));
    EXPECT_EQ(fileBytes(fresh.path()), fileBytes(COOPLA_SFX_DATAFILE));
}

}  // namespace
