/*
 * Keeps the loaded sprite set, together with the datafile its frames are cut from, in one
 * file-level holder, and a separate pointer to the set in use. InitSprites loads the datafile,
 * builds a SpriteData from it and installs it. ShutdownSprites uninstalls first, then frees the
 * set before the datafile. Sprites() falls back to a synthetic set built on its first call, so
 * callers get a set before InitSprites and after shutdown.
 */
#include "simulation/sprites/sprite_data.h"

#include <allegro.h>
#include <memory>
#include <new>

#include "platform/display/display.h"
#include "ground/files/loaders.h"
#include "simulation/sprites/sprite_builder.h"
#include "simulation/sprites/synthetic_sprites.h"

namespace {

struct LoadedSprites {
    DATAFILE* datafile = nullptr;
    std::unique_ptr<SpriteData> sprites;
};

LoadedSprites gLoaded;
const SpriteData* gInstalled = nullptr;

} // namespace

ResultCode InitSprites()
{
    ShowProgress("Loading sprite data.");
    if (const ResultCode code = LoadDatafile("datfiles/cpsprite.dat", &gLoaded.datafile); code < 0) return code;
    gLoaded.sprites.reset(new (std::nothrow) SpriteData);
    if (!gLoaded.sprites) return ERR_NO_MEMORY;
    // On failure nothing is installed; ShutdownSprites still frees whatever was loaded.
    if (const ResultCode code = BuildSpriteDataFromDatafile(gLoaded.datafile, gLoaded.sprites.get()); code < 0)
        return code;
    InstallSprites(gLoaded.sprites.get());
    return RESULT_OK;
}

void ShutdownSprites()
{
    // Uninstalled first so that Sprites() never hands out the set being freed.
    InstallSprites(nullptr);
    // The frames are cut from the datafile's pictures: they go first.
    gLoaded.sprites.reset();
    if (gLoaded.datafile) FreeDatafile(gLoaded.datafile);
    gLoaded.datafile = nullptr;
}

const SpriteData& Sprites() { return gInstalled ? *gInstalled : SyntheticSprites(); }

void InstallSprites(const SpriteData* sprites) { gInstalled = sprites; }

const SpriteData& SyntheticSprites()
{
    // Never freed: it may be in use until the process ends.
    static const SpriteData* synthetic = [] {
        auto* made = new SpriteData;
        BuildSyntheticSprites(made);
        return made;
    }();
    return *synthetic;
}
