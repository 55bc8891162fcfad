#pragma once
// The improvement courses. No state of its own: a course's effects land in
// the person record.
#include "core/SectionlessManager.h"

class TiShengManager : public SectionlessManager {};
