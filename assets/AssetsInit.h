#pragma once

// Registers the artwork resources (":/assets/..."). Linking talvor_assets already registers them at start-up;
// calling this as well is harmless and keeps the data linked where a linker would otherwise drop it.
void talvorAssetsInit();
