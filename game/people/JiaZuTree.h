#pragma once
// The family tree's layout and drawing. Every descendant of the family root
// gets a fixed place: one column per generation, the members of a
// generation stacked and centred on y = 0, and a straight line to the
// parent each was reached through. Only what lies in the scroll view's
// window is drawn, on node and line widgets that are pooled and reused, so
// a family of any size costs the widgets of one window.
#include <cstdint>
#include <vector>

#include "core/IdOrderedMap.h"
#include "engine/ui/Types.h"
#include "people/DrawHeadNode.h"
#include "people/DrawLineNode.h"

class HeadNode;
class PeopleInfo;
class UIScrollViewNode;
namespace eng {
class Node;
class Slider;
}  // namespace eng

class JiaZuTree {
public:
    // The layers the widgets go under, their templates (the node template
    // carries a HeadNode; the line template is a plain rectangle), the
    // scroll host and the zoom slider.
    JiaZuTree(eng::Node* linerootNode, eng::Node* headrootNode, eng::Node* headTemplate, eng::Node* lineTemplate,
              UIScrollViewNode* scroviewnode, eng::Slider* scaleSlider);
    JiaZuTree(const JiaZuTree&) = delete;
    JiaZuTree& operator=(const JiaZuTree&) = delete;

    eng::Node* linerootNode;
    eng::Node* headrootNode;
    eng::Node* headnodeTemplate;
    eng::Node* lineTemplate;
    UIScrollViewNode* scroviewnode;
    IdOrderedMap<int32_t, ::DrawHeadNode> tempDrawHeadNodePosMap;
    std::vector<DrawLineNode> tempLineNodePosList;
    std::vector<HeadNode*> headnodelist;
    std::vector<eng::Node*> linelist;
    int jiazuage = 0;
    int totallayernum = 0;
    int totalpeonum = 0;
    eng::Slider* scaleSlider;
    int headw = 130;
    int headh = 170;
    int rowSpace = 40;
    int colSpace = 100;

    void Init() {}
    // Rebuilds the model, the places and the lines, sizes the scrolled area
    // and draws the first window.
    void UpdateInfo();
    // Draws what lies in the window seen at the content position; (0, 0).
    eng::Vec2 UpdateByView(eng::Vec2 _contentpos);
    // The zoom slider: rescales what is drawn; the next scroll redraws.
    void OnSliderValueChange(float value);
    // Destroys every widget and forgets every place.
    void ClearData();
    // The place of a slot: column col, row row (rows count downwards).
    eng::Vec2 GetPos(float row, float col) const;

    // ---- drawing steps ----
    HeadNode* GetHeadNode();
    eng::Node* GetLine();
    HeadNode* DrawHeadNode(PeopleInfo* info, eng::Vec2 pos);
    eng::Node* DrawLine(eng::Vec2 pos0, eng::Vec2 pos1);
    void HideHeadNode();
    void HideLineNode();
    void DelAllData();

    // The window of the last redraw in tree coordinates (left, bottom,
    // width, height), for tests and the benchmark.
    eng::Rect LastWindow() const { return lastWindow_; }

private:
    eng::Rect lastWindow_{0, 0, 0, 0};
};
