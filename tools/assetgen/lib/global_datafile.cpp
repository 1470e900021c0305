#include "global_datafile.h"

#include "allegro_builtin_font.h"
#include "freetype_font.h"
#include "palette_source.h"
#include "text_font_source.h"
#include "wood_boards.h"

namespace assetgen {

std::vector<DatafileObject> buildGlobalDatafile(const GlobalSources& sources)
{
    std::vector<DatafileObject> objects;
    objects.push_back(paletteObject("STANDARD_PALETTE", loadPaletteSource(sources.assetsDir / "palette.txt")));
    objects.push_back(fontObject("SECOND_FONT", copyAllegroBuiltinFont(kFirstPrintable, kLastPrintable)));
    objects.push_back(fontObject("MAIN_FONT", rasteriseOutlineFont(sources.mainFontFile, kMainFontPixelSize,
                                                                   kFirstPrintable, kLastPrintable)));
    objects.push_back(fontObject("NUMBER_FONT", loadTextFont(sources.assetsDir / "fonts" / "numbers.txt",
                                                             kFirstPrintable, kLastPrintable)));
    objects.push_back(bitmapObject("BACKGROUND_BOARDS", drawBoardSheet(kBoardShadeIndex)));
    return objects;
}

}  // namespace assetgen
