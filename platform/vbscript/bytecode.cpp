#include "platform/vbscript/bytecode.h"

#include <algorithm>
#include <atomic>

int VbsClassInfo::Find(TextView foldedName) const {
    const auto found = std::find(folded.begin(), folded.end(), foldedName);
    return found == folded.end() ? -1 : static_cast<int>(found - folded.begin());
}

uint64_t VbsClassInfo::NextSerial() {
    static std::atomic<uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}
