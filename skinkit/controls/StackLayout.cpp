#include "skinkit/controls/StackLayout.h"

#include <algorithm>

namespace SkinKit {

std::vector<StackSlot> stackItems(const std::vector<StackItem>& items, int mainStart, int mainExtent, int crossStart,
                                  int crossExtent, int childPadding, StackAlign crossAlign) {
    std::vector<StackSlot> slots(items.size());
    if (items.empty()) return slots;

    // Pass 1: fixed sizes (within their limits), the paddings and the gaps between children
    // are taken first; what is left is shared by the children without a fixed size.
    long long taken = 0;
    int sharers = 0;
    for (const StackItem& item : items) {
        taken += static_cast<long long>(item.padBefore) + item.padAfter;
        if (item.fixedMain > 0) {
            taken += std::clamp(item.fixedMain, item.minMain, std::max(item.minMain, item.maxMain));
        } else {
            ++sharers;
        }
    }
    taken += static_cast<long long>(childPadding) * static_cast<long long>(items.size() - 1);
    long long left = std::max<long long>(0, mainExtent - taken);
    const int share = sharers > 0 ? static_cast<int>(left / sharers) : 0;

    // Pass 2: sizes on the main axis; the last sharer takes all that is then left.
    std::vector<int> sizes(items.size());
    int sharersSeen = 0;
    long long shared = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const StackItem& item = items[i];
        if (item.fixedMain > 0) {
            sizes[i] = std::clamp(item.fixedMain, item.minMain, std::max(item.minMain, item.maxMain));
        } else if (++sharersSeen < sharers) {
            sizes[i] = share;
            shared += share;
        } else {
            sizes[i] = clampToLayout(std::max<long long>(0, left - shared));
        }
    }

    // Pass 3: positions on the main axis, one after another.
    long long cursor = mainStart;
    for (size_t i = 0; i < items.size(); ++i) {
        cursor += items[i].padBefore;
        slots[i].mainStart = clampToLayout(cursor);
        slots[i].mainSize = sizes[i];
        cursor += static_cast<long long>(sizes[i]) + items[i].padAfter + childPadding;
    }

    // Pass 4: the cross axis: fixed or the whole extent less padding, within the limits and
    // the extent, placed at the start, the centre or the end.
    for (size_t i = 0; i < items.size(); ++i) {
        const StackItem& item = items[i];
        int available = clampToLayout(static_cast<long long>(crossExtent) - item.padCrossBefore - item.padCrossAfter);
        int size = item.fixedCross > 0 ? item.fixedCross : available;
        size = std::clamp(size, item.minCross, std::max(item.minCross, item.maxCross));
        size = std::max(0, std::min(size, crossExtent));
        long long start = static_cast<long long>(crossStart) + item.padCrossBefore;
        if (crossAlign == StackAlign::Center) {
            start += (static_cast<long long>(available) - size) / 2;
        } else if (crossAlign == StackAlign::End) {
            start = static_cast<long long>(crossStart) + crossExtent - item.padCrossAfter - size;
        }
        slots[i].crossStart = clampToLayout(start);
        slots[i].crossSize = size;
    }
    return slots;
}

}  // namespace SkinKit
