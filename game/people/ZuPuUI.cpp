#include "people/ZuPuUI.h"

#include <string>

#include "core/GameContext.h"
#include "core/LgManager.h"
#include "engine/Format.h"
#include "engine/ui/Widgets.h"
#include "people/FamilyManager.h"
#include "people/HeadNode.h"
#include "ui/UIScrollViewNode.h"

ZuPuUI::ZuPuUI(eng::Node* root) : ScreenBase(root, "zupu") {
    if (!Root()) return;
    numText = Part<eng::Text>("numText");
    swText = Part<eng::Text>("swText");
    auto* scroll = Part<eng::ScrollRect>("treepanel/scroll");
    const std::string tree = "treepanel/scroll/Viewport/Content/treeroot";
    eng::Node* treeroot = Part(tree);
    eng::Node* lineroot = Part(tree + "/lineroot");
    eng::Node* headroot = Part(tree + "/headroot");
    eng::Node* line = Part(tree + "/lineroot/line");
    Part<eng::Image>(tree + "/lineroot/line");
    const std::string card = tree + "/headroot/headnode";
    eng::Node* head = Part(card);
    Part<eng::Button>(card);
    auto* h = head->AddComponent<HeadNode>();
    h->name = Part<eng::Text>(card + "/name");
    h->age = Part<eng::Text>(card + "/age");
    h->headicon = Part<eng::Image>(card + "/headicon");
    h->self = Part(card + "/self");
    h->jiehun = Part(card + "/jiehun");
    h->lianai = Part(card + "/lianai");
    h->dead = Part(card + "/dead");
    auto* host = scroll->node()->AddComponent<UIScrollViewNode>();
    host->treeRootNode = treeroot;
    host->GetScrollRect();
    jiazutreenode = std::make_unique<JiaZuTree>(lineroot, headroot, head, line, host,
                                                Part<eng::Slider>("zoom/scaleSlider"));
    OnClick("backbtn", [this] { BackClick(); });
}

void ZuPuUI::Init() {
    if (jiazutreenode) jiazutreenode->Init();
    ScreenBase::Init();
}

void ZuPuUI::Show() {
    Open();
    UpdateInfo(false);
    ShowFlyBar(false);
}

void ZuPuUI::Hide() {
    ScreenBase::Hide();
    if (jiazutreenode) jiazutreenode->ClearData();
}

void ZuPuUI::UpdateInfo(bool /*b*/) {
    if (!jiazutreenode) return;
    jiazutreenode->UpdateInfo();
    numText->SetText(eng::Format(LgManager::GetLgById(8), jiazutreenode->jiazuage, jiazutreenode->totallayernum,
                                 jiazutreenode->totalpeonum));
    const FamilyManager* fm = GameContext::Family();
    swText->SetText(LgManager::GetKeyValue(327, std::to_string(fm ? fm->GetShengWang() : 0)));
}

void ZuPuUI::BackClick() {
    ScreenBase::BackClick();
    ShowFlyBar(true);
}
