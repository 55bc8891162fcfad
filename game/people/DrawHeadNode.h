#pragma once
// Where one person of the family tree sits, in the tree's own coordinates
// (y up, the root at the origin).
#include "engine/ui/Types.h"

class PeopleInfo;
class HeadNode;

struct DrawHeadNode {
    PeopleInfo* peoInfo = nullptr;
    // The widget is not remembered here: a redraw takes any free one.
    HeadNode* headnode = nullptr;
    eng::Vec2 pos{0, 0};
};
