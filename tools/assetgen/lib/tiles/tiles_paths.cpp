/*
 * Turns the catalogue's path data, held in fixed point with 65536 as one pixel, into pixel centre
 * lines for the pipe pictures. pipeCentreLine takes the catalogue path entered from one opening
 * and appends the exit point. It eases the start, reverses the line to ease the other end the same
 * way, and reverses it back. Last, it carries both ends kBeyond pixels past the square.
 */
#include "tools/assetgen/lib/tiles/tiles_paths.h"

#include <stdexcept>
#include <string>

namespace assetgen {

namespace {

constexpr double kFixedOne = 65536.0;
// How far a line is carried on beyond the square's edge.
constexpr double kBeyond = 10.0;
// Length over which a bend's ends are eased onto the square-on direction.
constexpr double kEasing = 8.0;

double smoothStep(double t) { return t * t * (3 - 2 * t); }

// Pulls the first kEasing pixels of `line` towards the straight line from
// its first point in direction `heading`.
void easeStart(CentreLine& line, Point2 heading)
{
    const Point2 start = line.front();
    double walked = 0;
    for (std::size_t i = 1; i < line.size() && walked < kEasing; ++i) {
        walked += length(line[i] - line[i - 1]);
        const double w = smoothStep(std::min(1.0, walked / kEasing));
        // Each point within the first 8 pixels walked is blended between the straight line and its
        // own place with weight smoothStep(walked / 8). At 4 pixels the weight is 0.5; from 8 on
        // points are left alone and the loop stops.
        line[i] = (start + heading * walked) * (1 - w) + line[i] * w;
    }
}

CentreLine reversed(CentreLine line) { return {line.rbegin(), line.rend()}; }

void extend(CentreLine& line, Direction from, Direction to)
{
    // The new first point lies 10 pixels outside from's edge and the new last 10 pixels outside
    // to's, along their outward directions.
    line.insert(line.begin(), line.front() + outwardOf(from) * kBeyond);
    line.push_back(line.back() + outwardOf(to) * kBeyond);
}

}  // namespace

Point2 edgePointOf(Direction d)
{
    const FixedPoint2 p = EdgePoint(d);
    return {p.x / kFixedOne, p.y / kFixedOne};
}

Point2 outwardOf(Direction d)
{
    const DirectionStep s = StepOf(d);
    return normalised({static_cast<double>(s.dx), static_cast<double>(s.dy)});
}

CentreLine pathPositions(const TileCatalogue& tiles, TileIndex tile, Direction entry)
{
    CentreLine points;
    PipePath path = tiles.PathOf(tile, entry);
    if (!path) return points;
    // The first entry is an absolute position and the rest are steps added to it. The centre
    // marker is skipped, and the end marker or the slot length ends the walk; a missing path gives
    // an empty line.
    PathPoint at = path[0];
    points.push_back({at.x / kFixedOne, at.y / kFixedOne});
    for (int i = 1; i < kPathSlotLength && path[i] != PathEndMarker; ++i) {
        if (path[i] == PathCentreMarker) continue;
        at = {at.x + path[i].x, at.y + path[i].y};
        points.push_back({at.x / kFixedOne, at.y / kFixedOne});
    }
    return points;
}

CentreLine pipeCentreLine(const TileCatalogue& tiles, Direction from, Direction to)
{
    const TileIndex pipe = tiles.FindPipe(DirectionBit(from) | DirectionBit(to));
    if (pipe == NoTile)
        throw std::logic_error("no pipe joins directions " + std::to_string(from) + " and " + std::to_string(to));
    CentreLine line = pathPositions(tiles, pipe, from);
    line.push_back(edgePointOf(to));
    // The heading points inward, opposite the opening's outward direction, because the line starts
    // on that edge.
    easeStart(line, outwardOf(from) * -1.0);
    line = reversed(line);
    easeStart(line, outwardOf(to) * -1.0);
    line = reversed(line);
    extend(line, from, to);
    return line;
}

CentreLine spokeLine(Direction d)
{
    const Point2 edge = edgePointOf(d);
    // Three points: 10 pixels outside the edge, the edge point, then the centre (16, 16).
    return {edge + outwardOf(d) * kBeyond, edge, kSquareCentre};
}

CentreLine straightLine(Direction from, Direction to)
{
    CentreLine line{edgePointOf(from), edgePointOf(to)};
    extend(line, from, to);
    return line;
}

}  // namespace assetgen
