/*
 * Writes a level group in the level text format: a header comment, the group block, then for each
 * level its key lines and, when it has a grid, a legend and a map. BlockWriter lines up each
 * block's '=' signs and indents the continuation pieces of multi-line values beneath the first
 * one. Level keys also record when a stored grid breaks the construction set's rules, so the level
 * can be kept as it is stored.
 */
#include "tools/coopla-tool/level_text/level_text_writer.h"

#include <map>
#include <vector>

#include "ground/text_format.h"
#include "level/tiles/tile_catalogue.h"
#include "tools/coopla-tool/level_text/level_text_keys.h"
#include "tools/coopla-tool/level_text/level_text_rules.h"
#include "tools/coopla-tool/level_text/level_text_squares.h"
#include "tools/coopla-tool/level_text/level_text_strings.h"

namespace {

constexpr std::size_t kDataBytesPerLine = 16;

// Key lines of one block, with the '=' signs lined up.
class BlockWriter {
public:
    // keyWidth must be at least as long as the block's longest key, because Value resizes each key
    // to that width and a longer key would be cut short.
    BlockWriter(std::string& out, std::size_t keyWidth) : out_(out), keyWidth_(keyWidth) {}

    void Value(const char* key, const std::string& value)
    {
        std::string name(key);
        name.resize(keyWidth_, ' ');
        out_ += "  " + name + " = " + value + "\n";
    }
    // A missing text is written as "", the same as an empty one.
    void Text(const char* key, const std::optional<std::string>& text) { Pieces(key, QuoteTextLines(text.value_or(""))); }
    // Quoted pieces: the first after the key, the rest under it.
    void Pieces(const char* key, const std::vector<std::string>& pieces)
    {
        Value(key, pieces.front());
        // keyWidth_ + 5 spaces is the two-space indent plus " = ", which puts each later piece
        // directly under the first. Callers always pass at least one piece, since both
        // QuoteTextLines and DataPieces return a non-empty list.
        for (std::size_t i = 1; i < pieces.size(); ++i) out_ += std::string(keyWidth_ + 5, ' ') + pieces[i] + "\n";
    }

private:
    std::string& out_;
    std::size_t keyWidth_;
};

// Bytes are written as uppercase hex pairs, 16 to a quoted piece: 20 bytes give one piece of 16
// pairs and one of 4, and no data gives one empty piece.
std::vector<std::string> DataPieces(const std::vector<std::uint8_t>& data)
{
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < data.size(); start += kDataBytesPerLine) {
        std::string piece;
        for (std::size_t i = start; i < data.size() && i < start + kDataBytesPerLine; ++i)
            piece += (i == start ? "" : " ") + FormatText("%02X", data[i]);
        pieces.push_back("\"" + piece + "\"");
    }
    if (pieces.empty()) pieces.push_back("\"\"");
    return pieces;
}

void WriteGroupBlock(std::string& out, const LevelGroup& group, std::optional<std::uint16_t> compression)
{
    out += "group\n";
    BlockWriter w(out, 11); // "compression"
    w.Text(kGroupName, group.name);
    w.Text(kGroupAuthor, group.author);
    w.Text(kGroupPassword, group.password);
    w.Text(kGroupText, group.text);
    w.Text(kGroupFinished, group.finishedMessage);
    w.Value(kGroupWord, FormatText("%u", group.groupWord));
    w.Pieces(kGroupData, DataPieces(group.data));
    const int current = PositionOf(group, CurrentLevel(group));
    // Positions are written counting from 1, and 1 is also written when PositionOf finds no
    // current level.
    w.Value(kGroupCurrent, FormatText("%d", current < 0 ? 1 : current + 1));
    // The compression key appears only when one was asked for.
    if (compression) w.Value(kGroupCompression, FormatText("%u", *compression));
}

void WriteLevelKeys(std::string& out, const Level& level)
{
    BlockWriter w(out, 18); // "superfowl-lay-time"
    w.Text(kLevelName, level.name);
    w.Text(kLevelAuthor, level.author);
    w.Text(kLevelPassword, level.password);
    w.Text(kLevelText, level.text);
    w.Text(kLevelFinished, level.finishedMessage);
    for (int p = 0; p < kLevelParameterCount; ++p)
        w.Value(kParameterKeys[static_cast<std::size_t>(p)], FormatText("%u", level.parameters[static_cast<std::size_t>(p)]));
    w.Value(kLevelTune, FormatText("%u", level.tune));
    w.Value(kLevelKeys, FormatText("%d %d %d %d", level.keys[0], level.keys[1], level.keys[2], level.keys[3]));
    w.Value(kLevelSpritePool, FormatText("%u", level.spritePoolSize));
    w.Value(kLevelStartView, FormatText("%d %d", level.startViewX, level.startViewY));
    w.Value(kLevelBoardOffsets, FormatText("%d %d", level.initialBoardOffset, level.newBoardOffset));
    w.Value(kLevelReserved, FormatText("%u", level.reserved));
    // Levels without a grid have no squares to check and no legend or map.
    if (!level.HasGrid()) return;
    // The grid is written as stored even when it breaks a rule; a comment names the first bad
    // square, and the rules key records kRulesUnchecked.
    if (const std::optional<RuleBreak> broken = FindRuleBreak(level)) {
        out += FormatText("  # Kept as stored, though the construction set could not make square (%d, %d): ", broken->x,
                          broken->y) +
               broken->message + "\n";
        w.Value(kLevelRules, kRulesUnchecked);
    }
}

// Every square is described first and deduplicated in reading order, so the legend lists the
// squares by first appearance. index maps each description to its place in `distinct`, which is
// also its place in symbols.symbols.
void WriteLegendAndMap(std::string& out, const Level& level)
{
    const int width = static_cast<int>(level.width);
    const int height = static_cast<int>(level.height);
    std::vector<std::string> descriptions;
    std::map<std::string, std::size_t> index;
    std::vector<DistinctSquare> distinct;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const LevelSquare& square = level.Square(x, y);
            std::string description = DescribeSquare(square, DefaultCorners(level, x, y));
            if (!index.count(description)) {
                // The first non-empty layer's tile is what AssignSymbols uses to choose a
                // memorable letter.
                const int first = [&] {
                    for (int i = 0; i < kLayerCount; ++i)
                        if (square.layers[static_cast<std::size_t>(i)].tile != kEmptyTile) return i;
                    return -1;
                }();
                index.emplace(description, distinct.size());
                distinct.push_back(
                    {description, first < 0 ? kEmptyTile : square.layers[static_cast<std::size_t>(first)].tile});
            }
            descriptions.push_back(std::move(description));
        }
    const SymbolAssignment symbols = AssignSymbols(distinct);

    out += "  legend\n";
    for (std::size_t i = 0; i < distinct.size(); ++i)
        out += "    " + symbols.symbols[i] + " = " + distinct[i].description + "\n";
    out += "  end\n  map\n";
    for (int y = 0; y < height; ++y) {
        out += "    ";
        for (int x = 0; x < width; ++x)
            out += symbols.symbols[index.at(descriptions[static_cast<std::size_t>(y * width + x)])];
        out += "\n";
    }
    out += "  end\n";
}

} // namespace

std::string WriteLevelGroupText(const LevelGroup& group, std::optional<std::uint16_t> compression)
{
    std::string out = "# A Coopla level group. docs/level-text-format.md explains this text, and\n"
                      "# 'coopla-tool build' turns it into a .pmg file.\n\n";
    WriteGroupBlock(out, group, compression);
    for (const std::unique_ptr<Level>& level : group.levels) {
        out += "\nlevel\n";
        WriteLevelKeys(out, *level);
        if (level->HasGrid()) WriteLegendAndMap(out, *level);
    }
    return out;
}
