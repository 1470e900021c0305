/*
 * Builds the sprite datafile: every picture is either loaded from text pictures or drawn in code,
 * and all of them go into one vector whose order must match spriteLayout() entry for entry before
 * each is wrapped as a named bitmap object. The loops in drawSpritePictures are that order, so
 * adding or moving a picture means changing the layout in step. The count and every size are
 * checked against the layout before anything is packed.
 */
#include "tools/assetgen/lib/sprites/sprites_datafile.h"

#include <stdexcept>
#include <string>

#include "tools/assetgen/lib/sprites/sprites_draw.h"
#include "tools/assetgen/lib/sprites/sprites_effects.h"
#include "tools/assetgen/lib/sprites/sprites_eggs.h"
#include "tools/assetgen/lib/sprites/sprites_fowl.h"
#include "tools/assetgen/lib/sprites/sprites_layout.h"
#include "tools/assetgen/lib/sprites/sprites_pickups.h"
#include "tools/assetgen/lib/sprites/sprites_source.h"

namespace assetgen {

std::vector<IndexedImage> drawSpritePictures(const std::filesystem::path& spriteSourcesDir)
{
    // Text pictures are loaded once and shared by every drawer that takes art.
    const TextPictureSet art = loadTextPictureDirectory(spriteSourcesDir);
    std::vector<IndexedImage> pictures;
    // The direction loop is innermost, so a fowl picture's index is group * kDirections +
    // direction.
    for (int g = 0; g < kFowlGroups; ++g)
        for (int d = 0; d < kDirections; ++d) pictures.push_back(drawFowlPicture(art, g, d));
    for (int e = 0; e < kEggKinds; ++e)
        for (int d = 0; d < kDirections; ++d) pictures.push_back(drawEggPicture(e, d));
    pictures.push_back(drawFightCloud());
    pictures.push_back(drawDestroyed(art));
    pictures.push_back(drawBomb());
    for (int s = 0; s < 2; ++s) pictures.push_back(drawKnockedFlying(art, s));
    for (int s = 0; s < 2; ++s) pictures.push_back(drawFeathersPunched(s));
    for (int s = 0; s < 2; ++s)
        for (int d = 0; d < kDirections; ++d) pictures.push_back(drawFeatherBurst(s, d));
    for (int e = 0; e < kEggKinds; ++e)
        for (int d = 0; d < kDirections; ++d) pictures.push_back(drawShellBurst(e, d));
    for (int g = 0; g < kBlownUpGroups; ++g) pictures.push_back(drawBlownUp(art, g));
    for (int k = 0; k < kPickupKinds; ++k) pictures.push_back(drawPickup(art, k));

    const auto& layout = spriteLayout();
    // The count is checked first, because the size check below indexes both vectors by layout
    // position.
    if (pictures.size() != layout.size()) throw std::logic_error("sprite pictures and layout differ in number");
    // The message gives the layout name with the actual and the expected width x height.
    for (std::size_t i = 0; i < layout.size(); ++i)
        if (pictures[i].width != layout[i].width() || pictures[i].height != layout[i].height())
            throw std::logic_error(layout[i].name + " is " + std::to_string(pictures[i].width) + "x" +
                                   std::to_string(pictures[i].height) + ", should be " +
                                   std::to_string(layout[i].width()) + "x" + std::to_string(layout[i].height()));
    return pictures;
}

std::vector<DatafileObject> buildSpriteDatafile(const std::filesystem::path& assetsDir)
{
    std::vector<IndexedImage> pictures = drawSpritePictures(assetsDir / "sprites");
    std::vector<DatafileObject> objects;
    const auto& layout = spriteLayout();
    // Pictures are moved into their objects, leaving the local images empty; names come from the
    // same layout index.
    for (std::size_t i = 0; i < layout.size(); ++i) objects.push_back(bitmapObject(layout[i].name, std::move(pictures[i])));
    return objects;
}

}  // namespace assetgen
