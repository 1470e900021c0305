// coopla-tool render: one level of a group as the game draws it, as a PNG.
// The pictures come from the game's datafiles (beside the executable, or
// installed), loaded the way the game loads them, and the level goes through
// the game's own drawing.
#include <allegro.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "tools/coopla-tool/tool_command.h"
#include "tools/coopla-tool/tool_io.h"
#include "platform/display/colour_remap.h"
#include "ground/errors/error_registry.h"
#include "ground/files/data_directory.h"
#include "platform/display/level_view.h"
#include "ground/files/loaders.h"
#include "ground/files/safe_write.h"
#include "platform/loop/setup_general.h"
#include "ground/text_format.h"
#include "level/drawing/level_drawing_art.h"
#include "level/drawing/level_drawing_square.h"
#include "level/tiles/tile_catalogue.h"
#include "tools/assetgen/lib/png_writer.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kGlobalDatafile = "datfiles/cpglobal.dat";
// All three datafiles are checked for existence before loading starts, but only the global one is
// opened here by name.
constexpr const char* kDatafiles[] = {kGlobalDatafile, "datfiles/cptiles.dat", "datfiles/cptanim.dat"};

// Drops the last extension of the input and appends -N.png. For example, "groups/easy.pmg" with
// level 3 gives "groups/easy-3.png", and "a.b.pmg" gives "a.b-3.png".
std::string DefaultOutput(const std::string& input, unsigned level)
{
    fs::path output(input);
    output.replace_extension();
    return output.string() + FormatText("-%u.png", level);
}

// Enters a directory for as long as it lives; the data paths are relative to
// the game's data directory, as in the game.
class DirectoryVisit {
public:
    // If the current directory cannot be read, previous_ stays empty and the directory is not
    // entered, so the destructor has nothing to restore. An empty directory argument leaves the
    // current one in place.
    explicit DirectoryVisit(const fs::path& directory)
    {
        std::error_code error;
        previous_ = fs::current_path(error);
        if (!error && !directory.empty()) fs::current_path(directory, error);
    }
    // Returns to the saved directory and ignores any error, since a destructor has no way to
    // report it.
    ~DirectoryVisit()
    {
        std::error_code ignored;
        if (!previous_.empty()) fs::current_path(previous_, ignored);
    }
    DirectoryVisit(const DirectoryVisit&) = delete;
    DirectoryVisit& operator=(const DirectoryVisit&) = delete;

private:
    fs::path previous_;
};

// The global datafile and the tiles, with the colour-remap map the game
// builds from the standard palette. Everything is let go on destruction.
class DrawingData {
public:
    // Undoes Load in reverse order. It uninstalls the art and shuts the tiles down, then clears
    // Allegro's color_map only if it still points at the remap map. Last, it frees the global
    // datafile.
    ~DrawingData()
    {
        InstallDrawingArt(nullptr);
        if (tilesUp_) ShutdownTiles();
        if (color_map == ColourRemapMap()) color_map = nullptr;
        FreeDatafile(global_);
    }

    ResultCode Load()
    {
        // The visit ends when Load returns, so the current directory is the data directory only
        // while the datafiles are being loaded.
        const DirectoryVisit visit{fs::path(GameDataDirectory())};
        ResultCode code = LoadDatafile(kGlobalDatafile, &global_);
        if (code < 0) return code;
        // Both objects must exist with the right type and non-null data before they are read
        // below; otherwise Load returns ERR_SANITY.
        if (!HasObject(GlobalPalette, DAT_PALETTE) || !HasObject(GlobalBoardSheet, DAT_BITMAP)) return ERR_SANITY;

        // Copies the whole palette out of the datafile object into the member array.
        std::memcpy(palette_, global_[GlobalPalette].dat, sizeof palette_);
        // The shadow entries are set in the palette before the remap map is built from it, so the
        // map and the written PNG see the same colours.
        ApplyShadowEntries(palette_);
        // The tile loader recolours with the map (keys, control pipes), so it
        // must be ready first.
        BuildColourRemapMap(palette_, ColourRemapMap());
        color_map = ColourRemapMap();

        // tilesUp_ is set before InitTiles is called, so the destructor calls ShutdownTiles even
        // when InitTiles returns a failure.
        tilesUp_ = true;
        code = InitTiles();
        if (code < 0) return code;
        art_ = LoadedTileArt(static_cast<BITMAP*>(global_[GlobalBoardSheet].dat));
        // The installed art is uninstalled first in the destructor, before the datafile holding
        // the board sheet is freed.
        InstallDrawingArt(&art_);
        return RESULT_OK;
    }

    const LevelDrawingArt& Art() const { return art_; }
    const RGB* Palette() const { return palette_; }

private:
    // First walks entries 0 through index looking for the DAT_END terminator, so an index past the
    // end is refused without being read. Then it requires the matching type and non-null data.
    bool HasObject(int index, int type) const
    {
        for (int i = 0; i <= index; ++i)
            if (global_[i].type == DAT_END) return false;
        return global_[index].type == type && global_[index].dat;
    }

    DATAFILE* global_ = nullptr;
    PALETTE palette_{};
    bool tilesUp_ = false;
    LevelDrawingArt art_;
};

// The level with the game's background: boards, shadows, layers, corners and
// obstacles. The level is a copy: drawing clears its redraw marks.
BITMAP* DrawLevel(Level level, const LevelDrawingArt& art)
{
    // An 8-bit bitmap of kSquareSize pixels per square in each direction, so every pixel is a
    // palette index.
    BITMAP* picture = create_bitmap_ex(8, static_cast<int>(level.width) * kSquareSize,
                                       static_cast<int>(level.height) * kSquareSize);
    if (!picture) return nullptr;
    // Starts every pixel at index 0 before any square is drawn.
    clear_bitmap(picture);
    for (int y = 0; y < static_cast<int>(level.height); ++y)
        for (int x = 0; x < static_cast<int>(level.width); ++x)
            DrawSquareWithShadows(picture, art, level, x, y, x * kSquareSize, y * kSquareSize);
    return picture;
}

ResultCode WritePng(const std::string& path, BITMAP* picture, const RGB* palette)
{
    // Copies each pixel's palette index into an indexed image of the same size, then all PAL_SIZE
    // palette entries into the PNG palette.
    assetgen::IndexedImage image(picture->w, picture->h);
    for (int y = 0; y < picture->h; ++y)
        for (int x = 0; x < picture->w; ++x) image.set(x, y, static_cast<std::uint8_t>(getpixel(picture, x, y)));
    assetgen::Palette colours;
    for (int i = 0; i < PAL_SIZE; ++i) colours[static_cast<std::size_t>(i)] = {palette[i].r, palette[i].g, palette[i].b};
    std::string bytes;
    // An encoding failure is reported as ERR_NO_MEMORY. The file is written only after the encoded
    // bytes are complete.
    if (!assetgen::encodeIndexedPng(image, colours, assetgen::PngTransparency::None, &bytes)) return ERR_NO_MEMORY;
    return WriteFileSafely(path, bytes);
}

bool ParseLevelNumber(const std::string& text, unsigned* number)
{
    // Accepts digits only, at most 9 of them, so the value always fits in unsigned. "0" parses but
    // is refused by the final test.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    *number = static_cast<unsigned>(std::stoul(text));
    return *number >= 1;
}

int RunRender(const ParsedArguments& arguments)
{
    const std::string& input = arguments.positional.front();
    unsigned number = 1;
    // Without --level the first level is drawn.
    if (const std::optional<std::string> value = arguments.Value("level"))
        if (!ParseLevelNumber(*value, &number)) return ReportUsage("render", "--level is a level number from 1");
    // The default name uses the parsed level number, so --level 2 gives FILE-2.png.
    const std::string output = arguments.Value("output").value_or(DefaultOutput(input, number));

    PmgReadResult read;
    if (!LoadGroupFile(input, &read)) return kExitFailure;
    const LevelGroup& group = *read.group;
    // number is at least 1 here, so once this check passes, number - 1 is a valid index.
    if (number > group.levels.size()) {
        ReportMessage(input + FormatText(": there is no level %u; the group has %zu", number, group.levels.size()));
        return kExitFailure;
    }
    const Level& level = *group.levels[number - 1];
    // A level without a grid has nothing to draw and is reported as a sanity failure.
    if (!level.HasGrid()) return ReportFailure(input, ERR_SANITY);

    // The loaders would explain a missing datafile on standard output.
    for (const char* name : kDatafiles) {
        const fs::path path = fs::path(GameDataDirectory()) / name;
        std::error_code ignored;
        // A missing datafile is reported as ENOENT under its full path.
        if (!fs::is_regular_file(path, ignored)) return ReportFailure(path.string(), ErrnoValueToResult(ENOENT));
    }
    // Set before any datafile is loaded, so Allegro keeps the loaded bitmaps in their stored
    // format rather than converting them.
    set_color_conversion(COLORCONV_NONE);
    DrawingData data;
    ResultCode code = data.Load();
    // A load failure is reported under the datfiles directory, since Load does not say which
    // datafile failed.
    if (code < 0) return ReportFailure((fs::path(GameDataDirectory()) / "datfiles").string(), code);

    // The level is passed by value, so the drawing works on a copy and the group's level is left
    // unchanged.
    BITMAP* picture = DrawLevel(level, data.Art());
    if (!picture) return ReportFailure(output, ERR_GENERAL);
    code = WritePng(output, picture, data.Palette());
    // The bitmap is destroyed before the write result is checked, so it is freed on both paths.
    destroy_bitmap(picture);
    if (code < 0) return ReportFailure(output, code);
    const std::string done = FormatText("%s: level %u, %ux%u squares\n", output.c_str(), number, level.width,
                                        level.height);
    std::fputs(done.c_str(), stdout);
    return kExitOk;
}

} // namespace

CommandSpec RenderCommand()
{
    return {"render",
            "Draw a level of a group into a PNG picture.",
            "render FILE.pmg [--level N] [-o FILE.png]",
            "Draws level N (counting from 1, as the game shows \"Level N of M\") the way\n"
            "the game draws it: the wooden boards, the shadows of the pipes, the tile\n"
            "layers in their colours, the corner overlays and the obstacles. The\n"
            "picture is 32 pixels per square in the game's standard palette, written by\n"
            "default beside the group as FILE-N.png. The pictures come from the game's\n"
            "datafiles, found as the game finds them: beside coopla-tool, else in the\n"
            "installed data directory.\n",
            {{"level", 'l', "N", "the level to draw (default 1)"},
             {"output", 'o', "FILE.png", "write the picture to this file"}},
            1,
            1,
            RunRender};
}
