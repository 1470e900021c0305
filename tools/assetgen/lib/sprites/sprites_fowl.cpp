/*
 * Draws the walking and running fowl sprites, and the bare turned bodies, from text pictures.
 * drawFowlPicture reads a leg rig from a body picture's attributes and moves both legs through one
 * shared stride cycle. For each frame it layers cape, legs and body, mirrors the frame for
 * left-facing directions, and stacks the frames into one picture. Rig coordinates are therefore
 * given in the space of the unmirrored, right-facing or up/down picture.
 */
#include "tools/assetgen/lib/sprites/sprites_fowl.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/assetgen/lib/sprites/sprites_draw.h"
#include "tools/assetgen/lib/sprites/sprites_layout.h"

namespace assetgen {

namespace {

// Left-facing views are the right-facing ones mirrored.
struct View {
    const char* name;
    bool mirror;
};

View viewOf(int direction)
{
    // Indexed by direction in the game's order. Up-left, down-left and left reuse the up-right,
    // down-right and right pictures mirrored; up and down have pictures of their own.
    static const View views[kDirections] = {{"ur", true}, {"ur", false}, {"dr", true}, {"dr", false},
                                            {"r", true},  {"r", false},  {"u", false}, {"d", false}};
    return views[direction];
}

const char* speciesName(int species)
{
    return species == kChickenSide ? "chicken" : "duck";
}

struct Leg {
    int hipX = 0, hipY = 0;
    std::uint8_t colour = 0;
    int footFrom = 0, footTo = 0;  // foot pixels relative to the ankle
};

// The leg rig written on a body picture: hips=X,Y/X,Y legs=C/C feet=A,B/A,B
// (near leg first), stride=N (walk) and run=N (run), in pixels.
struct Rig {
    Leg legs[2];
    int walkStride = 0;
    int runStride = 0;
};

const std::string& attribute(const TextPicture& p, const std::string& key, const std::string& pictureName)
{
    const auto it = p.attributes.find(key);
    if (it == p.attributes.end()) throw std::runtime_error("picture '" + pictureName + "' has no " + key + "=");
    return it->second;
}

// Throws if hips, legs, feet, stride or run is missing, or if hips, legs or feet do not parse to
// the expected count of numbers. std::stoi throws for a stride or run that does not start with a
// number. A colour above 255 keeps only its low byte through the cast.
Rig rigOf(const TextPicture& p, const std::string& name)
{
    Rig rig;
    int x0, y0, x1, y1, c0, c1, a0, b0, a1, b1;
    if (std::sscanf(attribute(p, "hips", name).c_str(), "%d,%d/%d,%d", &x0, &y0, &x1, &y1) != 4 ||
        std::sscanf(attribute(p, "legs", name).c_str(), "%d/%d", &c0, &c1) != 2 ||
        std::sscanf(attribute(p, "feet", name).c_str(), "%d,%d/%d,%d", &a0, &b0, &a1, &b1) != 4)
        throw std::runtime_error("picture '" + name + "' has a bad leg rig");
    rig.legs[0] = {x0, y0, static_cast<std::uint8_t>(c0), a0, b0};
    rig.legs[1] = {x1, y1, static_cast<std::uint8_t>(c1), a1, b1};
    rig.walkStride = std::stoi(attribute(p, "stride", name));
    rig.runStride = std::stoi(attribute(p, "run", name));
    return rig;
}

struct FootPlace {
    double along;  // -1 (back) .. 1 (forward)
    int lift;
};

// A leg's cycle: on the ground it goes from front to back, then it swings
// forward lifted off the ground.
FootPlace footAt(double phase)
{
    // The phase is wrapped into 0..1, so the far leg can be passed t + 0.5. In the first half of
    // the cycle the foot slides on the ground from 1 to -1. In the second half it returns from -1
    // to 1, one pixel up while |along| < 0.6. Phase 0.25 gives along 0 and lift 0; phase 0.75
    // gives along 0 and lift 1.
    phase -= std::floor(phase);
    if (phase < 0.5) return {1.0 - 4.0 * phase, 0};
    const double along = -1.0 + 4.0 * (phase - 0.5);
    return {along, std::fabs(along) < 0.6 ? 1 : 0};
}

void drawLeg(IndexedImage& frame, const Leg& leg, int bodyDrop, int stride, FootPlace foot)
{
    // The ground is the bottom row. The ankle sits stride * along pixels from the hip: with stride
    // 3 and along -1 it is 3 left of the hip. The foot then covers footFrom..footTo beside the
    // ankle.
    const int ground = frame.height - 1;
    const int ankleX = leg.hipX + static_cast<int>(std::lround(stride * foot.along));
    const int ankleY = ground - foot.lift;
    line(frame, leg.hipX, leg.hipY + bodyDrop, ankleX, ankleY, leg.colour);
    for (int x = leg.footFrom; x <= leg.footTo; ++x) plot(frame, ankleX + x, ankleY, leg.colour);
}

const TextPicture* capeOf(const TextPictureSet& art, int species, const std::string& view, int variant)
{
    // A species-specific cape such as "cape-duck-r-1" wins over the shared "cape-r-1".
    const std::string own = std::string("cape-") + speciesName(species) + "-" + view + "-" + std::to_string(variant);
    if (art.has(own)) return &art.picture(own);
    return &art.picture("cape-" + view + "-" + std::to_string(variant));
}

}  // namespace

IndexedImage fowlBody(const TextPictureSet& art, int species, int direction)
{
    const View view = viewOf(direction);
    const IndexedImage& body = art.image(std::string(speciesName(species)) + "-" + view.name);
    return view.mirror ? mirrored(body) : body;
}

IndexedImage drawFowlPicture(const TextPictureSet& art, int group, int direction)
{
    // Groups 0 and 1 are chicken and groups 2 and 3 duck; the odd groups are superfowl.
    const int species = group < 2 ? kChickenSide : kDuckSide;
    const bool super = group % 2 == 1;
    const View view = viewOf(direction);
    const std::string bodyName = std::string(speciesName(species)) + "-" + view.name;
    const TextPicture& body = art.picture(bodyName);
    const Rig rig = rigOf(body, bodyName);
    const int width = fowlFrameWidth(direction);
    // The rig and the body overlay assume the frame is exactly as wide as the body picture.
    if (body.image.width != width)
        throw std::runtime_error("picture '" + bodyName + "' must be " + std::to_string(width) + " wide");

    const int frameCount = super ? kRunFrames : kWalkFrames;
    std::vector<IndexedImage> frames;
    for (int f = 0; f < frameCount; ++f) {
        const double t = static_cast<double>(f) / frameCount;
        // The far leg runs half a cycle behind the near one. At f = 0 the near foot is at along 1
        // and the far foot at -1, both on the ground, so drop is 1.
        const FootPlace near = footAt(t), far = footAt(t + 0.5);
        // The body sinks while both feet are down and apart.
        const int drop = std::fabs(near.along) > 0.6 && std::fabs(far.along) > 0.6 ? 1 : 0;
        IndexedImage frame(width, kFowlFrameHeight);
        // Superfowl alternate between cape variants 0 and 1 from frame to frame.
        const TextPicture* cape = super ? capeOf(art, species, view.name, f % 2) : nullptr;
        const bool capeInFront = cape && cape->attributes.count("layer") && cape->attributes.at("layer") == "front";
        // Draw order decides the overlaps: first a cape that is not marked layer=front, then the
        // far leg, the near leg and the body, and last a front cape.
        if (cape && !capeInFront) drawOver(frame, cape->image, 0, drop);
        const int stride = super ? rig.runStride : rig.walkStride;
        drawLeg(frame, rig.legs[1], drop, stride, far);
        drawLeg(frame, rig.legs[0], drop, stride, near);
        drawOver(frame, body.image, 0, drop);
        if (capeInFront) drawOver(frame, cape->image, 0, drop);
        frames.push_back(view.mirror ? mirrored(frame) : frame);
    }
    return stackFrames(frames);
}

}  // namespace assetgen
