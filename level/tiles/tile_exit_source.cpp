/*
 * Turns the tile exit text source into one TileExitRecord per placeable tile and rejects the whole
 * text at the first bad line. ReadTileExitSource loads the file into memory and hands it to
 * ParseTileExitSource. That parser walks the text line by line, splits off a '#' comment as the
 * tile's name and breaks the rest into whitespace-separated words. It checks each word with the
 * tile_properties parsers but stores only the original texts. PropertiesOf then drops the index
 * and name for the catalogue.
 */
#include "level/tiles/tile_exit_source.h"

#include <cerrno>
#include <fstream>
#include <sstream>

#include "ground/errors/error_registry.h"
#include "ground/text_format.h"

namespace {

// Strips spaces, tabs and carriage returns from both ends, so CRLF files read like LF files. A
// blank text gives an empty string.
std::string Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// Accepts an optional leading '-' followed by at least one digit. "", "-" and any '+' sign are
// rejected. Size is not checked here: ParseDecimalProperty clamps large values.
bool IsDecimal(const std::string& text)
{
    std::size_t i = (!text.empty() && text[0] == '-') ? 1 : 0;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

} // namespace

ResultCode ParseTileExitSource(std::string_view text, std::vector<TileExitRecord>* records, std::string* problem)
{
    // Records is cleared first, so after a failure it holds only the lines accepted before the bad
    // one.
    records->clear();
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A last line without a trailing newline is still parsed, and a trailing newline adds no
        // extra empty line.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Blank and comment-only lines are counted too, so the number in problem matches the
        // file's own line numbering.
        ++lineNumber;
        const auto hash = line.find('#');
        const std::string data = Trimmed(line.substr(0, hash));
        if (data.empty()) continue;
        const auto fail = [&](const char* what) {
            *problem = FormatText("line %zu: %s", lineNumber, what);
            return ERR_SANITY;
        };
        std::istringstream fields(data);
        std::vector<std::string> words;
        for (std::string word; fields >> word;) words.push_back(word);
        // 13 words: the index, EXIT, the eight EXT values, FLHC, FLVC and ROTC.
        if (words.size() != 13) return fail("expected index, EXIT, EXT0..EXT7, FLHC, FLVC and ROTC");
        // Word 1 (EXIT) is skipped because ParseExitProperty checks it. FLHC, FLVC and ROTC only
        // need to be decimal; their values are not range-checked.
        for (std::size_t i = 0; i < words.size(); ++i)
            if (i != 1 && !IsDecimal(words[i])) return fail("a number is malformed");
        TileExitRecord record;
        record.index = ParseDecimalProperty(words[0]);
        // Indices must run 0, 1, 2, ... with no gap or repeat. For example, the third data line
        // must carry index 2.
        if (record.index != static_cast<TileIndex>(records->size())) return fail("tile index out of order");
        record.properties.exit = words[1];
        // The mask itself is thrown away; only the validity of the text matters, and the raw text
        // is what gets stored.
        ExitMask ignored = 0;
        if (ParseExitProperty(words[1], &ignored) < 0) return fail("EXIT must be eight 0/1 characters");
        for (int d = 0; d < kDirectionCount; ++d) {
            // EXTn is word 2 + n, so EXT0 is word 2 and EXT7 is word 9.
            record.properties.ext[static_cast<std::size_t>(d)] = words[static_cast<std::size_t>(2 + d)];
            Direction exit = NoDirection;
            if (ParseExitOfEntryProperty(words[static_cast<std::size_t>(2 + d)], &exit) < 0)
                return fail("an EXT value must be -1 or a Direction 0..7");
        }
        record.properties.flhc = words[10];
        record.properties.flvc = words[11];
        record.properties.rotc = words[12];
        // The name is the trimmed text after the first '#'. A line without '#' gets an empty name.
        record.name = hash == std::string_view::npos ? std::string() : Trimmed(line.substr(hash + 1));
        records->push_back(std::move(record));
    }
    // Because indices are strictly sequential, exactly kPlaceableTileCount records means each
    // index 0..158 appears once.
    if (records->size() != static_cast<std::size_t>(kPlaceableTileCount)) {
        *problem = FormatText("%zu tiles listed, %d expected", records->size(), kPlaceableTileCount);
        return ERR_SANITY;
    }
    return RESULT_OK;
}

ResultCode ReadTileExitSource(const std::string& path, std::vector<TileExitRecord>* records, std::string* problem)
{
    // Errno is cleared so that ErrnoToResult reflects only this open. If that gives no negative
    // code, ERR_IO is returned instead.
    errno = 0;
    // Binary mode leaves carriage returns in place; Trimmed removes them per line.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *problem = "cannot open " + path;
        const ResultCode code = ErrnoToResult();
        return code < 0 ? code : ERR_IO;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseTileExitSource(text.str(), records, problem);
}

// The properties are copied in record order, which a successful parse makes TileIndex order.
std::vector<TileProperties> PropertiesOf(const std::vector<TileExitRecord>& records)
{
    std::vector<TileProperties> properties;
    properties.reserve(records.size());
    for (const TileExitRecord& record : records) properties.push_back(record.properties);
    return properties;
}
