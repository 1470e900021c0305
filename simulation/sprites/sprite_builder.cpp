/*
 * Fills SpriteData from the loaded pictures. Each plain object kind is cut into per-direction
 * strips with masks and hotspots, and each radioactive kind copies its plain kind's frames and
 * recolours them. Effects, the fight cloud and the destroyed picture are cut after that. Each
 * strip, mask and bitmap is handed to SpriteData as soon as it is made, so after a failure part
 * way everything made so far is owned there. BuildSpriteData checks the pictures and turns
 * allocation failure into ERR_NO_MEMORY.
 */
#include "simulation/sprites/sprite_builder.h"

#include <algorithm>
#include <allegro.h>
#include <new>

#include "simulation/sprites/radioactive_colours.h"
#include "simulation/sprites/sprite_layout.h"

namespace {

// Bounds the memory a silly setting can ask for.
constexpr std::uint32_t kMaxFrames = 1024;

struct Part {
    std::uint32_t before; // frames of the parts above it
    std::uint32_t frames;
    std::uint32_t total;  // frames in the whole picture
};

Fixed HotspotOf(std::int32_t pixels)
{
    // Converts whole pixels to 16.16 less half a pixel, so 5 pixels gives 5 * 65536 - 32768 =
    // 294912. The clamp keeps the product within int32.
    return std::clamp(pixels, -32767, 32767) * 65536 - 0x8000;
}

PixelMask MaskOf(BITMAP* frame)
{
    PixelMask mask(frame->w, frame->h);
    // Pixels in the bitmap's mask colour are transparent, and every other pixel is set.
    const int transparent = bitmap_mask_color(frame);
    for (int y = 0; y < frame->h; ++y)
        for (int x = 0; x < frame->w; ++x)
            if (getpixel(frame, x, y) != transparent) mask.set(x, y);
    return mask;
}

class Builder {
public:
    Builder(const std::vector<BITMAP*>& pictures, SpriteData& sprites) : pictures_(pictures), sprites_(sprites) {}

    ResultCode build()
    {
        // Plain kinds are built first, because the radioactive pass copies their finished sets.
        for (int k = 0; k < kObjectKindCount; ++k) {
            const auto kind = static_cast<ObjectKind>(k);
            if (PlainKindOf(kind) != kind) continue;
            if (const ResultCode code = buildObjectKind(kind); code < 0) return code;
        }
        for (int k = 0; k < kObjectKindCount; ++k) {
            const auto kind = static_cast<ObjectKind>(k);
            if (PlainKindOf(kind) == kind) continue;
            if (const ResultCode code = buildRadioactiveKind(kind); code < 0) return code;
        }
        for (EffectKind k = 0; k < kEffectKindCount; ++k)
            if (const ResultCode code = buildEffectKind(k); code < 0) return code;

        const AnimParams& cloud = settings::apdfightcloud;
        // Frame counts are kept in 1 to 1024 and ticks per frame at 1 or more, so 0 frames becomes
        // 1 and 5000 becomes 1024.
        sprites_.fightCloudFrameCount = UsableFrameCount(cloud.frames);
        sprites_.fightCloudTicksPerFrame = UsableTicksPerFrame(cloud.ticksPerFrame);
        const FrameStrip* strip = nullptr;
        if (const ResultCode code = cut(sprite_objects::kFightCloud, Whole(sprites_.fightCloudFrameCount), false, &strip);
            code < 0)
            return code;
        sprites_.fightCloud = strip;
        if (const ResultCode code = cut(sprite_objects::kDestroyed, Whole(1), false, &strip); code < 0) return code;
        sprites_.destroyed = strip;
        return RESULT_OK;
    }

private:
    static Part Whole(std::uint32_t frames) { return {0, frames, frames}; }

    // Cuts a part of a picture into frames of equal height, top to bottom;
    // rows left over at the bottom are not used. A picture too small for
    // its frame count repeats its last rows rather than reading past them.
    ResultCode cut(int object, Part part, bool withMasks, const FrameStrip** out)
    {
        BITMAP* picture = pictures_[static_cast<std::size_t>(object)];
        // A 96-high picture with 12 frames gives 8-pixel frames; a picture shorter than its frame
        // count still gets frames 1 high.
        const int frameHeight = std::max(picture->h / static_cast<int>(part.total), 1);
        auto strip = std::make_unique<FrameStrip>();
        strip->width = picture->w;
        strip->height = std::min(frameHeight, picture->h);
        strip->frames.reserve(part.frames);
        for (std::uint32_t i = 0; i < part.frames; ++i) {
            // With a 5-high picture and 12 frames, frames 4 onward all start at row 4, the last
            // row.
            const int top = std::min(static_cast<int>(part.before + i) * frameHeight, picture->h - strip->height);
            BITMAP* frame = create_sub_bitmap(picture, 0, top, strip->width, strip->height);
            if (!frame) return ERR_GENERAL;
            // The frame is owned by SpriteData before anything else can fail, and the destructor
            // frees it before the picture it was cut from.
            sprites_.ownedBitmaps.push_back(frame);
            SpriteFrame made{frame, nullptr};
            if (withMasks) {
                sprites_.masks.push_back(std::make_unique<PixelMask>(MaskOf(frame)));
                made.mask = sprites_.masks.back().get();
            }
            strip->frames.push_back(made);
        }
        *out = strip.get();
        sprites_.strips.push_back(std::move(strip));
        return RESULT_OK;
    }

    ResultCode buildObjectKind(ObjectKind kind)
    {
        ObjectAnimationSet& set = sprites_.kinds[kind];
        const AnimParams& params = ObjectKindAnimation(kind);
        set.kind = kind;
        set.frameCount = UsableFrameCount(params.frames);
        set.ticksPerFrame = UsableTicksPerFrame(params.ticksPerFrame);
        const IntCoord* offsets = ObjectKindOffsets(kind);
        // Each direction has its own picture and hotspot, while the frame count and timing are
        // shared by all directions.
        for (Direction d = 0; d < kDirectionCount; ++d) {
            const auto i = static_cast<std::size_t>(d);
            if (const ResultCode code = cut(ObjectKindPicture(kind, d), Whole(set.frameCount), true, &set.directions[i]);
                code < 0)
                return code;
            set.hotspotX[i] = HotspotOf(offsets[i].x);
            set.hotspotY[i] = HotspotOf(offsets[i].y);
        }
        return RESULT_OK;
    }

    // Recoloured copies of the plain kind's frames, sharing its masks.
    ResultCode buildRadioactiveKind(ObjectKind kind)
    {
        const ObjectAnimationSet& plain = sprites_.kinds[PlainKindOf(kind)];
        ObjectAnimationSet& set = sprites_.kinds[kind];
        // The copy keeps the plain kind's counts, timing and hotspots; its strip pointers are
        // replaced below.
        set = plain;
        set.kind = kind;
        for (Direction d = 0; d < kDirectionCount; ++d) {
            const FrameStrip& source = *plain.directions[static_cast<std::size_t>(d)];
            // The copied strip keeps the plain frames' mask pointers, so the masks are shared and
            // only the pictures change.
            auto strip = std::make_unique<FrameStrip>(source);
            for (std::size_t i = 0; i < strip->frames.size(); ++i) {
                BITMAP* original = source.frames[i].picture;
                BITMAP* copy = create_bitmap_ex(bitmap_color_depth(original), original->w, original->h);
                if (!copy) return ERR_GENERAL;
                sprites_.ownedBitmaps.push_back(copy);
                blit(original, copy, 0, 0, 0, 0, original->w, original->h);
                // Only 8-bit frames are recoloured, because the map works on palette indices; the
                // frame index sets the glow, so pairs of frames alternate.
                if (bitmap_color_depth(copy) == 8) Recolour(copy, RadioactiveColourMap(static_cast<int>(i)));
                strip->frames[i].picture = copy;
            }
            set.directions[static_cast<std::size_t>(d)] = strip.get();
            sprites_.strips.push_back(std::move(strip));
        }
        return RESULT_OK;
    }

    static void Recolour(BITMAP* bitmap, const ColourMap& map)
    {
        for (int y = 0; y < bitmap->h; ++y)
            for (int x = 0; x < bitmap->w; ++x) bitmap->line[y][x] = map[bitmap->line[y][x]];
    }

    ResultCode buildEffectKind(EffectKind kind)
    {
        EffectAnimation& animation = sprites_.effects[static_cast<std::size_t>(kind)];
        const AnimParams& params = EffectKindAnimation(kind);
        animation.frameCount = UsableFrameCount(params.frames);
        animation.ticksPerFrame = UsableTicksPerFrame(params.ticksPerFrame);

        const EffectPicture picture = EffectKindPicture(kind);
        Part part{0, 0, 0};
        // Effects can share one picture with their parts stacked top to bottom. With parts of 4, 6
        // and 3 frames and part 1, before is 4, frames is 6 and total is 13.
        for (std::size_t i = 0; i < picture.parts.size(); ++i) {
            const std::uint32_t frames = UsableFrameCount(EffectKindAnimation(picture.parts[i]).frames);
            if (static_cast<int>(i) < picture.part) part.before += frames;
            if (static_cast<int>(i) == picture.part) part.frames = frames;
            part.total += frames;
        }
        // Per-direction effects use consecutive pictures from picture.object onward; other effects
        // cut one strip and show it in every direction.
        if (HasPicturePerDirection(kind)) {
            for (Direction d = 0; d < kDirectionCount; ++d)
                if (const ResultCode code =
                        cut(picture.object + d, part, false, &animation.directions[static_cast<std::size_t>(d)]);
                    code < 0)
                    return code;
            return RESULT_OK;
        }
        const FrameStrip* strip = nullptr;
        if (const ResultCode code = cut(picture.object, part, false, &strip); code < 0) return code;
        animation.directions.fill(strip);
        return RESULT_OK;
    }

    const std::vector<BITMAP*>& pictures_;
    SpriteData& sprites_;
};

} // namespace

std::uint32_t UsableFrameCount(std::uint32_t frames) { return std::clamp<std::uint32_t>(frames, 1, kMaxFrames); }
std::uint32_t UsableTicksPerFrame(std::uint32_t ticks) { return std::max<std::uint32_t>(ticks, 1); }

ResultCode BuildSpriteData(const std::vector<BITMAP*>& pictures, SpriteData* sprites)
{
    // Every picture the layout uses must be present and non-empty, because cut divides by and
    // reads their sizes without checking.
    if (!sprites || pictures.size() < static_cast<std::size_t>(sprite_objects::kCount)) return ERR_SANITY;
    for (int i = 0; i < sprite_objects::kCount; ++i) {
        const BITMAP* picture = pictures[static_cast<std::size_t>(i)];
        if (!picture || picture->w <= 0 || picture->h <= 0) return ERR_SANITY;
    }
    // Allocation failure in the builder becomes ERR_NO_MEMORY, and whatever was built so far stays
    // in sprites.
    try {
        return Builder(pictures, *sprites).build();
    } catch (const std::bad_alloc&) {
        return ERR_NO_MEMORY;
    }
}

ResultCode BuildSpriteDataFromDatafile(const DATAFILE* datafile, SpriteData* sprites)
{
    if (!datafile) return ERR_SANITY;
    std::vector<BITMAP*> pictures;
    try {
        for (int i = 0; i < sprite_objects::kCount; ++i) {
            // The first kCount entries must all be bitmaps; a DAT_END before then means the
            // datafile has too few entries.
            if (datafile[i].type == DAT_END || datafile[i].type != DAT_BITMAP) return ERR_SANITY;
            pictures.push_back(static_cast<BITMAP*>(datafile[i].dat));
        }
    } catch (const std::bad_alloc&) {
        return ERR_NO_MEMORY;
    }
    return BuildSpriteData(pictures, sprites);
}
