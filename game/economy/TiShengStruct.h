#pragma once
// The improvement courses: one per attribute and one for lifespan, and the
// row of the course table each of them reads.
#include <cstdint>
#include <string>

#include "economy/TaskInfo.h"

enum TiShengType : int32_t {
    tisheng_qs = 0,
    tisheng_zs = 1,
    tisheng_yz = 2,
    tisheng_lx = 3,
    tisheng_jk = 4,
    tisheng_ms = 5,
    tisheng_xq = 6,
    tisheng_life = 7,
    tisheng_count = 8,
};

// One row of the course table. typeid and rate are filled but nothing reads
// them: a course's chance comes from the attendee (see TiShengManager).
struct TiShengTempInfo {
    TiShengType typeid_ = tisheng_count;
    std::string name;
    TaskRewardType taskrewardtype = TaskReward_count;
    float rate = 0;
    std::string des;
};
