/*
 * Parses text-drawn pictures line by line into a TextPictureSet. 'colour' lines build a single
 * legend, shared by the whole source, that maps characters to palette indexes. A 'picture' header
 * opens a Pending entry, and the lines after it are its rows. A blank line, the next header or the
 * end of input closes the entry through finish, which turns the rows into an IndexedImage using
 * the legend and adds it to the set. Rows are looked up only at finish, so a colour line may
 * appear between a picture's rows. Every error throws with source:line.
 */
#include "tools/assetgen/lib/sprites/sprites_source.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {

// Marked noreturn so that callers need no value after it.
[[noreturn]] void fail(const std::string& source, int line, const std::string& what)
{
    throw std::runtime_error(source + ":" + std::to_string(line) + ": " + what);
}

// Holds a picture's header data and raw rows until the picture is closed.
struct Pending {
    std::string name;
    TextPicture picture;
    std::vector<std::string> rows;
};

}  // namespace

void TextPictureSet::add(const std::string& name, TextPicture picture)
{
    // On a duplicate name, emplace keeps the first picture and this throws.
    if (!pictures_.emplace(name, std::move(picture)).second)
        throw std::runtime_error("picture '" + name + "' is drawn twice");
}

const TextPicture& TextPictureSet::picture(const std::string& name) const
{
    const auto it = pictures_.find(name);
    if (it == pictures_.end()) throw std::runtime_error("no picture named '" + name + "'");
    return it->second;
}

TextPictureSet parseTextPictures(std::istream& in, const std::string& sourceName)
{
    // '.' is always transparent; other characters come from 'colour' lines.
    std::map<char, int> legend{{'.', 0}};
    TextPictureSet set;
    std::vector<Pending> pending;
    bool inPicture = false;

    const auto finish = [&](int line) {
        if (!inPicture) return;
        inPicture = false;
        Pending& p = pending.back();
        if (p.rows.empty()) fail(sourceName, line, "picture '" + p.name + "' has no rows");
        // The first row sets the width, and every other row must match it.
        const int width = static_cast<int>(p.rows.front().size());
        IndexedImage image(width, static_cast<int>(p.rows.size()));
        for (std::size_t y = 0; y < p.rows.size(); ++y) {
            const std::string& row = p.rows[y];
            // Row line numbers count on from the header line, for use in messages.
            const int rowLine = p.picture.line + 1 + static_cast<int>(y);
            if (static_cast<int>(row.size()) != width)
                fail(sourceName, rowLine, "row is " + std::to_string(row.size()) + " wide, picture '" + p.name +
                                              "' is " + std::to_string(width));
            for (int x = 0; x < width; ++x) {
                const auto colour = legend.find(row[static_cast<std::size_t>(x)]);
                if (colour == legend.end())
                    fail(sourceName, rowLine, std::string("no colour for '") + row[static_cast<std::size_t>(x)] + "'");
                image.set(x, static_cast<int>(y), static_cast<std::uint8_t>(colour->second));
            }
        }
        p.picture.image = std::move(image);
        // A duplicate-name error gets the source name and the line that closed the picture.
        try {
            set.add(p.name, std::move(p.picture));
        } catch (const std::exception& e) {
            fail(sourceName, line, e.what());
        }
    };

    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        // Drops a trailing carriage return and trailing spaces, so a line of spaces counts as
        // blank and ends a picture.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        const auto end = text.find_last_not_of(' ');
        text = end == std::string::npos ? std::string() : text.substr(0, end + 1);
        if (text.empty()) {
            finish(line);
            continue;
        }
        // ';' lines are skipped without ending a picture.
        if (text[0] == ';') continue;
        std::istringstream words(text);
        std::string keyword;
        words >> keyword;
        if (keyword == "colour") {
            std::string symbol;
            int index = -1;
            // Index 0 is reserved for '.', which is transparent, so colours take 1..255. '.'
            // cannot be redefined, and each symbol may be given a colour only once.
            if (!(words >> symbol >> index) || symbol.size() != 1 || index < 1 || index > 255)
                fail(sourceName, line, "expected 'colour CHARACTER INDEX' with an index 1..255");
            if (symbol[0] == '.' || !legend.emplace(symbol[0], index).second)
                fail(sourceName, line, "'" + symbol + "' already has a colour");
        } else if (keyword == "picture") {
            finish(line);
            Pending p;
            if (!(words >> p.name)) fail(sourceName, line, "'picture' needs a name");
            p.picture.line = line;
            for (std::string w; words >> w;) {
                const auto eq = w.find('=');
                // A word with no '=', or one starting with '=', is rejected. A key given twice
                // keeps the later value.
                if (eq == std::string::npos || eq == 0) fail(sourceName, line, "'" + w + "' is not key=value");
                p.picture.attributes[w.substr(0, eq)] = w.substr(eq + 1);
            }
            pending.push_back(std::move(p));
            inPicture = true;
        } else if (inPicture) {
            pending.back().rows.push_back(text);
        } else {
            fail(sourceName, line, "expected 'colour', 'picture' or a row of a picture");
        }
    }
    // Passing line + 1 lets an error at the end of input point just past the last line.
    finish(line + 1);
    return set;
}

TextPictureSet loadTextPictures(const std::filesystem::path& path)
{
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return parseTextPictures(in, path.string());
}

TextPictureSet loadTextPictureDirectory(const std::filesystem::path& dir)
{
    std::vector<std::filesystem::path> files;
    // Only .txt entries directly in the directory are read. They are sorted so files load in a
    // fixed order whatever order the directory lists them in; a name repeated across files is
    // reported with the later file.
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    TextPictureSet all;
    for (const auto& file : files) {
        const TextPictureSet one = loadTextPictures(file);
        for (const auto& [name, picture] : one.all()) {
            try {
                all.add(name, picture);
            } catch (const std::exception& e) {
                throw std::runtime_error(file.string() + ": " + e.what());
            }
        }
    }
    return all;
}

}  // namespace assetgen
