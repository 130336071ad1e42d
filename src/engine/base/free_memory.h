// Memory that the program has freed, given back to the system.
#pragma once

namespace tarvo {

// The allocator keeps what a large value freed, for the next one; a report of millions of cells would leave the
// program holding gigabytes. Call it once such a value is gone. It takes a moment, so not after every small one.
void GiveBackFreedMemory();

}  // namespace tarvo
