/*
 * Reads the palette text line by line into 256 entries with 6-bit components. colour sets one
 * entry from #RRGGBB, ramp fills consecutive entries by interpolating hue, saturation and
 * lightness, and darken scales entries already given. The Parser records which entries are set, so
 * it throws on an entry given twice, a darken that reads an unset entry, or an entry still unset
 * at the end.
 */
#include "tools/assetgen/lib/palette_source.h"

#include <array>
#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "tools/assetgen/lib/colour_math.h"

namespace assetgen {

namespace {

struct Range {
    double from = 0;
    double to = 0;
    // Linear interpolation: t of 0 gives from and 1 gives to; a single value makes both ends
    // equal.
    double at(double t) const { return from + (to - from) * t; }
};

// A comment starts at a '#' followed by a blank or the line end; "#RRGGBB" is a colour.
std::string withoutComment(const std::string& text)
{
    // "##" and "#-" also start a comment, as in rule lines like "#----".
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '#' && (i + 1 == text.size() || std::isspace(static_cast<unsigned char>(text[i + 1])) ||
                               text[i + 1] == '#' || text[i + 1] == '-'))
            return text.substr(0, i);
    return text;
}

class Parser {
public:
    explicit Parser(std::string sourceName) : sourceName_(std::move(sourceName)) {}

    void line(const std::string& text, int lineNumber)
    {
        lineNumber_ = lineNumber;
        std::istringstream words(withoutComment(text));
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) return;
        if (w[0] == "colour") colour(w);
        else if (w[0] == "ramp") ramp(w);
        else if (w[0] == "darken") darken(w);
        else fail("unknown statement '" + w[0] + "'");
    }

    Palette finish()
    {
        for (int i = 0; i < 256; ++i)
            if (!defined_[i]) fail("palette entry " + std::to_string(i) + " is never given", 0);
        return palette_;
    }

private:
    [[noreturn]] void fail(const std::string& what, int lineNumber = -1) const
    {
        // A line number of 0, as finish passes, leaves only the source name in the message.
        const int at = lineNumber < 0 ? lineNumber_ : lineNumber;
        std::string where = sourceName_;
        if (at > 0) where += ":" + std::to_string(at);
        throw std::runtime_error(where + ": " + what);
    }

    int number(const std::string& text) const
    {
        std::size_t used = 0;
        int value = 0;
        try {
            // Base 0 honours prefixes: 12 is decimal, 0x1F is hex, and a leading 0 means octal, so
            // 010 reads as 8.
            value = std::stoi(text, &used, 0);
        } catch (const std::exception&) {
            fail("'" + text + "' is not a number");
        }
        // Trailing characters are rejected, so 12a is not a number even though stoi would stop at
        // the a.
        if (used != text.size()) fail("'" + text + "' is not a number");
        return value;
    }

    double decimal(const std::string& text) const
    {
        std::size_t used = 0;
        double value = 0;
        try {
            value = std::stod(text, &used);
        } catch (const std::exception&) {
            fail("'" + text + "' is not a number");
        }
        if (used != text.size()) fail("'" + text + "' is not a number");
        return value;
    }

    Range range(const std::string& text) const
    {
        // "20..40" gives a range and "35" gives a constant.
        const auto dots = text.find("..");
        if (dots == std::string::npos) {
            const double v = decimal(text);
            return {v, v};
        }
        return {decimal(text.substr(0, dots)), decimal(text.substr(dots + 2))};
    }

    int index(const std::string& text) const
    {
        const int i = number(text);
        if (i < 0 || i > 255) fail("palette index " + text + " is outside 0..255");
        return i;
    }

    void define(int i, Rgb6 c)
    {
        if (i < 0 || i > 255) fail("the statement runs past palette entry 255");
        // Each entry may be given once, by any statement.
        if (defined_[i]) fail("palette entry " + std::to_string(i) + " is given twice");
        defined_[i] = true;
        palette_[i] = c;
    }

    // colour INDEX #RRGGBB [label]
    void colour(const std::vector<std::string>& w)
    {
        if (w.size() < 3) fail("expected: colour INDEX #RRGGBB [label]");
        const std::string& hex = w[2];
        if (hex.size() != 7 || hex[0] != '#') fail("expected a colour like #RRGGBB, got '" + hex + "'");
        // The six hex digits are read as one number, and each byte is scaled to 6 bits: #FF8000
        // gives 63, 32, 0.
        const int value = number("0x" + hex.substr(1));
        define(index(w[1]), Rgb6{to6Bit((value >> 16) & 0xFF), to6Bit((value >> 8) & 0xFF), to6Bit(value & 0xFF)});
    }

    // ramp START LABEL hue H[..H] sat S[..S] light L..L [count N]
    // ramp START LABEL hue H[..H] sat S[..S] light L L L ...   (one lightness per entry)
    void ramp(const std::vector<std::string>& w)
    {
        if (w.size() < 3) fail("expected: ramp START LABEL hue .. sat .. light ..");
        const int start = index(w[1]);
        std::optional<Range> hue, sat, lightRange;
        std::vector<double> lights;
        int count = 8;
        // Key-value words start at index 3; the label at index 2 is skipped.
        for (std::size_t k = 3; k < w.size();) {
            const std::string& key = w[k];
            if (k + 1 >= w.size()) fail("'" + key + "' needs a value");
            if (key == "hue") hue = range(w[k + 1]), k += 2;
            else if (key == "sat") sat = range(w[k + 1]), k += 2;
            else if (key == "count") count = number(w[k + 1]), k += 2;
            else if (key == "light") {
                ++k;
                // light takes either one L..L range or a list of plain numbers that runs up to the
                // next key.
                if (w[k].find("..") != std::string::npos) {
                    lightRange = range(w[k]);
                    ++k;
                } else {
                    while (k < w.size() && w[k] != "hue" && w[k] != "sat" && w[k] != "count")
                        lights.push_back(decimal(w[k++]));
                }
            } else fail("unknown ramp key '" + key + "'");
        }
        if (!hue || !sat || (!lightRange && lights.empty())) fail("a ramp needs hue, sat and light");
        // A lightness list sets the entry count, overriding count.
        if (!lights.empty()) count = static_cast<int>(lights.size());
        if (count < 2) fail("a ramp needs at least 2 entries");
        for (int k = 0; k < count; ++k) {
            // t runs from 0 at the first entry to 1 at the last, so count 3 with hue 0..60 gives
            // hues 0, 30 and 60.
            const double t = static_cast<double>(k) / (count - 1);
            const double l = lights.empty() ? lightRange->at(t) : lights[k];
            // sat and light are written in percent and passed on as fractions.
            const auto rgb = hslToRgb8(hue->at(t), sat->at(t) / 100.0, l / 100.0);
            define(start + k, Rgb6{to6Bit(rgb[0]), to6Bit(rgb[1]), to6Bit(rgb[2])});
        }
    }

    // darken DEST SOURCE COUNT FACTOR: DEST+k = SOURCE+k with each component * FACTOR / 256
    void darken(const std::vector<std::string>& w)
    {
        if (w.size() != 5) fail("expected: darken DEST SOURCE COUNT FACTOR");
        const int dest = index(w[1]);
        const int source = index(w[2]);
        const int count = number(w[3]);
        const int factor = number(w[4]);
        for (int k = 0; k < count; ++k) {
            // Source entries must be given on earlier lines.
            if (source + k > 255 || !defined_[source + k])
                fail("darken reads palette entry " + std::to_string(source + k) + " before it is given");
            const Rgb6 c = palette_[source + k];
            // Scaling rounds down: factor 128 turns 63 into 31.
            define(dest + k, Rgb6{static_cast<std::uint8_t>(c.r * factor / 256),
                                  static_cast<std::uint8_t>(c.g * factor / 256),
                                  static_cast<std::uint8_t>(c.b * factor / 256)});
        }
    }

    std::string sourceName_;
    int lineNumber_ = 0;
    Palette palette_{};
    std::array<bool, 256> defined_{};
};

}  // namespace

Palette parsePaletteSource(std::istream& in, const std::string& sourceName)
{
    Parser parser(sourceName);
    std::string text;
    // Lines are numbered from 1 for error messages.
    for (int lineNumber = 1; std::getline(in, text); ++lineNumber) parser.line(text, lineNumber);
    return parser.finish();
}

Palette loadPaletteSource(const std::filesystem::path& path)
{
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    return parsePaletteSource(in, path.string());
}

}  // namespace assetgen
