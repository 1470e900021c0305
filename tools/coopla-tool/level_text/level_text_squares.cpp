/*
 * Converts a square to and from its line of names, provides the standard legend and picks the
 * symbols a dump uses for each distinct square. DescribeSquare and ParseSquareSpec are each
 * other's reverse, except that corners equal to the defaults are left out. AssignSymbols goes
 * through the distinct descriptions in order, trying a standard symbol, then a memorable letter,
 * then the next free symbol from a pool, with every symbol as wide as the cell width it works out
 * first.
 */
#include "tools/coopla-tool/level_text/level_text_squares.h"

#include <map>
#include <set>

#include "ground/text_format.h"
#include "tools/coopla-tool/level_text/level_text_names.h"

namespace {

bool IsBlankLayer(const TileLayer& layer) { return layer.tile == kEmptyTile && layer.type == 0; }

// Runs of spaces and tabs all separate words, and leading or trailing blanks yield no empty words.
std::vector<std::string_view> SplitWords(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

// Symbols a dump hands out in turn. Never '#', which starts a comment, and
// never a symbol starting with 'e', so that no map row can read "end".
constexpr std::string_view kSymbolCharacters =
    "abcdfghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!$%&()*,:;<>?@[]^_{}~";

// A letter to remember the square by, for the first square of each kind.
char PreferredSymbol(TileIndex t)
{
    if (t == kChickensTap) return 'T';
    if (t == kDucksEggsTap) return 'V';
    if (t == kExit) return 'E';
    if (t == kDeadEnd) return 'X';
    if (t == kSplitter) return '*';
    if (IsSpacewarp(t)) return 'W';
    if (IsNoci(t)) return 'N';
    if (IsInterchangeFamily(t)) return 'S';
    if (IsColouredNest(t) || IsUncolouredNest(t)) return 'n';
    if (IsIncubator(t)) return 'o';
    if (IsDelay(t)) return 'd';
    if (IsCounter(t)) return 'c';
    if (IsSeparator(t)) return 'P';
    return 0;
}

bool IsStandardCharacter(char c)
{
    for (const StandardSymbol& s : StandardLegend())
        if (s.symbol == c) return true;
    return false;
}

} // namespace

// Blank layers after the last used one are dropped, while blank layers before it are still named
// to keep the later layers in their positions.
std::string DescribeSquare(const LevelSquare& square, CornerFlags defaultCorners)
{
    int last = -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (!IsBlankLayer(square.layers[static_cast<std::size_t>(i)])) last = i;
    std::string description;
    for (int i = 0; i <= last; ++i) {
        if (i > 0) description += ' ';
        description += LayerName(square.layers[static_cast<std::size_t>(i)]);
    }
    // A square with no layers still starts with "empty", so an obstacle on it reads as "empty"
    // followed by the obstacle's name.
    if (last < 0) description = "empty";
    if (square.obstacle != kNoObstacle) description += " " + ObstacleName(square.obstacle);
    // Only the bits in kCornerBits are compared and written; any other bits in square.corners are
    // ignored.
    const CornerFlags corners = square.corners & kCornerBits;
    if (corners != defaultCorners) description += " " + CornersName(corners);
    return description;
}

// Each word is tried as corners, then as an obstacle, then as a layer, so a word that parses as
// corners is never read as a layer. Layers fill slots in the order written, the unused slots keep
// their value-initialised defaults, and parsing stops at the first error.
SquareSpecResult ParseSquareSpec(std::string_view description)
{
    SquareSpecResult result;
    const std::vector<std::string_view> words = SplitWords(description);
    if (words.empty()) {
        result.error = "the symbol has no square after '='";
        return result;
    }
    int layers = 0;
    bool haveObstacle = false;
    for (std::string_view word : words) {
        if (std::optional<CornerFlags> corners = ParseCornersName(word)) {
            if (result.spec.corners) result.error = "corners are given twice";
            result.spec.corners = corners;
        } else if (std::optional<ObstacleCode> obstacle = ParseObstacleName(word)) {
            if (haveObstacle) result.error = "a square holds only one obstacle";
            haveObstacle = true;
            result.spec.obstacle = *obstacle;
        } else if (std::optional<TileLayer> layer = ParseLayerName(word)) {
            // A fifth layer name is rejected, since only kLayerCount slots exist.
            if (layers == kLayerCount) result.error = "a square holds at most four layers";
            else result.spec.layers[static_cast<std::size_t>(layers++)] = *layer;
        } else {
            const std::string name(word);
            result.error = FormatText("unknown name '%s': %s", name.c_str(), NameHint(word).c_str());
        }
        if (!result.error.empty()) return result;
    }
    return result;
}

const std::vector<StandardSymbol>& StandardLegend()
{
    static const std::vector<StandardSymbol> kLegend = {
        {'.', "empty"},         {'-', "pipe:L-R"},   {'|', "pipe:U-D"},
        {'\\', "pipe:UL-DR"},   {'/', "pipe:UR-DL"}, {'+', "pipe:L-R pipe:U-D"},
    };
    return kLegend;
}

// A symbol counts as standard only when it repeats one character, so "--" gives pipe:L-R while
// "-|" gives nothing; its length is not compared with the cell width here.
std::optional<std::string> StandardDescription(std::string_view symbol)
{
    if (symbol.empty()) return std::nullopt;
    for (const char c : symbol)
        if (c != symbol.front()) return std::nullopt;
    for (const StandardSymbol& s : StandardLegend())
        if (s.symbol == symbol.front()) return std::string(s.description);
    return std::nullopt;
}

// The pool is kSymbolCharacters without any character of the standard legend, so a symbol built
// from the pool never matches a standard one.
SymbolAssignment AssignSymbols(const std::vector<DistinctSquare>& squares)
{
    std::map<std::string, char> standard;
    for (const StandardSymbol& s : StandardLegend()) standard.emplace(s.description, s.symbol);
    std::string pool;
    for (const char c : kSymbolCharacters)
        if (!IsStandardCharacter(c)) pool += c;

    // Only squares without a standard description need symbols from the pool.
    std::size_t own = 0;
    for (const DistinctSquare& square : squares)
        if (!standard.count(square.description)) ++own;
    SymbolAssignment result;
    // The width grows until pool.size() to the power of the width reaches the count: with n pool
    // characters, up to n squares fit in one character and up to n*n in two.
    for (std::size_t capacity = pool.size(); capacity < own; capacity *= pool.size()) ++result.cellWidth;

    std::set<std::string> used;
    std::size_t next = 0;
    // Writes the counter `next` in base pool.size() with cellWidth digits, most significant first,
    // and skips symbols already taken by standard or preferred squares.
    const auto nextFree = [&]() {
        while (true) {
            std::string symbol(result.cellWidth, ' ');
            std::size_t n = next++;
            for (std::size_t i = result.cellWidth; i-- > 0; n /= pool.size()) symbol[i] = pool[n % pool.size()];
            if (!used.count(symbol)) return symbol;
        }
    };
    for (const DistinctSquare& square : squares) {
        std::string symbol;
        const auto found = standard.find(square.description);
        // In wider cells the standard character is repeated, so pipe:L-R becomes "--" when cells
        // are two wide.
        if (found != standard.end()) symbol = std::string(result.cellWidth, found->second);
        const char preferred = PreferredSymbol(square.mainTile);
        // A preferred letter is used only in one-character cells and only if nothing has taken it
        // yet. Because those letters are also in the pool, nextFree may hand one out before a
        // square of that kind appears, which then gets the next free symbol instead.
        if (symbol.empty() && result.cellWidth == 1 && preferred && !used.count(std::string(1, preferred)))
            symbol = std::string(1, preferred);
        if (symbol.empty()) symbol = nextFree();
        used.insert(symbol);
        result.symbols.push_back(symbol);
    }
    return result;
}
