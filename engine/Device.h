#pragma once
// The phone's side of the device: runtime permissions (logged, no effect here).
#include <string_view>

namespace eng {
class Device {
public:
    static void RequestPermission(std::string_view permission);
};
}
