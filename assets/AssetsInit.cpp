#include "AssetsInit.h"

#include <QtCore/qglobal.h>

void talvorAssetsInit() {
    // Q_INIT_RESOURCE must be used outside any namespace; registering twice is a no-op.
    Q_INIT_RESOURCE(talvor_assets);
}
