#pragma once

// An outline font opened with FreeType at one pixel size, closed again with
// its library when it goes.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <memory>

namespace assetgen {

class FreeTypeFace {
public:
    // Throws when the font cannot be opened or sized.
    FreeTypeFace(const std::filesystem::path& fontFile, int pixelSize);

    FT_Face get() const { return face_.get(); }
    FT_Face operator->() const { return face_.get(); }

private:
    struct LibraryDeleter {
        void operator()(FT_Library lib) const { FT_Done_FreeType(lib); }
    };
    struct FaceDeleter {
        void operator()(FT_Face face) const { FT_Done_Face(face); }
    };
    std::unique_ptr<FT_LibraryRec_, LibraryDeleter> library_;
    std::unique_ptr<FT_FaceRec_, FaceDeleter> face_;
};

}  // namespace assetgen
