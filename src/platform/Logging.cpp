/*
 * Defines the program's logging categories, whose shared prefix lets one filter rule, such as
 * tarvik.*=false, address them all.
 */
#include "platform/Logging.h"

Q_LOGGING_CATEGORY(lcData, "tarvik.data")
Q_LOGGING_CATEGORY(lcModels, "tarvik.models")
Q_LOGGING_CATEGORY(lcPlatform, "tarvik.platform")
Q_LOGGING_CATEGORY(lcApp, "tarvik.app")
Q_LOGGING_CATEGORY(lcStartup, "tarvik.startup")
Q_LOGGING_CATEGORY(lcOutput, "tarvik.output")
Q_LOGGING_CATEGORY(lcStore, "tarvik.store")
