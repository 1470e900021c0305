/*
 * Checks gusIndexFromTimidity, which turns a TiMidity configuration into a GUS patch index. In the
 * expected text, bank 0 programs are numbered from one (0 becomes 1, 36 becomes 37), and drumset
 * notes go inside a multipatch block at 129. Each path gets the prefix and loses its .pat suffix
 * and options, and the bank 1 entry does not appear. A configuration with no instruments throws
 * runtime_error.
 */
#include <gtest/gtest.h>

#include "tools/assetgen/lib/music/gus_patch_index.h"

using namespace assetgen;

TEST(GusPatchIndex, NumbersInstrumentsFromOneAndPutsDrumsInAMultipatchBlock)
{
    const std::string timidity =
        "dir /usr/share/midi/freepats\n"
        "drumset 0\n"
        " 36\tDrum_000/036_Kick_2.pat amp=100\n"
        "bank 0\n\n"
        " 0\tTone_000/000_Acoustic_Grand_Piano.pat amp=120 pan=center\n"
        " 36\tTone_000/036_Slap_Bass_1.pat\n"
        "bank 1\n"
        " 5\tTone_001/whatever.pat\n";
    EXPECT_EQ(gusIndexFromTimidity(timidity, "freepats/"),
              "# Converted at build time from the freepats TiMidity configuration.\n\n"
              "1 freepats/Tone_000/000_Acoustic_Grand_Piano\n"
              "37 freepats/Tone_000/036_Slap_Bass_1\n"
              "\n129 begin_multipatch\n"
              "   36 freepats/Drum_000/036_Kick_2\n"
              "end_multipatch\n");
}

TEST(GusPatchIndex, AConfigurationWithoutInstrumentsIsAnError)
{
    EXPECT_THROW(gusIndexFromTimidity("# nothing\n", ""), std::runtime_error);
}
