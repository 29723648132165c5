/*
 * Gives milliseconds of the steady clock cut to 32 bits, so the value wraps like the system tick
 * count.
 */
#include "skinkit/notify/NotifyMsg.h"

#include <chrono>

namespace SkinKit {

uint32_t notifyTickCount() {
    using namespace std::chrono;
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace SkinKit
