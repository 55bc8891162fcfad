#pragma once
// The attribute panel: the seven attribute texts "情商(57)" ... and the radar
// chart of the same seven values.
#include <array>
#include <string>
#include <vector>

#include "core/PeoAttr.h"
#include "engine/ui/Node.h"

namespace eng {
class Text;
}  // namespace eng
class RadarMap;
class PeopleInfo;

class PeoAttrNode : public eng::Component {
    ENG_CLONEABLE(PeoAttrNode)
public:
    PeoAttrNode() = default;
    PeoAttrNode(const PeoAttrNode&) = default;

    // The node under which the seven texts attrtext_0 .. attrtext_6 lie.
    eng::Node* attrNodeText = nullptr;
    std::array<eng::Text*, PeoAttr_count> peoAttrTextarr{};
    RadarMap* radarmap = nullptr;
    // Where the two parts are, relative to the panel's node, when the
    // references are not set (layout attributes attrNodeText and radarmap).
    std::string attrNodePath = "attrnode";
    std::string radarPath = "radar";

    // Finds the seven texts (and the parts, when not set).
    void Init();
    // The person's seven attributes.
    void UpdatePeoAttr(const PeopleInfo* peo);
    // Seven values in attribute order (only x is read); vArr must hold at least seven.
    void UpdateInfo(const std::vector<eng::Vec2>& vArr);

    void OnCloned(const eng::CloneMap& map) override;

    static void RegisterLayoutType();
};
