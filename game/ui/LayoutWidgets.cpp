/*
 * Forwards one start-up call to the static registration of five widgets, each of which keeps its
 * own layout details.
 */
#include "ui/LayoutWidgets.h"

#include "ui/PeoAttrNode.h"
#include "ui/RadarMap.h"
#include "ui/ReportList.h"
#include "ui/ScroViewCell.h"
#include "ui/ScroViewList.h"

void LayoutWidgets::Register() {
    PeoAttrNode::RegisterLayoutType();
    RadarMap::RegisterLayoutType();
    ReportList::RegisterLayoutType();
    ScroViewCell::RegisterLayoutType();
    ScroViewList::RegisterLayoutType();
}
