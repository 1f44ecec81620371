#include "Logging.h"

Q_LOGGING_CATEGORY(lcApp, "talvor.app")
Q_LOGGING_CATEGORY(lcSettings, "talvor.settings")
Q_LOGGING_CATEGORY(lcPlatform, "talvor.platform")
Q_LOGGING_CATEGORY(lcSession, "talvor.session")
Q_LOGGING_CATEGORY(lcSheets, "talvor.sheets")
Q_LOGGING_CATEGORY(lcNotifications, "talvor.notifications")
Q_LOGGING_CATEGORY(lcUi, "talvor.ui")
