#pragma once
// The arithmetic of the stacking containers, written once for both directions: "main" is the
// direction of stacking (height for a vertical layout), "cross" the other one.
#include "skinkit/attr/AttributeValues.h"

#include <vector>

namespace SkinKit {

struct StackItem {
    int fixedMain = 0;   // 0: shares what is left
    int minMain = 0;
    int maxMain = 9999;
    int fixedCross = 0;  // 0: the whole cross extent
    int minCross = 0;
    int maxCross = 9999;
    int padBefore = 0;   // padding on the main axis
    int padAfter = 0;
    int padCrossBefore = 0;
    int padCrossAfter = 0;
};

struct StackSlot {
    int mainStart = 0;
    int mainSize = 0;
    int crossStart = 0;
    int crossSize = 0;
};

enum class StackAlign { Start, Center, End };

// Places items along [mainStart, mainStart + mainExtent) and across [crossStart, ...).
std::vector<StackSlot> stackItems(const std::vector<StackItem>& items, int mainStart, int mainExtent, int crossStart,
                                  int crossExtent, int childPadding, StackAlign crossAlign);

}  // namespace SkinKit
