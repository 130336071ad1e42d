#include "desktop/features/features.h"

namespace tarvo {

void BindFeatures([[maybe_unused]] Workspace& work) {}

}  // namespace tarvo
