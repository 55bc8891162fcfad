#pragma once
// One person's card in the family tree: name, age, an icon by sex and age
// band, and the marks for the player, married, in love and dead. A tap lists
// the person with their spouses, or else their lovers.
#include <string>

#include "engine/ui/Node.h"

class PeopleInfo;
namespace eng {
class Image;
class Text;
}  // namespace eng

class HeadNode : public eng::Component {
    ENG_CLONEABLE(HeadNode)
public:
    HeadNode() = default;
    // A copy draws nobody until it is filled.
    HeadNode(const HeadNode& o);

    // The person drawn, or none.
    PeopleInfo* Peopleinfo = nullptr;

    // Parts of the card (set on the template; copies point at their own).
    eng::Text* name = nullptr;
    eng::Text* age = nullptr;
    eng::Image* headicon = nullptr;
    eng::Node* self = nullptr;
    eng::Node* jiehun = nullptr;
    eng::Node* lianai = nullptr;
    eng::Node* dead = nullptr;

    // Fills the card; with no person the card hides. isShowFuqi is unused.
    void UpdateInfo(PeopleInfo* info, bool isShowFuqi);
    // The icon's resource path by sex and age band.
    static std::string GetIconFile(const PeopleInfo* info);
    // The card's button; type is unused.
    void HeadClickEvent(int type);

    void OnCloned(const eng::CloneMap& map) override;
};
