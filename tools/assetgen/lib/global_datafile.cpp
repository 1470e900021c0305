/*
 * Builds the objects of cpglobal.dat in the order of GlobalObject: the palette, the built-in
 * second font, the main outline font, the number font and the board sheet. The game takes these
 * objects by index, so any new object has to keep this order and match the enum.
 */
#include "tools/assetgen/lib/global_datafile.h"

#include "tools/assetgen/lib/fonts/allegro_builtin_font.h"
#include "tools/assetgen/lib/fonts/freetype_font.h"
#include "tools/assetgen/lib/palette_source.h"
#include "tools/assetgen/lib/fonts/text_font_source.h"
#include "tools/assetgen/lib/wood_boards.h"

namespace assetgen {

std::vector<DatafileObject> buildGlobalDatafile(const GlobalSources& sources)
{
    std::vector<DatafileObject> objects;
    objects.push_back(paletteObject("STANDARD_PALETTE", loadPaletteSource(sources.assetsDir / "palette.txt")));
    // Every font covers the same range, printable ASCII 32..126.
    objects.push_back(fontObject("SECOND_FONT", copyAllegroBuiltinFont(kFirstPrintable, kLastPrintable)));
    objects.push_back(fontObject("MAIN_FONT", rasteriseOutlineFont(sources.mainFontFile, kMainFontPixelSize,
                                                                   kFirstPrintable, kLastPrintable)));
    objects.push_back(fontObject("NUMBER_FONT", loadTextFont(sources.assetsDir / "fonts" / "numbers.txt",
                                                             kFirstPrintable, kLastPrintable)));
    // The board shades start at palette index 240.
    objects.push_back(bitmapObject("BACKGROUND_BOARDS", drawBoardSheet(kBoardShadeIndex)));
    return objects;
}

}  // namespace assetgen
