// Telling the shell that file associations changed. shell32 is loaded only
// when there is something to tell: loading it makes a start slower.
#pragma once

namespace platform {

// As SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, null, null); nothing
// when shell32 cannot be loaded.
void NotifyAssociationsChanged();

} // namespace platform
