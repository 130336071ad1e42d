/*
 * Gathers the menu bindings of the imports, the exports and the web maps behind one call.
 */
#include "desktop/exchange/exchange.h"

#include "desktop/exchange/export_commands.h"
#include "desktop/exchange/import_commands.h"
#include "desktop/exchange/web_map_commands.h"

namespace tarvo {

void BindExchange(Workspace& work) {
  BindImports(work);
  BindExports(work);
  BindWebMaps(work);
}

}  // namespace tarvo
