// The clipboard of blocks: nine slots used as a ring. Storing a block moves
// on to the next slot and replaces what it held; paste, turn and flip use the
// current slot's block.
#pragma once

#include <array>
#include <memory>

#include "screens/cset/model/square_block.h"

constexpr int kClipboardSlots = 9;

struct BlockClipboard {
    std::array<std::unique_ptr<SquareBlock>, kClipboardSlots> slots;
    int current = -1; // -1: no block was ever stored

    // Null while no block was stored.
    SquareBlock* block() const { return current < 0 ? nullptr : slots[static_cast<std::size_t>(current)].get(); }
};

void StoreBlock(BlockClipboard& clipboard, std::unique_ptr<SquareBlock> block);
void FreeClipboard(BlockClipboard& clipboard);
