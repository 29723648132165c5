/*
 * Uses the system tick count directly, which already wraps at 32 bits.
 */
#include "skinkit/notify/NotifyMsg.h"

#include <windows.h>

namespace SkinKit {

uint32_t notifyTickCount() { return GetTickCount(); }

}  // namespace SkinKit
