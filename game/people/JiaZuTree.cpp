/*
 * Lays the family out once and then draws only the part in view. UpdateInfo gives each person a
 * fixed position, generations running to the right and members stacked around height 0, and stores
 * the lines between them. UpdateByView hides everything and redraws what meets the window for a
 * scroll position, taking cards and lines from two pools. DelAllData empties pools and layout
 * together before a new build.
 */
#include "people/JiaZuTree.h"

#include <algorithm>
#include <cmath>

#include "core/CommonData.h"
#include "core/GameContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "people/FamilyManager.h"
#include "people/HeadNode.h"
#include "people/JiaZuCellInfo.h"
#include "people/PeopleInfo.h"
#include "ui/UIScrollViewNode.h"

namespace {

// Radians to degrees as the tree has always turned its lines.
constexpr float kDegrees = 57.29578f;

// Tests only the card's position, not its size; the extra pitch UpdateByView adds at the left, top
// and bottom covers cards partly in view there.
bool Inside(const eng::Rect& r, eng::Vec2 p) { return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax(); }

// Whether the segment's bounding box meets the window: a line into a
// hidden node shows, and so does a long line that crosses the window with
// both ends outside it.
bool Crosses(const eng::Rect& r, eng::Vec2 a, eng::Vec2 b) {
    // A slanted line can pass outside a corner and still count, which costs no more than one extra
    // line drawn.
    return std::max(a.x, b.x) >= r.x && std::min(a.x, b.x) <= r.xMax() && std::max(a.y, b.y) >= r.y &&
           std::min(a.y, b.y) <= r.yMax();
}

}  // namespace

JiaZuTree::JiaZuTree(eng::Node* lineroot, eng::Node* headroot, eng::Node* headTmpl, eng::Node* lineTmpl,
                     UIScrollViewNode* host, eng::Slider* slider)
    : linerootNode(lineroot),
      headrootNode(headroot),
      headnodeTemplate(headTmpl),
      lineTemplate(lineTmpl),
      scroviewnode(host),
      scaleSlider(slider) {
    scaleSlider->onValueChanged = [this](float v) { OnSliderValueChange(v); };
}

eng::Vec2 JiaZuTree::GetPos(float row, float col) const {
    return {col * static_cast<float>(colSpace + headw), -row * static_cast<float>(rowSpace + headh)};
}

void JiaZuTree::UpdateInfo() {
    DelAllData();
    std::vector<JiaZuCellInfo> list;
    if (FamilyManager* fm = GameContext::Family()) fm->GetJiaZuList(list);
    totalpeonum = 0;
    jiazuage = 0;
    const float colPitch = static_cast<float>(colSpace + headw);
    const float rowPitch = static_cast<float>(rowSpace + headh);
    float maxX = 0, maxY = 0, minY = 0;
    std::vector<PeopleInfo*> members;
    for (size_t g = 0; g < list.size(); ++g) {
        members.clear();
        list[g].GetPeopleList(members);
        const int n = static_cast<int>(members.size());
        // The age is taken from the first member met, and the next generation is asked as long as
        // it is still 0.
        if (jiazuage == 0 && n > 0)
            jiazuage = CommonData::GetTimeInfo(GameContext::Today() - members.front()->dateofBirth).year;
        // Centres the generation on height 0: three members get rows -1, 0, 1 and four get -1.5,
        // -0.5, 0.5, 1.5.
        const float f0 = static_cast<float>(-(n / 2)) + (n % 2 == 0 ? 0.5f : 0.0f);
        for (int k = 0; k < n; ++k) {
            ::DrawHeadNode d;
            d.peoInfo = members[static_cast<size_t>(k)];
            d.pos = {static_cast<float>(g) * colPitch, -((f0 + static_cast<float>(k)) * rowPitch)};
            maxX = std::max(maxX, d.pos.x);
            maxY = std::max(maxY, d.pos.y);
            minY = std::min(minY, d.pos.y);
            // A person met again in a later generation keeps the first position.
            tempDrawHeadNodePosMap.TryAdd(d.peoInfo->PeoPleID, d);
            ++totalpeonum;
        }
    }
    totallayernum = static_cast<int>(list.size());
    const float half = static_cast<float>(headw) / 2;
    // A second pass, because a line needs both positions. A front id of 0, or one that has no
    // position, gives no line.
    for (const auto& it : tempDrawHeadNodePosMap) {
        const ::DrawHeadNode& child = it.second;
        if (child.peoInfo->TempTreeFrontID == 0) continue;
        const ::DrawHeadNode* parent = tempDrawHeadNodePosMap.Find(child.peoInfo->TempTreeFrontID);
        if (!parent) continue;
        DrawLineNode line;
        // Runs from the parent's right edge to the child's left edge, a position being the middle
        // of the card.
        line.pos1 = {parent->pos.x + half, parent->pos.y};
        line.pos2 = {child.pos.x - half, child.pos.y};
        tempLineNodePosList.push_back(line);
    }
    const eng::Vec2 view = scroviewnode->GetViewSize();
    const float w = std::max(std::fabs(maxX) + 2.0f * static_cast<float>(headw), view.x);
    const float h = std::max(std::fabs(minY - maxY) + 2.0f * static_cast<float>(headh), view.y);
    scaleSlider->SetValue(1, false);
    scroviewnode->ScaleView(1);
    scroviewnode->jiazutree = this;
    scroviewnode->UpdateShow({static_cast<float>(headw), -h / 2}, w, h);
}

eng::Vec2 JiaZuTree::UpdateByView(eng::Vec2 contentpos) {
    HideHeadNode();
    HideLineNode();
    const eng::Vec2 view = scroviewnode->GetViewSize();
    // The window is as large as the view at the smallest zoom, so zooming
    // out shows drawn nodes until the next scroll redraws.
    const float m = std::max(scaleSlider->minValue, 0.01f);
    const float s = std::max(scroviewnode->Scale(), 0.01f);
    const float colPitch = static_cast<float>(colSpace + headw);
    const float rowPitch = static_cast<float>(rowSpace + headh);
    // Dividing by the zoom turns the scroll offset into tree units. At zoom 0.5, offset -300, view
    // width 800 and smallest zoom 0.5, the window runs from 600 less one pitch to 1600 + 600 =
    // 2200.
    const float left = -colPitch - contentpos.x / s;
    const float right = view.x / m - contentpos.x / s;
    const float top = view.y / (2 * m) + rowPitch - contentpos.y / s;
    const float bottom = -(view.y / (2 * m) + rowPitch) - contentpos.y / s;
    lastWindow_ = {left, bottom, right - left, top - bottom};
    for (const auto& it : tempDrawHeadNodePosMap)
        if (Inside(lastWindow_, it.second.pos)) DrawHeadNode(it.second.peoInfo, it.second.pos);
    for (const DrawLineNode& l : tempLineNodePosList)
        if (Crosses(lastWindow_, l.pos1, l.pos2)) DrawLine(l.pos1, l.pos2);
    return {0, 0};
}

void JiaZuTree::OnSliderValueChange(float /*value*/) { scroviewnode->ScaleView(scaleSlider->Value()); }

HeadNode* JiaZuTree::GetHeadNode() {
    // A hidden card is a free one, so HideHeadNode must run before a redraw, or the pool would
    // grow with each scroll.
    for (HeadNode* h : headnodelist)
        if (!h->node()->ActiveSelf()) return h;
    eng::Node* n = headnodeTemplate->Clone(headrootNode);
    n->localScale = {1, 1};
    HeadNode* h = n->Get<HeadNode>();
    // Bound once for the life of the card; reuse changes the person inside it, not the handler.
    if (auto* b = n->Get<eng::Button>()) b->onClick = [h] { h->HeadClickEvent(0); };
    headnodelist.push_back(h);
    return h;
}

eng::Node* JiaZuTree::GetLine() {
    for (eng::Node* l : linelist)
        if (!l->ActiveSelf()) return l;
    eng::Node* n = lineTemplate->Clone(linerootNode);
    n->localScale = {1, 1};
    n->SetActive(false);
    linelist.push_back(n);
    return n;
}

HeadNode* JiaZuTree::DrawHeadNode(PeopleInfo* info, eng::Vec2 pos) {
    HeadNode* h = GetHeadNode();
    // Must be active before the next GetHeadNode, which would otherwise hand out the same card
    // again.
    h->node()->SetActive(true);
    h->node()->anchoredPosition = pos;
    h->UpdateInfo(info, false);
    return h;
}

eng::Node* JiaZuTree::DrawLine(eng::Vec2 pos0, eng::Vec2 pos1) {
    eng::Node* l = GetLine();
    const float dx = pos1.x - pos0.x;
    const float dy = pos1.y - pos0.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    l->SetActive(true);
    l->anchoredPosition = {(pos0.x + pos1.x) / 2, (pos0.y + pos1.y) / 2};
    l->sizeDelta = {3, length};
    // The strip stands upright, so the angle is measured from the vertical: 100 across and 100
    // down gives 45, the same climb gives -45. A height under 1 counts as flat, which also avoids
    // dividing by 0. The sign of dx is dropped, so the line must run to the right.
    float angle = std::fabs(dy) < 1 ? 90.0f : std::atan(std::fabs(dx) / std::fabs(dy)) * kDegrees;
    if (pos0.y < pos1.y) angle = -angle;
    l->localRotation = angle;
    return l;
}

void JiaZuTree::HideHeadNode() {
    for (HeadNode* h : headnodelist) h->node()->SetActive(false);
}

void JiaZuTree::HideLineNode() {
    for (eng::Node* l : linelist) l->SetActive(false);
}

void JiaZuTree::DelAllData() {
    for (HeadNode* h : headnodelist) h->node()->Destroy();
    for (eng::Node* l : linelist) l->Destroy();
    // The nodes are destroyed above, so their pointers must go too before GetHeadNode searches the
    // pool again.
    headnodelist.clear();
    linelist.clear();
    tempDrawHeadNodePosMap.Clear();
    tempLineNodePosList.clear();
}

void JiaZuTree::ClearData() {
    DelAllData();
    // Detached so that the scroll view no longer holds this tree.
    if (scroviewnode) scroviewnode->jiazutree = nullptr;
}
