/*
 * The first store goes to slot 0 and the tenth wraps back to replace slot 0's block; freeing sets
 * the cursor back to -1, so block() is null again.
 */
#include "screens/cset/model/block_clipboard.h"

void StoreBlock(BlockClipboard& clipboard, std::unique_ptr<SquareBlock> block)
{
    clipboard.current = (clipboard.current + 1) % kClipboardSlots;
    clipboard.slots[static_cast<std::size_t>(clipboard.current)] = std::move(block);
}

void FreeClipboard(BlockClipboard& clipboard)
{
    for (auto& slot : clipboard.slots) slot.reset();
    clipboard.current = -1;
}
