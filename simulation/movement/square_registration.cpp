#include "simulation/movement/square_registration.h"

#include <algorithm>

#include "level/tiles/pipe_paths.h"
#include "level/tiles/tile_catalogue.h"
#include "simulation/objects/game_state.h"
#include "simulation/movement/layer_openings.h"

namespace {

constexpr int kNoList = -1;
constexpr int kSquareShift = 5; // 32 pixels

struct Overlap {
    RunningSquare* square = nullptr;
    int list = kNoList;
};

// The corner the object's diagonal half-path touches: the corner it came in
// by until the middle of the path, the corner it heads for after it.
Direction CornerNear(const GameObject& object)
{
    if (!object.path) return NoDirection;
    const Direction entryEdge = DirectionOfEdgePoint({object.path[0].x, object.path[0].y});
    const Direction corner = object.pathStep < kCentreMarkerPoint ? entryEdge : object.heading;
    return (DirectionBit(corner) & kDiagonalMask) ? corner : NoDirection;
}

// Which list of neighbour n (in direction d from the own square) shows the
// object, or kNoList when the neighbour's pipe covers it there.
int ListInNeighbour(const GameState& game, Direction corner, const RunningSquare& n, Direction d)
{
    const bool orthogonal = !(DirectionBit(d) & kDiagonalMask);
    if (IsDirection(corner) && orthogonal && (HorizontalComponent(corner) == d || VerticalComponent(corner) == d)) {
        // The neighbour's own corner at the meeting point.
        const Direction theirs = (d == DirLeft || d == DirRight) ? MapDirection(kMirrorLeftRight, corner)
                                                                 : MapDirection(kMirrorTopBottom, corner);
        const int layer = FirstLayerOpening(game.tiles, *n.tiles, theirs);
        if (layer == kNoLayer) return kTopList; // nothing crosses there
        // A set bit: the neighbour's diagonal lies under the object's pipe.
        return (n.tiles->corners & DirectionBit(theirs)) ? layer : kNoList;
    }
    const int layer = FirstLayerOpening(game.tiles, *n.tiles, Opposite(d));
    return layer == kNoLayer ? kTopList : layer;
}

Direction DirectionTo(int dx, int dy)
{
    for (Direction d = 0; d < kDirectionCount; ++d) {
        const DirectionStep s = StepOf(d);
        if (s.dx == dx && s.dy == dy) return d;
    }
    return NoDirection;
}

void Relist(ObjectLink& link, RunningSquare* square, int list)
{
    if (link.square == square && link.layer == list) return;
    if (link.square) link.square->dirty = true;
    ListRemove(link);
    if (square) {
        ListAppend(square->list(list), link, *square, list);
        square->dirty = true;
    }
}

void MarkListedSquaresDirty(GameObject& object)
{
    object.ownLink.square->dirty = true;
    for (ObjectLink& link : object.overlapLinks)
        if (link.square) link.square->dirty = true;
}

// Chooses the lists anew: the own square's, and up to three neighbours that
// the picture reaches into.
void ChooseLists(GameState& game, GameObject& object, RunningSquare& own, const SquareListing& key)
{
    Relist(object.ownLink, &own, key.layer);
    own.dirty = true;

    const int x0 = std::max(std::max(key.x0, own.x - 1), 0);
    const int x1 = std::min(std::min(key.x1, own.x + 1), game.width() - 1);
    const int y0 = std::max(std::max(key.y0, own.y - 1), 0);
    const int y1 = std::min(std::min(key.y1, own.y + 1), game.height() - 1);
    // Edge neighbours first, then the diagonal one: the first overlap is the
    // one fights are looked for in.
    Overlap wanted[3];
    int count = 0;
    for (int pass = 0; pass < 2; ++pass)
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const int dx = x - own.x;
                const int dy = y - own.y;
                const bool diagonal = dx != 0 && dy != 0;
                if ((dx == 0 && dy == 0) || diagonal != (pass == 1) || count == 3) continue;
                RunningSquare* n = game.squareAt(x, y);
                const int list = ListInNeighbour(game, key.corner, *n, DirectionTo(dx, dy));
                if (list != kNoList) wanted[count++] = {n, list};
            }
    for (int i = 0; i < 3; ++i) {
        Relist(object.overlapLinks[i], wanted[i].square, wanted[i].list);
        if (wanted[i].square) wanted[i].square->dirty = true;
    }
    object.listedAs = key;
}

} // namespace

void registerInSquares(GameState& game, GameObject& object)
{
    RunningSquare* own = game.squareAt(static_cast<int>(object.squareX), static_cast<int>(object.squareY));
    if (!own) return;
    // The squares the picture covers, before keeping them next to the own one.
    SquareListing key;
    key.ownX = own->x;
    key.ownY = own->y;
    key.x0 = object.pixelX >> kSquareShift;
    key.x1 = (object.pixelX + std::max(object.frameWidth, 1) - 1) >> kSquareShift;
    key.y0 = object.pixelY >> kSquareShift;
    key.y1 = (object.pixelY + std::max(object.frameHeight, 1) - 1) >> kSquareShift;
    key.layer = static_cast<std::int8_t>(std::clamp(object.layer, 0, kLayerCount - 1));
    key.corner = static_cast<std::int8_t>(CornerNear(object));

    // Most moves stay within the same squares: the lists are still right,
    // the squares only need redrawing.
    if (object.ownLink.square == own && object.listedAs == key) {
        MarkListedSquaresDirty(object);
        return;
    }
    ChooseLists(game, object, *own, key);
}

void unregisterFromSquares(GameObject& object)
{
    Relist(object.ownLink, nullptr, kNotListed);
    for (ObjectLink& link : object.overlapLinks) Relist(link, nullptr, kNotListed);
    object.listedAs = SquareListing{};
}
