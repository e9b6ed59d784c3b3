#include "app/platform/Logging.h"

Q_LOGGING_CATEGORY(lcData, "tarvik.data")
Q_LOGGING_CATEGORY(lcModels, "tarvik.models")
Q_LOGGING_CATEGORY(lcPlatform, "tarvik.platform")
Q_LOGGING_CATEGORY(lcApp, "tarvik.app")
Q_LOGGING_CATEGORY(lcStartup, "tarvik.startup")
Q_LOGGING_CATEGORY(lcOutput, "tarvik.output")
Q_LOGGING_CATEGORY(lcStore, "tarvik.store")
// Its debug messages (one per push to the pages) show only when asked for.
Q_LOGGING_CATEGORY(lcWeb, "tarvik.web", QtInfoMsg)
