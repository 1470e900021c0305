/*
 * Builds cpsfx.dat's samples by running each recipe with its own seeded Rng. It then wraps them as
 * datafile objects, or dumps them as WAV files, in the same order.
 */
#include "tools/assetgen/lib/sound/sfx_datafile.h"

#include <cstdio>
#include <stdexcept>

#include "tools/assetgen/lib/sound/sfx_recipes.h"
#include "tools/assetgen/lib/sound/wav_writer.h"

namespace assetgen {

std::vector<SfxSample> synthesiseSoundEffects()
{
    const auto& recipes = synth::sfxRecipes();
    // A table of the wrong length would shift the positions the game uses.
    if (recipes.size() != kSfxSampleCount) throw std::logic_error("cpsfx.dat needs 41 samples");
    std::vector<SfxSample> samples;
    for (const synth::SfxRecipe& r : recipes) {
        // A fresh Rng per recipe keeps one recipe's draws from affecting another's.
        synth::Rng rng(r.seed);
        samples.push_back(SfxSample{r.name, synth::toSample(synth::finish(r.make(rng)))});
    }
    return samples;
}

std::vector<DatafileObject> buildSfxDatafile(const std::vector<SfxSample>& samples)
{
    std::vector<DatafileObject> objects;
    for (const SfxSample& s : samples) objects.push_back(sampleObject(s.name, s.sample));
    return objects;
}

void writeSfxWavs(const std::vector<SfxSample>& samples, const std::filesystem::path& dir)
{
    std::filesystem::create_directories(dir);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        char prefix[24];
        // Index 3 becomes "03_", so the files list in object order.
        std::snprintf(prefix, sizeof prefix, "%02zu_", i);
        writeWav(dir / (prefix + samples[i].name + ".wav"), samples[i].sample);
    }
}

}  // namespace assetgen
