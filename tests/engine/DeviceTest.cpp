/*
 * Checks that asking for a permission leaves one ordinary log line naming it, and no error line.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Device.h"
#include "engine/Log.h"

using namespace eng;

TEST(Device, PermissionRequestIsOnlyLogged) {
    LogCapture cap;
    Device::RequestPermission("android.permission.READ_PHONE_STATE");
    ASSERT_EQ(cap.lines().size(), 1u);
    EXPECT_NE(cap.lines()[0].find("READ_PHONE_STATE"), std::string::npos);
    EXPECT_TRUE(cap.errors().empty());
}
