// What the player can do to a running level. The game screen turns its
// pointer, keys and buttons into these; replays store them with the
// simulation tick they came before.
#pragma once

#include <cstdint>

enum class PlayerActionKind : std::uint8_t {
    Click,        // the square (x, y) was clicked
    ReleaseEggs,  // release every delayed egg
    RequestSpeed, // ask for speed ticks per second (clamped)
    Quit,         // quit the level (already confirmed)
};

struct PlayerAction {
    std::uint32_t tick = 0; // simulation ticks run before it
    PlayerActionKind kind = PlayerActionKind::Click;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t speed = 0;

    bool operator==(const PlayerAction&) const = default;
};
