// The tiles link of the start-up chain: the catalogue with its pictures from
// the two tile datafiles.
#include <allegro.h>

#include "platform/display/display.h"
#include "ground/files/loaders.h"
#include "level/tiles/tile_catalogue.h"
#include "level/tiles/tile_pictures.h"

namespace {

// Obstacle pictures reach up to the last duck, object 212+7 = 219, so objects 0..219 must all be
// bitmaps.
constexpr int kTileObjectsNeeded = 220;
constexpr int kAnimationFrames = 48;
constexpr int kFirstObstacleObjectInDatafile = 189;
constexpr int kKeyObject = 210;
constexpr int kEggColourObject = 211;
constexpr int kFirstDuckObject = 212;
// colour_map row used to repaint the control pipe under each NOCI picture.
constexpr ColourScheme kControlPipeScheme = 36;

// Everything this link owns: the two datafiles, the scratch bitmap, the recoloured keys and egg
// colours, and the catalogue. obstacles and frames only point into these.
struct TileData {
    DATAFILE* tiles = nullptr;
    DATAFILE* animations = nullptr;
    int tileObjects = 0;
    BITMAP* scratch = nullptr;
    BITMAP* keys[4] = {};
    BITMAP* eggColours[4] = {};
    BITMAP* obstacles[kObstacleCount] = {};
    BITMAP* frames[kAnimationFrames] = {};
    std::unique_ptr<TileCatalogue> catalogue;
};

TileData gData;

int ObjectCount(const DATAFILE* datafile)
{
    // A null datafile counts as empty.
    int count = 0;
    while (datafile && datafile[count].type != DAT_END) ++count;
    return count;
}

bool AllBitmaps(const DATAFILE* datafile, int first, int count)
{
    // Callers check ObjectCount first, because this reads first..first+count-1 without bounds.
    for (int i = first; i < first + count; ++i)
        if (datafile[i].type != DAT_BITMAP || !datafile[i].dat) return false;
    return true;
}

// Row r of the colour-remap map applied to every pixel; transparent pixels
// stay transparent unless opaque is set.
void RecolourInto(BITMAP* target, BITMAP* source, ColourScheme row, bool opaque)
{
    // Only the overlap of the two bitmaps is painted.
    for (int y = 0; y < source->h && y < target->h; ++y)
        for (int x = 0; x < source->w && x < target->w; ++x) {
            const int pixel = getpixel(source, x, y);
            if (!opaque && pixel == bitmap_mask_color(source)) continue;
            // Row 0, or no colour_map, copies the pixel unchanged.
            const int mapped = (color_map && row != 0) ? color_map->data[row][pixel] : pixel;
            putpixel(target, x, y, mapped);
        }
}

BITMAP* RecolouredCopy(BITMAP* source, int size, ColourScheme row)
{
    BITMAP* copy = create_bitmap_ex(8, size, size);
    if (!copy) return nullptr;
    // The copy is cleared to the mask colour first, so pixels the source leaves transparent stay
    // transparent.
    clear_to_color(copy, bitmap_mask_color(copy));
    RecolourInto(copy, source, row, false);
    return copy;
}

ResultCode ReadProperties(std::vector<TileProperties>* properties)
{
    // Indexed by Direction, so ext[d] holds property EXT<d>.
    static const int kExtIds[kDirectionCount] = {DAT_ID('E', 'X', 'T', '0'), DAT_ID('E', 'X', 'T', '1'),
                                                 DAT_ID('E', 'X', 'T', '2'), DAT_ID('E', 'X', 'T', '3'),
                                                 DAT_ID('E', 'X', 'T', '4'), DAT_ID('E', 'X', 'T', '5'),
                                                 DAT_ID('E', 'X', 'T', '6'), DAT_ID('E', 'X', 'T', '7')};
    // Only the placeable tiles carry exit properties; this step has no failure path.
    properties->resize(kPlaceableTileCount);
    for (int i = 0; i < kPlaceableTileCount; ++i) {
        const DATAFILE* object = &gData.tiles[i];
        TileProperties& p = (*properties)[static_cast<std::size_t>(i)];
        p.exit = get_datafile_property(object, DAT_ID('E', 'X', 'I', 'T'));
        for (int d = 0; d < kDirectionCount; ++d) p.ext[static_cast<std::size_t>(d)] = get_datafile_property(object, kExtIds[d]);
        p.flhc = get_datafile_property(object, DAT_ID('F', 'L', 'H', 'C'));
        p.flvc = get_datafile_property(object, DAT_ID('F', 'L', 'V', 'C'));
        p.rotc = get_datafile_property(object, DAT_ID('R', 'O', 'T', 'C'));
    }
    return RESULT_OK;
}

BITMAP* TileBitmap(int object) { return static_cast<BITMAP*>(gData.tiles[object].dat); }

// A NOCI picture is its control pipe in the control-pipe colours with the
// interchange drawn over it.
void ComposeNociPictures()
{
    for (TileIndex i = kFirstNoci; i <= kLastNoci; ++i) {
        BITMAP* picture = TileBitmap(i);
        // The opaque repaint replaces the whole old picture; masked_blit then adds only the
        // interchange's non-transparent pixels.
        RecolourInto(picture, TileBitmap(ControlPipeOf(i)), kControlPipeScheme, true);
        masked_blit(TileBitmap(InterchangePartOf(i)), picture, 0, 0, 0, 0, picture->w, picture->h);
    }
}

ResultCode MakeObstaclePictures()
{
    for (int k = 0; k < 4; ++k) {
        // Copy 0 of the key and egg colour keeps the original colours; copies 1..3 use rows 9, 10
        // and 11.
        const ColourScheme row = k == 0 ? 0 : 8 + k;
        gData.keys[k] = RecolouredCopy(TileBitmap(kKeyObject), 12, row);
        gData.eggColours[k] = RecolouredCopy(TileBitmap(kEggColourObject), 8, row);
        if (!gData.keys[k] || !gData.eggColours[k]) return ERR_GENERAL;
    }
    // Codes 1..21 come straight from objects 189..209 (code 17 is object 205). Codes 22..29 use
    // the recoloured copies, and 30..37 come from objects 212..219.
    for (int code = 1; code <= kObstacleCount; ++code) {
        BITMAP*& slot = gData.obstacles[code - 1];
        if (code < static_cast<int>(kFirstKey)) slot = TileBitmap(kFirstObstacleObjectInDatafile + code - 1);
        else if (code < static_cast<int>(kFirstEggColour)) slot = gData.keys[code - kFirstKey];
        else if (code < static_cast<int>(kFirstDuck)) slot = gData.eggColours[code - kFirstEggColour];
        else slot = TileBitmap(kFirstDuckObject + code - static_cast<int>(kFirstDuck));
    }
    return RESULT_OK;
}

} // namespace

// Each failure returns at once and leaves whatever was loaded in gData. ShutdownTiles frees only
// what is non-null, so it can undo any partial start.
ResultCode InitTiles()
{
    ShowProgress("Loading tile data.");
    ResultCode code = LoadDatafile("datfiles/cptiles.dat", &gData.tiles);
    if (code < 0) return code;
    ShowProgress("Loading tile-animation data.");
    code = LoadDatafile("datfiles/cptanim.dat", &gData.animations);
    if (code < 0) return code;

    // Entries point into both datafiles; a short or odd one must not be read past.
    gData.tileObjects = ObjectCount(gData.tiles);
    if (gData.tileObjects < kTileObjectsNeeded || !AllBitmaps(gData.tiles, 0, kTileObjectsNeeded) ||
        ObjectCount(gData.animations) < kAnimationFrames || !AllBitmaps(gData.animations, 0, kAnimationFrames))
        return ERR_SANITY;

    gData.scratch = create_bitmap_ex(8, 32, 32);
    if (!gData.scratch) return ERR_GENERAL;

    std::vector<TileProperties> properties;
    code = ReadProperties(&properties);
    if (code >= 0) code = TileCatalogue::Build(properties, &gData.catalogue);
    if (code < 0) return code;

    ComposeNociPictures();
    // Every index gets a picture, including the non-placeable ones 159..172 that are never parsed.
    for (TileIndex i = 0; i < kTileCount; ++i) gData.catalogue->SetPicture(i, TileBitmap(i));
    for (int k = 0; k < kAnimationFrames; ++k)
        gData.frames[k] = static_cast<BITMAP*>(gData.animations[(k + 24) % kAnimationFrames].dat);
    code = MakeObstaclePictures();
    if (code < 0) return code;

    // Installed only after every step has succeeded, so a failed start leaves Tiles() on the
    // built-in catalogue.
    InstallTiles(gData.catalogue.get());
    return RESULT_OK;
}

void ShutdownTiles()
{
    // Uninstalling before the reset means Tiles() never hands out the freed catalogue.
    InstallTiles(nullptr);
    gData.catalogue.reset();
    for (int k = 0; k < 4; ++k) {
        if (gData.keys[k]) destroy_bitmap(gData.keys[k]);
        if (gData.eggColours[k]) destroy_bitmap(gData.eggColours[k]);
    }
    if (gData.scratch) destroy_bitmap(gData.scratch);
    if (gData.animations) FreeDatafile(gData.animations);
    if (gData.tiles) FreeDatafile(gData.tiles);
    // Resetting every field lets InitTiles run again.
    gData = TileData{};
}

BITMAP* TileDatafilePicture(int object)
{
    // Checks bounds and object type, unlike TileBitmap.
    return (gData.tiles && object >= 0 && object < gData.tileObjects && gData.tiles[object].type == DAT_BITMAP)
               ? TileBitmap(object)
               : nullptr;
}

BITMAP* ObstaclePicture(ObstacleCode code)
{
    // Code 1..37 maps to slot code-1; before InitTiles every slot is null.
    return IsObstacle(code) ? gData.obstacles[code - 1] : nullptr;
}

BITMAP* TileAnimationFrame(int k) { return (k >= 0 && k < kAnimationFrames) ? gData.frames[k] : nullptr; }

BITMAP* TileScratchBitmap() { return gData.scratch; }
