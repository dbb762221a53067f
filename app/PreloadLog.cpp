/*
 * Builds the one log on the first call and returns that same object from then on.
 */
#include "app/PreloadLog.h"

PreloadLog& PreloadLog::instance() {
    static PreloadLog log;
    return log;
}
