/*
 * Fills seven labels and a radar chart from one set of values. Registration stores the two paths,
 * Init resolves them into pointers, and both update calls end in UpdateInfo. Init has to run
 * before an update, because unresolved parts are skipped without a message.
 */
#include "ui/PeoAttrNode.h"

#include <cmath>
#include <string>

#include "core/DataEnum.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Xml.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "people/PeopleInfo.h"
#include "ui/RadarMap.h"

void PeoAttrNode::Init() {
    if (!node()) return;
    if (!attrNodeText) attrNodeText = node()->Find(attrNodePath);
    if (!radarmap) {
        if (eng::Node* r = node()->Find(radarPath)) radarmap = r->Require<RadarMap>();
    }
    // Slots are reset first, so a repeated Init keeps no pointer from an earlier text tree.
    for (int j = 0; j < PeoAttr_count; ++j) {
        peoAttrTextarr[j] = nullptr;
        if (!attrNodeText) continue;
        if (eng::Node* t = attrNodeText->Find("attrtext_" + std::to_string(j))) peoAttrTextarr[j] = t->Require<eng::Text>();
    }
}

void PeoAttrNode::UpdatePeoAttr(const PeopleInfo* peo) {
    std::vector<eng::Vec2> arr(PeoAttr_count);
    // A null person gives seven zeros instead of leaving the previous person's values.
    for (int j = 0; j < PeoAttr_count; ++j)
        arr[j] = {peo ? static_cast<float>(peo->GetPeoAttr(static_cast<PeoAttr>(j))) : 0.0f, 0.0f};
    UpdateInfo(arr);
}

void PeoAttrNode::UpdateInfo(const std::vector<eng::Vec2>& vArr) {
    // Short input returns before the chart is cleared, so the old display stays whole.
    if (vArr.size() < static_cast<size_t>(PeoAttr_count)) {
        eng::Log::Error("PeoAttrNode: fewer than seven values");
        return;
    }
    if (radarmap) radarmap->Clear();
    for (int j = 0; j < PeoAttr_count; ++j) {
        if (!peoAttrTextarr[j]) continue;
        // Truncates toward zero: 57.9 shows as (57), while the chart receives the full value.
        const long long v = static_cast<long long>(std::trunc(vArr[j].x));
        peoAttrTextarr[j]->SetText(eng::Format("{0}({1})", DataEnum::PeoAttrName(static_cast<PeoAttr>(j)), v));
    }
    if (radarmap) radarmap->AddDatas(vArr);
}

// Copied pointers still refer to the original's parts; the map swaps them for the clone's
// counterparts.
void PeoAttrNode::OnCloned(const eng::CloneMap& map) {
    if (attrNodeText) attrNodeText = map.Map(attrNodeText);
    if (radarmap) radarmap = map.Map(radarmap);
    for (auto& t : peoAttrTextarr)
        if (t) t = map.Map(t);
}

void PeoAttrNode::RegisterLayoutType() {
    eng::RegisterComponentType("PeoAttrNode", [](eng::Node* node, const eng::XmlNode& e) {
        PeoAttrNode* p = node->AddComponent<PeoAttrNode>();
        if (eng::XmlAttr a = e.attribute("attrNodeText")) p->attrNodePath = a.as_string();
        if (eng::XmlAttr a = e.attribute("radarmap")) p->radarPath = a.as_string();
    });
}
