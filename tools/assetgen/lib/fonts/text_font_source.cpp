#include "tools/assetgen/lib/fonts/text_font_source.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {

struct Drawing {
    std::vector<std::uint32_t> characters;
    std::vector<std::string> rows;
    int line = 0;
};

[[noreturn]] void fail(const std::string& source, int line, const std::string& what)
{
    throw std::runtime_error(source + ":" + std::to_string(line) + ": " + what);
}

std::uint32_t characterOf(const std::string& word, const std::string& source, int line)
{
    if (word == "space") return ' ';
    // Only visible ASCII is accepted as a single character; a space has to be written as the word
    // "space".
    if (word.size() == 1 && word[0] > ' ' && word[0] < 127) return static_cast<unsigned char>(word[0]);
    fail(source, line, "'" + word + "' is not one printable character or 'space'");
}

}  // namespace

MonoFont parseTextFont(std::istream& in, const std::string& sourceName, std::uint32_t first, std::uint32_t last)
{
    int height = -1;
    int spacing = 0;
    std::vector<Drawing> drawings;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        // Windows line endings are accepted by dropping the trailing carriage return.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.empty() || text[0] == ';') continue;
        std::istringstream words(text);
        std::string keyword;
        words >> keyword;
        if (keyword == "height") {
            // Height and spacing are applied only after the whole file is read, so each applies to
            // all drawings wherever it appears, and a later setting replaces an earlier one.
            if (!(words >> height) || height <= 0) fail(sourceName, line, "bad height");
        } else if (keyword == "spacing") {
            if (!(words >> spacing) || spacing < 0) fail(sourceName, line, "bad spacing");
        } else if (keyword == "char") {
            Drawing d;
            d.line = line;
            for (std::string w; words >> w;) d.characters.push_back(characterOf(w, sourceName, line));
            if (d.characters.empty()) fail(sourceName, line, "'char' needs at least one character");
            drawings.push_back(std::move(d));
        } else if (text.find_first_not_of("#.") == std::string::npos) {
            if (drawings.empty()) fail(sourceName, line, "pixels before the first 'char'");
            drawings.back().rows.push_back(text);
        } else {
            fail(sourceName, line, "expected 'height', 'spacing', 'char' or a row of '#' and '.'");
        }
    }
    if (height <= 0) fail(sourceName, 0, "no 'height' given");

    std::map<std::uint32_t, MonoGlyph> glyphs;
    for (const Drawing& d : drawings) {
        if (static_cast<int>(d.rows.size()) != height)
            fail(sourceName, d.line, "glyph has " + std::to_string(d.rows.size()) + " rows, not " + std::to_string(height));
        const std::size_t w = d.rows[0].size();
        for (const auto& r : d.rows)
            if (r.size() != w) fail(sourceName, d.line, "glyph rows differ in length");
        // Spacing adds blank columns on the right: the row "#.#" with spacing 1 makes a glyph 4
        // wide.
        MonoGlyph g(static_cast<int>(w) + spacing, height);
        for (int y = 0; y < height; ++y)
            for (std::size_t x = 0; x < w; ++x) g.setInk(static_cast<int>(x), y, d.rows[y][x] == '#');
        // One drawing can serve several characters, each getting its own copy; a character drawn
        // in two places is rejected.
        for (std::uint32_t ch : d.characters)
            if (!glyphs.emplace(ch, g).second)
                fail(sourceName, d.line, "character " + std::to_string(ch) + " drawn twice");
    }

    MonoFontRange range;
    range.first = first;
    // Drawn characters outside first..last are ignored, but each code inside the range must have a
    // drawing.
    for (std::uint32_t ch = first; ch <= last; ++ch) {
        auto it = glyphs.find(ch);
        if (it == glyphs.end()) fail(sourceName, 0, "character " + std::to_string(ch) + " is not drawn");
        range.glyphs.push_back(it->second);
    }
    return MonoFont{{range}};
}

MonoFont loadTextFont(const std::filesystem::path& path, std::uint32_t first, std::uint32_t last)
{
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    return parseTextFont(in, path.string(), first, last);
}

}  // namespace assetgen
