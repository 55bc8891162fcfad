/*
 * Turns a permission request into one log line; nothing is asked or remembered.
 */
#include "engine/Device.h"

#include <string>

#include "engine/Log.h"

namespace eng {

void Device::RequestPermission(std::string_view permission) {
    Log::Info("permission \"" + std::string(permission) + "\" requested; nothing to ask on the desktop");
}

} // namespace eng
