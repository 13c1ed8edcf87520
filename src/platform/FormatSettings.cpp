/*
 * Defines the one shared settings object, which starts with the header's defaults.
 */
#include "platform/FormatSettings.h"

TFormatSettings FormatSettings;
