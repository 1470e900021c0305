#pragma once

// Lettering for the front-end pictures: text from an outline font as a
// coverage mask, painted into a canvas with an outline and a drop shadow.

#include <filesystem>
#include <string>
#include <vector>

#include "tools/assetgen/lib/front/front_canvas.h"

namespace assetgen {

// Coverage 0..1 per pixel; the text's ink box starts at (0, 0).
struct TextMask {
    int width = 0;
    int height = 0;
    std::vector<float> coverage;

    float at(int x, int y) const
    {
        return x < 0 || y < 0 || x >= width || y >= height ? 0.0f
                                                           : coverage[static_cast<std::size_t>(y) * width + x];
    }
    bool ink(int x, int y) const { return at(x, y) >= 0.5f; }
};

// The DejaVu face the generator is given (Debian fonts-dejavu-core).
struct FontFiles {
    std::filesystem::path bold;  // DejaVuSans-Bold.ttf
};

// Renders one line, trimmed to its ink; extra spacing between letters in pixels.
TextMask renderText(const std::filesystem::path& fontFile, int pixelSize, const std::string& text,
                    int letterSpacing = 0);
// The largest size from maxPixelSize down whose text fits width x height.
TextMask renderTextToFit(const std::filesystem::path& fontFile, int maxPixelSize, const std::string& text,
                         int width, int height, int letterSpacing = 0);

// Paints the ink of mask at (x, y): the letters in m with tone(y within the
// letters, 0 top .. 1 bottom), then `outline` pixels of outline around them,
// and a shadow offset by (shadowX, shadowY) in shadowMaterial when given.
struct LetterStyle {
    Material face = Material::Gold;
    std::function<double(double)> tone = [](double) { return 0.7; };
    int outline = 1;
    Material outlineMaterial = Material::Outline;
    double outlineTone = 0.0;
    int shadowX = 0;
    int shadowY = 0;
    Material shadowMaterial = Material::None;
    double shadowTone = 0.0;
};
void paintLettering(Canvas& c, const TextMask& mask, int x, int y, const LetterStyle& style);

}  // namespace assetgen
