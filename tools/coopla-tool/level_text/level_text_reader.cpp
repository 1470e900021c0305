/*
 * Parses the level group text, line by line, into a LevelGroup and reports the first problem found
 * as a line and column. A Reader carries state from line to line: the open group, the level being
 * drafted, any open legend or map section, and the text field that quoted continuation lines
 * extend. Keys fill their fields at once. A level's map rows are only collected, and they become a
 * grid when the next level starts or the text ends; each symbol is looked up in the level's
 * legend, then the group's, then the standard legend. Errors are thrown as TextFailure and caught
 * in ReadLevelGroupText.
 */
#include "tools/coopla-tool/level_text/level_text_reader.h"

#include <charconv>
#include <cstdint>
#include <map>
#include <vector>

#include "ground/text_format.h"
#include "tools/coopla-tool/level_text/level_text_keys.h"
#include "tools/coopla-tool/level_text/level_text_rules.h"
#include "tools/coopla-tool/level_text/level_text_squares.h"
#include "ground/files/field_stream.h"
#include "tools/coopla-tool/level_text/level_text_strings.h"

namespace {

// Strips spaces and tabs at both ends and a carriage return at the end, so lines ending in CRLF
// read the same as lines ending in LF.
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Thrown inside the reader only; ReadLevelGroupText turns it into its result.
struct TextFailure {
    LevelTextError error;
};

// Column 0 means no column, and DescribeTextError then leaves it out of the message.
[[noreturn]] void Fail(int line, std::string message, int column = 0)
{
    throw TextFailure{{line, column, std::move(message)}};
}

// The parsed square a symbol stands for, plus the line that defined it, so a duplicate symbol can
// cite where it was first defined.
struct LegendEntry {
    SquareSpec spec;
    int line = 0;
};

struct Legend {
    std::map<std::string, LegendEntry, std::less<>> entries;
    // Stays 0 until the first symbol sets it, and every later symbol must have this length.
    std::size_t symbolLength = 0;
    int line = 0; // of its "legend" keyword; 0 when there is none
};

struct MapRow {
    int line = 0;
    int column = 0; // of its first character
    std::string cells;
};

// The level being read. Its fields are set as keys arrive, and its map rows wait until FinishLevel
// builds the grid. line is the line of its "level" keyword.
struct LevelDraft {
    int line = 0;
    std::unique_ptr<Level> level;
    // Maps each key to its line, so a repeated key can cite where it was first given.
    std::map<std::string, int, std::less<>> keys; // key -> line
    Legend legend;
    int mapLine = 0;
    std::vector<MapRow> rows;
    // Set by the "rules" key; when it is false, FinishLevel skips FindRuleBreak.
    bool rulesChecked = true;
};

class Reader {
public:
    LevelText Read(std::string_view text)
    {
        // Some editors start a UTF-8 file with a byte-order mark.
        if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
        int number = 0;
        std::size_t start = 0;
        while (start <= text.size()) {
            const std::size_t newline = text.find('\n', start);
            const std::size_t end = newline == std::string_view::npos ? text.size() : newline;
            ++number;
            Line(number, text.substr(start, end - start));
            if (newline == std::string_view::npos) break;
            start = newline + 1;
        }
        // A section still open at the end is reported at the line of its own keyword.
        if (section_ == Section::Legend) Fail(sectionLine_, "this legend has no 'end'");
        if (section_ == Section::Map) Fail(sectionLine_, "this map has no 'end'");
        // An empty text or a text made only of comments fails here, at its last line.
        if (!group_) Fail(number, "the text has no 'group' block; a level group text starts with 'group'");
        // The last level is finished here, because no later "level" keyword will do it.
        // FinishGroup runs after it because "current" is checked against the final level count.
        FinishLevel();
        FinishGroup();
        LevelText result;
        result.group = std::move(group_);
        result.compression = compression_;
        return result;
    }

private:
    enum class Section { None, Legend, Map };

    void Line(int number, std::string_view raw)
    {
        const std::string_view line = Trim(raw);
        // The column is 1-based and counts from the raw line, so leading blanks count: "  x"
        // starts at column 3.
        const int column = static_cast<int>(line.data() - raw.data()) + 1;
        if (line.empty() || line.front() == '#') return;
        // Inside a map, every line that is not blank and not a comment is a row until "end", so
        // keywords and '=' are not recognised there.
        if (section_ == Section::Map) return MapLine(number, column, line);
        if (section_ == Section::Legend) return LegendLine(number, line);
        // Blank and comment lines have already returned above, so they leave pendingText_ set. A
        // quoted line may therefore follow them, while any other kind of line ends the text below.
        if (line.front() == '"') return Continuation(number, line);
        pendingText_ = nullptr;
        if (line == "group") return StartGroup(number);
        if (line == "level") return StartLevel(number);
        if (line == "legend") return StartLegend(number);
        if (line == "map") return StartMap(number);
        if (line == "end") Fail(number, "'end' closes a legend or a map, and none is open");
        // The split is at the first '=', so a value may itself contain '='.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            Fail(number, "expected 'key = value', a comment, or one of group, level, legend, map, end");
        const std::string key(Trim(line.substr(0, equals)));
        const std::string_view value = Trim(line.substr(equals + 1));
        if (!group_) Fail(number, "a level group text starts with 'group'");
        // Once a level is open, every key is a level key, so group keys must come before the first
        // "level".
        if (level_.level) LevelKey(number, key, value);
        else GroupKey(number, key, value);
    }

    // Blocks and sections.
    void StartGroup(int number)
    {
        if (group_) Fail(number, "'group' comes once, at the start of the text");
        group_ = std::make_unique<LevelGroup>();
        if (NewGroup(*group_) < 0) Fail(number, "out of memory");
        // Whatever NewGroup put in levels and current is dropped, so the group holds only the
        // levels read from this text.
        group_->levels.clear();
        group_->current = nullptr;
    }

    void StartLevel(int number)
    {
        if (!group_) Fail(number, "a level group text starts with 'group'");
        // Starting a level finishes the previous one, which appends it to the group, so the count
        // checked next already includes it.
        FinishLevel();
        if (group_->levels.size() == kMaxLevelsInGroup)
            Fail(number, FormatText("a group holds at most %zu levels", kMaxLevelsInGroup));
        // Replacing the whole draft also clears the previous level's legend, keys and rows.
        level_ = LevelDraft{};
        level_.line = number;
        level_.level = std::make_unique<Level>();
        if (NewLevel(*level_.level) < 0) Fail(number, "out of memory");
    }

    void StartLegend(int number)
    {
        if (!group_) Fail(number, "a level group text starts with 'group'");
        // A legend before the first level belongs to the group and serves every level; a legend
        // inside a level serves only that level.
        Legend& legend = level_.level ? level_.legend : groupLegend_;
        if (legend.line) Fail(number, FormatText("this block already has a legend, on line %d", legend.line));
        legend.line = number;
        section_ = Section::Legend;
        sectionLine_ = number;
    }

    void StartMap(int number)
    {
        if (!level_.level) Fail(number, "a map belongs to a level: write 'level' first");
        if (level_.mapLine) Fail(number, FormatText("this level already has a map, on line %d", level_.mapLine));
        level_.mapLine = number;
        section_ = Section::Map;
        sectionLine_ = number;
    }

    void LegendLine(int number, std::string_view line)
    {
        if (line == "end") {
            section_ = Section::None;
            return;
        }
        // The symbol runs up to the first blank, so it can hold no spaces, and '=' must be set
        // apart from it by a blank. For example "-=pipe:L-R" is rejected, because its symbol would
        // be the whole line with nothing after it.
        const std::size_t space = line.find_first_of(" \t");
        const std::string symbol(line.substr(0, space));
        const std::string_view rest = space == std::string_view::npos ? std::string_view() : Trim(line.substr(space));
        if (rest.empty() || rest.front() != '=')
            Fail(number, "a legend line reads 'SYMBOL = NAMES', for example '- = pipe:L-R'");
        // Only printable ASCII other than '#', the comment marker, is allowed.
        for (const char c : symbol)
            if (c < 0x21 || c > 0x7E || c == '#')
                Fail(number, "a symbol is made of printable characters other than space and '#'");
        Legend& legend = level_.level ? level_.legend : groupLegend_;
        // The first symbol fixes the length of every symbol in this legend, and CellWidth uses
        // that length to cut map rows into squares.
        if (legend.symbolLength == 0) legend.symbolLength = symbol.size();
        if (symbol.size() != legend.symbolLength)
            Fail(number, FormatText("all symbols of a legend are equally long, and the first one has %zu characters",
                                    legend.symbolLength));
        const auto before = legend.entries.find(symbol);
        if (before != legend.entries.end())
            Fail(number, FormatText("the symbol '%s' is already defined on line %d", symbol.c_str(),
                                    before->second.line));
        SquareSpecResult parsed = ParseSquareSpec(rest.substr(1));
        if (!parsed.error.empty()) Fail(number, parsed.error);
        legend.entries.emplace(symbol, LegendEntry{parsed.spec, number});
    }

    void MapLine(int number, int column, std::string_view line)
    {
        if (line == "end") {
            section_ = Section::None;
            return;
        }
        // The trimmed row and its start column are kept as they are; checking and symbol lookup
        // wait for FinishLevel.
        level_.rows.push_back({number, column, std::string(line)});
    }

    // Texts.
    void SetText(int number, std::string* target, std::string_view value)
    {
        // The field is cleared and becomes the target of any following quoted lines. An unquoted
        // value is taken as written, and a quoted one is decoded the same way as a continuation
        // line.
        target->clear();
        pendingText_ = target;
        if (value.empty() || value.front() != '"') {
            *target = std::string(value);
            CheckTextLength(number);
            return;
        }
        Continuation(number, value);
    }

    // A .pmg file stores a text's length in 15 bits. The data is hexadecimal
    // text here and has its own limit.
    void CheckTextLength(int number)
    {
        // kMaxFieldCount applies to every text except the group's data, whose limit FinishGroup
        // checks in bytes after decoding.
        if (pendingText_ != &dataText_ && pendingText_->size() > kMaxFieldCount)
            Fail(number, FormatText("a text holds at most %u bytes", kMaxFieldCount));
    }

    void Continuation(int number, std::string_view line)
    {
        // pendingText_ is reset by every line other than blanks, comments and quoted lines, so a
        // quoted line right after "level" or after a number key fails here.
        if (!pendingText_) Fail(number, "a quoted line continues a text, but no text key comes before it");
        const UnquoteResult piece = UnquoteText(line);
        if (!piece.error.empty()) Fail(number, piece.error);
        // Only blanks may follow the closing quote, so two quoted strings on one line are an
        // error.
        if (!Trim(line.substr(piece.consumed)).empty()) Fail(number, "unexpected characters after the closing quote");
        *pendingText_ += piece.text;
        CheckTextLength(number);
    }

    // Numbers.
    std::vector<long long> Numbers(int number, const std::string& key, std::string_view value, std::size_t count,
                                   long long minimum, long long maximum)
    {
        // Reads blank-separated integers until the value is used up, then requires exactly count
        // of them. For example, "start-view = 3 4" gives {3, 4}, while "start-view = 3" fails with
        // "start-view takes 2 numbers, not 1".
        std::vector<long long> numbers;
        while (!(value = Trim(value)).empty()) {
            const std::size_t end = std::min(value.find_first_of(" \t"), value.size());
            long long n = 0;
            const auto [ptr, ec] = std::from_chars(value.data(), value.data() + end, n);
            // from_chars must use up the whole token, so "12x", "0x10" and "+5" fail, and so does
            // a value outside minimum..maximum.
            if (ec != std::errc() || ptr != value.data() + end || n < minimum || n > maximum)
                Fail(number, FormatText("%s takes %s from %lld to %lld", key.c_str(),
                                        count == 1 ? "a whole number" : "whole numbers", minimum, maximum));
            numbers.push_back(n);
            value.remove_prefix(end);
        }
        if (numbers.size() != count)
            Fail(number, FormatText("%s takes %zu number%s, not %zu", key.c_str(), count, count == 1 ? "" : "s",
                                    numbers.size()));
        return numbers;
    }

    void Remember(std::map<std::string, int, std::less<>>& keys, int number, const std::string& key)
    {
        // The same key twice in one block fails and cites the line where it first appeared.
        const auto before = keys.find(key);
        if (before != keys.end())
            Fail(number, FormatText("%s is already given on line %d", key.c_str(), before->second));
        keys.emplace(key, number);
    }

    void GroupKey(int number, const std::string& key, std::string_view value)
    {
        LevelGroup& g = *group_;
        // Group keys and level keys are tracked in separate maps, and level keys are reset with
        // each draft, so "name" may appear once for the group and once in each level.
        Remember(groupKeys_, number, key);
        // The field is first made present and empty, so a key with an empty value still sets its
        // field.
        const auto text = [&](std::optional<std::string>& field) {
            field.emplace();
            SetText(number, &*field, value);
        };
        if (key == kGroupName) text(g.name);
        else if (key == kGroupAuthor) text(g.author);
        else if (key == kGroupPassword) text(g.password);
        else if (key == kGroupText) text(g.text);
        else if (key == kGroupFinished) text(g.finishedMessage);
        else if (key == kGroupWord) g.groupWord = static_cast<std::uint32_t>(Numbers(number, key, value, 1, 0, 0xFFFFFFFFLL)[0]);
        else if (key == kGroupData) {
            dataLine_ = number;
            SetText(number, &dataText_, value);
        } else if (key == kGroupCurrent) {
            // Kept as a 1-based number here; FinishGroup checks it against the level count and
            // turns it into a level pointer.
            current_ = static_cast<std::size_t>(Numbers(number, key, value, 1, 1, kMaxLevelsInGroup)[0]);
            currentLine_ = number;
        } else if (key == kGroupCompression)
            compression_ = static_cast<std::uint16_t>(Numbers(number, key, value, 1, 0, 1)[0]);
        else
            Fail(number, FormatText("unknown group key '%s'; the group keys are name, author, password, text, "
                                    "finished, word, data, current and compression",
                                    key.c_str()));
    }

    void LevelKey(int number, const std::string& key, std::string_view value)
    {
        Level& l = *level_.level;
        Remember(level_.keys, number, key);
        const auto text = [&](std::optional<std::string>& field) {
            field.emplace();
            SetText(number, &*field, value);
        };
        if (key == kLevelName) return text(l.name);
        if (key == kLevelAuthor) return text(l.author);
        if (key == kLevelPassword) return text(l.password);
        if (key == kLevelText) return text(l.text);
        if (key == kLevelFinished) return text(l.finishedMessage);
        // Parameter keys are matched by their position in kParameterKeys, and that position is the
        // parameter index.
        for (int p = 0; p < kLevelParameterCount; ++p)
            if (key == kParameterKeys[static_cast<std::size_t>(p)]) {
                l.parameters[static_cast<std::size_t>(p)] =
                    static_cast<std::uint16_t>(Numbers(number, key, value, 1, 0, 0xFFFF)[0]);
                return;
            }
        if (key == kLevelTune) {
            l.tune = static_cast<std::uint8_t>(Numbers(number, key, value, 1, 0, 255)[0]);
        } else if (key == kLevelKeys) {
            // The four key values are 32-bit signed integers, so their range is checked before
            // they are narrowed.
            const std::vector<long long> keys = Numbers(number, key, value, 4, INT32_MIN, INT32_MAX);
            for (std::size_t i = 0; i < 4; ++i) l.keys[i] = static_cast<std::int32_t>(keys[i]);
        } else if (key == kLevelSpritePool) {
            l.spritePoolSize = static_cast<std::uint32_t>(Numbers(number, key, value, 1, 0, 0xFFFFFFFFLL)[0]);
        } else if (key == kLevelStartView) {
            const std::vector<long long> view = Numbers(number, key, value, 2, INT32_MIN, INT32_MAX);
            l.startViewX = static_cast<std::int32_t>(view[0]);
            l.startViewY = static_cast<std::int32_t>(view[1]);
        } else if (key == kLevelBoardOffsets) {
            const std::vector<long long> offsets = Numbers(number, key, value, 2, -128, 127);
            l.initialBoardOffset = static_cast<std::int8_t>(offsets[0]);
            l.newBoardOffset = static_cast<std::int8_t>(offsets[1]);
        } else if (key == kLevelReserved) {
            l.reserved = static_cast<std::uint8_t>(Numbers(number, key, value, 1, 0, 255)[0]);
        } else if (key == kLevelRules) {
            if (value != kRulesChecked && value != kRulesUnchecked)
                Fail(number, "rules is either checked or unchecked");
            // Only the flag is stored here; it takes effect when FinishLevel runs.
            level_.rulesChecked = value == kRulesChecked;
        } else {
            std::string keys = "name, author, password, text, finished";
            for (const char* k : kParameterKeys) keys += std::string(", ") + k;
            keys += ", tune, keys, sprite-pool, start-view, board-offsets, reserved and rules";
            Fail(number, FormatText("unknown level key '%s'; the level keys are %s", key.c_str(), keys.c_str()));
        }
    }

    // The square a symbol stands for in the current level.
    const SquareSpec& Lookup(const MapRow& row, std::size_t offset, const std::string& symbol)
    {
        // The level's legend wins over the group's, and the group's wins over the standard legend,
        // so a level can redefine a symbol the group already uses.
        for (const Legend* legend : {&level_.legend, &groupLegend_}) {
            const auto found = legend->entries.find(symbol);
            if (found != legend->entries.end()) return found->second.spec;
        }
        const auto cached = standard_.find(symbol);
        if (cached != standard_.end()) return cached->second;
        // A standard symbol is parsed on first use and cached; the returned reference stays valid
        // because std::map entries do not move when others are added.
        if (const std::optional<std::string> description = StandardDescription(symbol))
            return standard_.emplace(symbol, ParseSquareSpec(*description).spec).first->second;
        // The column points at the symbol itself: the row's start column plus the symbol's
        // character offset in the row.
        Fail(row.line,
             FormatText("the symbol '%s' is in neither the level's legend, the group's legend nor the standard legend",
                        symbol.c_str()),
             row.column + static_cast<int>(offset));
    }

    // Rows are cut using the level legend's symbol length, else the group legend's, else one
    // character per square.
    std::size_t CellWidth() const
    {
        if (level_.legend.symbolLength) return level_.legend.symbolLength;
        if (groupLegend_.symbolLength) return groupLegend_.symbolLength;
        return 1;
    }

    void FinishLevel()
    {
        if (!level_.level) return;
        if (!level_.mapLine) Fail(level_.line, "this level has no map");
        if (level_.rows.empty()) Fail(level_.mapLine, "this map has no rows");
        const std::size_t cell = CellWidth();
        std::size_t width = 0;
        for (const MapRow& row : level_.rows) {
            // For example, with 2-character symbols a 7-character row fails here, and rows of 6
            // and 8 characters fail below as 3 and 4 squares.
            if (row.cells.size() % cell != 0)
                Fail(row.line, FormatText("the row is %zu characters long, which is no whole number of %zu-character "
                                          "squares",
                                          row.cells.size(), cell));
            const std::size_t squares = row.cells.size() / cell;
            if (width == 0) width = squares;
            if (squares != width)
                Fail(row.line, FormatText("the row has %zu squares, but the first row has %zu", squares, width));
        }
        if (width > kMaxLevelSide)
            Fail(level_.rows.front().line, FormatText("the level is %zu squares wide; at most %u fit", width, kMaxLevelSide));
        if (level_.rows.size() > kMaxLevelSide)
            Fail(level_.rows[kMaxLevelSide].line, FormatText("the level has more than %u rows", kMaxLevelSide));

        Level& level = *level_.level;
        if (CreateGrid(level, static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(level_.rows.size())) < 0)
            Fail(level_.mapLine, "out of memory");
        // Records which squares gave their own corners; every other square gets default corners
        // once the whole grid is filled.
        std::vector<bool> cornersGiven(level.grid.size(), false);
        for (std::size_t y = 0; y < level_.rows.size(); ++y)
            for (std::size_t x = 0; x < width; ++x) {
                const MapRow& row = level_.rows[y];
                // Each square reads the next cell-width slice of the row, so with width 2, square
                // x reads characters 2x and 2x+1.
                const SquareSpec& spec = Lookup(row, x * cell, row.cells.substr(x * cell, cell));
                LevelSquare& square = level.Square(static_cast<int>(x), static_cast<int>(y));
                square.layers = spec.layers;
                square.obstacle = spec.obstacle;
                square.corners = spec.corners.value_or(0);
                cornersGiven[y * width + x] = spec.corners.has_value();
            }
        // Default corners depend on the neighbours, so they wait for the whole grid.
        std::vector<CornerFlags> defaults(level.grid.size());
        // All defaults are computed before any is stored, so no square's default sees a
        // neighbour's corners that were themselves just defaulted.
        for (std::size_t i = 0; i < level.grid.size(); ++i)
            defaults[i] = DefaultCorners(level, static_cast<int>(i % width), static_cast<int>(i / width));
        for (std::size_t i = 0; i < level.grid.size(); ++i)
            if (!cornersGiven[i]) level.grid[i].corners = defaults[i];

        if (level_.rulesChecked)
            if (const std::optional<RuleBreak> broken = FindRuleBreak(level)) {
                // broken->y is a grid row, which is also the index of its map row, so the error
                // points at the symbol that broke the rule.
                const MapRow& row = level_.rows[static_cast<std::size_t>(broken->y)];
                Fail(row.line,
                     FormatText("square (%d, %d): ", broken->x, broken->y) + broken->message +
                         " (write 'rules = unchecked' in the level to keep it anyway)",
                     row.column + broken->x * static_cast<int>(cell));
            }
        // AppendLevel takes the level, and the draft is then reset, so a second call to
        // FinishLevel does nothing.
        if (AppendLevel(*group_, std::move(level_.level)) < 0) Fail(level_.line, "out of memory");
        level_ = LevelDraft{};
    }

    void FinishGroup()
    {
        LevelGroup& g = *group_;
        std::string hex;
        // Blanks and newlines may sit between the digits, so data can be spread over several
        // quoted lines.
        for (const char c : dataText_)
            if (c != ' ' && c != '\t' && c != '\n') hex += c;
        // An odd number of digits, such as "abc", cannot make whole bytes.
        if (hex.size() % 2 != 0) Fail(dataLine_, "data holds whole bytes, two hexadecimal digits each");
        g.data.clear();
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            unsigned byte = 0;
            // Each pair of digits is parsed in base 16, so a pair such as "g0" fails.
            const auto [ptr, ec] = std::from_chars(hex.data() + i, hex.data() + i + 2, byte, 16);
            if (ec != std::errc() || ptr != hex.data() + i + 2)
                Fail(dataLine_, "data holds whole bytes, two hexadecimal digits each");
            g.data.push_back(static_cast<std::uint8_t>(byte));
        }
        if (g.data.size() > kMaxGroupData) Fail(dataLine_, FormatText("data holds at most %u bytes", kMaxGroupData));
        g.dataLength = static_cast<std::uint32_t>(g.data.size());
        // current may be at most the level count, or 1 when there are no levels, so the default of
        // 1 passes even for an empty group.
        if (current_ > std::max<std::size_t>(g.levels.size(), 1))
            Fail(currentLine_, FormatText("current names level %zu, but the group has %zu", current_, g.levels.size()));
        // current is converted to the 0-based index that LevelAt takes.
        g.current = LevelAt(g, current_ - 1);
    }

    std::unique_ptr<LevelGroup> group_;
    std::map<std::string, int, std::less<>> groupKeys_;
    Legend groupLegend_;
    std::string dataText_;
    int dataLine_ = 0;
    // 1-based level number, which is 1 unless the "current" key is given.
    std::size_t current_ = 1;
    int currentLine_ = 0;
    std::optional<std::uint16_t> compression_;

    LevelDraft level_;
    Section section_ = Section::None;
    int sectionLine_ = 0;
    // The text field that the next quoted line appends to, or null when no quoted line may follow.
    std::string* pendingText_ = nullptr;
    // Standard-legend symbols already parsed by Lookup, so each one is parsed only once per read.
    std::map<std::string, SquareSpec, std::less<>> standard_;
};

} // namespace

// result is reset first, so after a failure it holds an empty LevelText and only error carries the
// details. A fresh Reader for each call means no state carries over between calls.
bool ReadLevelGroupText(std::string_view text, LevelText* result, LevelTextError* error)
{
    *result = LevelText{};
    try {
        *result = Reader().Read(text);
        return true;
    } catch (const TextFailure& failure) {
        *error = failure.error;
    } catch (const std::bad_alloc&) {
        *error = LevelTextError{0, 0, "out of memory"};
    }
    return false;
}

std::string DescribeTextError(const LevelTextError& error)
{
    if (error.column > 0) return FormatText("line %d, column %d: ", error.line, error.column) + error.message;
    return FormatText("line %d: ", error.line) + error.message;
}
