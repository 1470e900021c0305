/*
 * Advances effects by one display tick. advanceEffects walks the pool's slots and, for each effect
 * in use, marks the squares under it for redraw, advances it, and marks the squares again if it
 * survived, so both the old and new spots are redrawn. advanceEffect dispatches on state. Effects
 * animate until their last frame and are then removed, except three: a wick turns into an
 * explosion and blows up its owner; a blown-up stage moves to the next stage's kind; and a flying
 * effect falls until it leaves the board.
 */
#include "simulation/effects/effect_update.h"

#include <algorithm>
#include <cstdint>

#include "ground/settings/settings.h"
#include "simulation/objects/game_state.h"
#include "simulation/sprites/sprite_animation.h"

namespace {

// Steps the frame countdown; true once the effect has shown its last frame.
bool Animate(EffectSprite& effect)
{
    // Example: with ticksPerFrame 3 and frameCount 4, the frame advances on ticks 3, 6, 9 and 12,
    // and the function returns true on the 12th.
    if (--effect.frameCountdown <= 0) {
        effect.frameCountdown = static_cast<std::int32_t>(effect.animation->ticksPerFrame);
        ++effect.frame;
    }
    return effect.frame >= effect.animation->frameCount;
}

void SwitchKind(GameState& game, EffectSprite& effect, EffectKind kind, EffectState state)
{
    const EffectAnimation& animation = game.sprites.effects[static_cast<std::size_t>(kind)];
    effect.kind = kind;
    effect.animation = &animation;
    effect.state = state;
    // The effect keeps its direction, so only the frame strip is fetched again for the new kind.
    effect.frames = animation.directions[static_cast<std::size_t>(effect.direction)];
    effect.frame = 0;
    effect.frameCountdown = static_cast<std::int32_t>(animation.ticksPerFrame);
}

void Fly(GameState& game, EffectSprite& effect)
{
    effect.x += effect.vx;
    effect.y += effect.vy;
    const int left = effect.x >> 16;
    const int top = effect.y >> 16;
    // The effect may stray 4 pixels above the board before it counts as gone. Gravity is added
    // only while the effect is still on the board.
    const bool onBoard = left + effect.width() >= 0 && left <= game.width() * 32 && top + effect.height() >= -4 &&
                         top <= game.height() * 32;
    if (onBoard) effect.vy += settings::gravity;
    else removeEffect(game.effects, effect);
}

// Moves a pickup effect a share of the way to its owner's path point, the
// share growing with the animation's progress.
void GlideToOwner(EffectSprite& effect)
{
    const GameObject* owner = effect.owner.get();
    if (!owner) return;
    // The products are computed in 64 bits, since a 16.16 distance times 1024 can overflow 32
    // bits. Example: ticksPerFrame 4, frameCount 5, frame 2 and countdown 3 give (8 + 3) * 1024 /
    // 20 = 563, so the effect covers about 55% of the remaining distance this tick.
    const std::int64_t ticksPerFrame = effect.animation->ticksPerFrame;
    const std::int64_t progress =
        ((static_cast<std::int64_t>(effect.frame) * ticksPerFrame + effect.frameCountdown) * 1024) /
        (ticksPerFrame * effect.animation->frameCount);
    // Half the effect's size is subtracted, so its centre lands on the owner's path point.
    const std::int64_t targetX = static_cast<std::int64_t>(PathPointX(*owner)) - (effect.width() * 65536) / 2;
    const std::int64_t targetY = static_cast<std::int64_t>(PathPointY(*owner)) - (effect.height() * 65536) / 2;
    effect.x += static_cast<Fixed>((targetX - effect.x) * progress / 1024);
    effect.y += static_cast<Fixed>((targetY - effect.y) * progress / 1024);
}

} // namespace

void MarkSquaresUnder(GameState& game, const EffectSprite& effect)
{
    const int left = effect.x >> 16;
    const int top = effect.y >> 16;
    const int x0 = std::max(left >> 5, 0);
    const int y0 = std::max(top >> 5, 0);
    // Squares are 32 pixels. The width is taken as at least 1, so even a frameless effect marks
    // its own square. Example: left 40 and width 30 give squares 1 to 2.
    const int x1 = std::min((left + std::max(effect.width(), 1) - 1) >> 5, game.width() - 1);
    const int y1 = std::min((top + std::max(effect.height(), 1) - 1) >> 5, game.height() - 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) game.squareAt(x, y)->dirty = true;
}

void advanceEffect(GameState& game, EffectSprite& effect)
{
    switch (effect.state) {
    case EffectWick:
        if (Animate(effect)) {
            SwitchKind(game, effect, kEffectBombExplosion, EffectExplosion);
            if (GameObject* owner = effect.owner.get(); owner && game.rules.blowUp) game.rules.blowUp(game, *owner);
        }
        return;
    case EffectBlownUp:
    case EffectBlownUpCovering:
    case EffectBlownUpWaiting:
        if (Animate(effect))
            SwitchKind(game, effect, effect.kind + kBlownUpGroupCount, static_cast<EffectState>(effect.state + 1));
        return;
    case EffectFlying:
        Fly(game, effect);
        return;
    case EffectSuperPickup:
    case EffectRadioactivePickup:
        if (Animate(effect)) removeEffect(game.effects, effect);
        else GlideToOwner(effect);
        return;
    default:
        if (Animate(effect)) removeEffect(game.effects, effect);
        return;
    }
}

void advanceEffects(GameState& game)
{
    // Slots at or beyond end are never visited; free slots below it are skipped.
    for (std::size_t i = 0; i < game.effects.end; ++i) {
        EffectSprite& effect = game.effects.slots[i];
        if (!effect.inUse()) continue;
        MarkSquaresUnder(game, effect);
        advanceEffect(game, effect);
        if (effect.inUse()) MarkSquaresUnder(game, effect);
    }
}
