/*
 * Turns the asset sources into the objects of the two tile datafiles. buildTileDatafile reads the
 * exit text and builds the game's catalogue from it. It then draws every tile picture from that
 * catalogue and the text icons, and wraps each picture in a bitmap object. Placeable tiles also
 * get exit properties, taken from the same records. buildTileAnimationDatafile needs no sources
 * and names each face frame by its animation, set and frame. Exit data that cannot be read, or
 * that does not build a catalogue, raises runtime_error.
 */
#include "tools/assetgen/lib/tiles/tiles_datafile.h"

#include <stdexcept>
#include <string>

#include "ground/settings/settings.h"
#include "tools/assetgen/lib/tiles/tiles_layout.h"
#include "tools/assetgen/lib/tiles/tiles_pictures.h"

namespace assetgen {

namespace {

// Properties come out in a fixed order: EXIT, then one EXTn per entry of p.ext, then FLHC, FLVC
// and ROTC. kExtIds has kDirectionCount entries, so p.ext must not hold more than that.
std::vector<Property> exitProperties(const TileProperties& p)
{
    std::vector<Property> properties{{fourCC("EXIT"), p.exit}};
    static const std::uint32_t kExtIds[kDirectionCount] = {fourCC("EXT0"), fourCC("EXT1"), fourCC("EXT2"),
                                                           fourCC("EXT3"), fourCC("EXT4"), fourCC("EXT5"),
                                                           fourCC("EXT6"), fourCC("EXT7")};
    for (std::size_t d = 0; d < p.ext.size(); ++d) properties.push_back({kExtIds[d], p.ext[d]});
    properties.push_back({fourCC("FLHC"), p.flhc});
    properties.push_back({fourCC("FLVC"), p.flvc});
    properties.push_back({fourCC("ROTC"), p.rotc});
    return properties;
}

}  // namespace

std::filesystem::path tileExitDataPath(const std::filesystem::path& assetsDir)
{
    return assetsDir / "tiles" / "tile_exits.txt";
}

std::filesystem::path tilePictureSourcesDir(const std::filesystem::path& assetsDir)
{
    return assetsDir / "tiles" / "pictures";
}

std::vector<TileExitRecord> readTileExitData(const std::filesystem::path& assetsDir)
{
    const std::filesystem::path path = tileExitDataPath(assetsDir);
    std::vector<TileExitRecord> records;
    std::string problem;
    // A negative status means failure. An empty problem text is replaced by a generic one, so the
    // message always names the file and gives a reason.
    if (ReadTileExitSource(path.string(), &records, &problem) < 0)
        throw std::runtime_error(path.string() + ": " + (problem.empty() ? "cannot be read" : problem));
    return records;
}

std::unique_ptr<TileCatalogue> buildCatalogue(const std::vector<TileExitRecord>& records)
{
    // The bends' curves come from settings; the pictures follow the defaults.
    ResetSettingsToDefaults();
    std::unique_ptr<TileCatalogue> catalogue;
    if (TileCatalogue::Build(PropertiesOf(records), &catalogue) < 0)
        throw std::runtime_error("the tile exit data does not make a catalogue");
    return catalogue;
}

std::vector<DatafileObject> buildTileDatafile(const std::filesystem::path& assetsDir)
{
    const std::vector<TileExitRecord> records = readTileExitData(assetsDir);
    const std::unique_ptr<TileCatalogue> catalogue = buildCatalogue(records);
    const TextPictureSet icons = loadTextPictureDirectory(tilePictureSourcesDir(assetsDir));
    std::vector<IndexedImage> pictures = drawTilePictures(*catalogue, icons);

    std::vector<DatafileObject> objects;
    // Picture i becomes object i. Only the first kPlaceableTileCount objects get properties, from
    // records[i], so records must hold at least that many entries. Each picture is moved out, so
    // pictures must not be read afterwards.
    for (int i = 0; i < kTilePictureCount; ++i) {
        DatafileObject object = bitmapObject(tilePictureName(i), std::move(pictures[static_cast<std::size_t>(i)]));
        if (i < kPlaceableTileCount) object.properties = exitProperties(records[static_cast<std::size_t>(i)].properties);
        objects.push_back(std::move(object));
    }
    return objects;
}

std::vector<DatafileObject> buildTileAnimationDatafile()
{
    std::vector<IndexedImage> frames = drawFacePictures();
    // The vector is sized up front and filled at the indices faceObject returns, so the object
    // order follows faceObject, not the loop order. For example, animation 1, set 0, frame 3 is
    // named "FACE_GONE_CHICKEN_3".
    std::vector<DatafileObject> objects(kAnimationPictureCount);
    static const char* const kRuns[2][2] = {{"FACE_HATCH_CHICKEN", "FACE_HATCH_DUCK"},
                                            {"FACE_GONE_CHICKEN", "FACE_GONE_DUCK"}};
    for (int animation = 0; animation < 2; ++animation)
        for (int set = 0; set < 2; ++set)
            for (int frame = 0; frame < kFaceFrames; ++frame) {
                const auto object = static_cast<std::size_t>(faceObject(animation, set, frame));
                objects[object] = bitmapObject(std::string(kRuns[animation][set]) + "_" + std::to_string(frame),
                                               std::move(frames[object]));
            }
    return objects;
}

}  // namespace assetgen
