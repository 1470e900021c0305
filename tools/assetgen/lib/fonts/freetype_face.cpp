/*
 * Starts a FreeType library, opens face 0 of the file and sets its pixel height. Each raw handle
 * is handed to its owner before the next call, so a later throw still releases it; face_ is
 * declared after library_, so the face is closed before its library.
 */
#include "tools/assetgen/lib/fonts/freetype_face.h"

#include <stdexcept>

namespace assetgen {

FreeTypeFace::FreeTypeFace(const std::filesystem::path& fontFile, int pixelSize)
{
    FT_Library rawLib = nullptr;
    if (FT_Init_FreeType(&rawLib) != 0) throw std::runtime_error("cannot start FreeType");
    library_.reset(rawLib);
    FT_Face rawFace = nullptr;
    if (FT_New_Face(library_.get(), fontFile.c_str(), 0, &rawFace) != 0)
        throw std::runtime_error("cannot open font " + fontFile.string());
    face_.reset(rawFace);
    if (FT_Set_Pixel_Sizes(face_.get(), 0, static_cast<FT_UInt>(pixelSize)) != 0)
        throw std::runtime_error("cannot size font " + fontFile.string());
}

}  // namespace assetgen
