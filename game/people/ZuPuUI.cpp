/*
 * Binds the family tree layout to a JiaZuTree and drives it. The constructor resolves the parts in
 * the scroll content and hands them to the tree together with the zoom slider. Each opening has
 * the tree update itself first and then fills the two header texts from its totals and the
 * family's reputation; hiding the screen clears the tree again.
 */
#include "people/ZuPuUI.h"

#include <string>

#include "core/GameContext.h"
#include "core/LgManager.h"
#include "engine/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "people/FamilyManager.h"
#include "people/HeadNode.h"
#include "ui/UIScrollViewNode.h"

ZuPuUI::ZuPuUI(eng::Node* root) : ScreenBase(root, "zupu") {
    numText = Part<eng::Text>("numText");
    swText = Part<eng::Text>("swText");
    auto* scroll = Part<eng::ScrollRect>("treepanel/scroll");
    // The tree's parts live in the scroll view's content; the layout writes
    // them as children of the scroll element, and so do the messages.
    const std::string scrollPath = "treepanel/scroll/";
    // Looks a part up below the scroll content and throws with its full path when it is missing,
    // so a broken layout stops the construction here instead of surfacing later as a null pointer.
    auto inContent = [&](const std::string& path) {
        eng::Node* n = scroll->content ? scroll->content->TryFind(path) : nullptr;
        if (!n) throw eng::LayoutError("layouts/zupu.xml", 0, "part \"" + scrollPath + path + "\" is missing");
        return n;
    };
    // Passes a found widget through and throws on null; the generic parameter lets one helper
    // serve Image, Button and Text.
    auto widget = [&](const std::string& path, auto* w) {
        if (!w) throw eng::LayoutError("layouts/zupu.xml", 0, "part \"" + scrollPath + path + "\" has no such widget");
        return w;
    };
    eng::Node* treeroot = inContent("treeroot");
    eng::Node* lineroot = inContent("treeroot/lineroot");
    eng::Node* headroot = inContent("treeroot/headroot");
    eng::Node* line = inContent("treeroot/lineroot/line");
    widget("treeroot/lineroot/line", line->Get<eng::Image>());
    const std::string card = "treeroot/headroot/headnode";
    eng::Node* head = inContent(card);
    widget(card, head->Get<eng::Button>());
    // The card has no HeadNode of its own, so one is attached and its fields are wired here,
    // before the tree receives the card.
    auto* h = head->AddComponent<HeadNode>();
    h->name = widget(card + "/name", inContent(card + "/name")->Get<eng::Text>());
    h->age = widget(card + "/age", inContent(card + "/age")->Get<eng::Text>());
    h->headicon = widget(card + "/headicon", inContent(card + "/headicon")->Get<eng::Image>());
    h->self = inContent(card + "/self");
    h->jiehun = inContent(card + "/jiehun");
    h->lianai = inContent(card + "/lianai");
    h->dead = inContent(card + "/dead");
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
    // ForgetGame relies on this step: hiding alone would leave heads that still name persons of
    // the old game.
    if (jiazutreenode) jiazutreenode->ClearData();
}

void ZuPuUI::UpdateInfo(bool /*b*/) {
    if (!jiazutreenode) return;
    jiazutreenode->UpdateInfo();
    // The totals are read after the tree's update, so the line describes the tree now on screen.
    numText->SetText(eng::Format(LgManager::GetLgById(8), jiazutreenode->jiazuage, jiazutreenode->totallayernum,
                                 jiazutreenode->totalpeonum));
    const FamilyManager* fm = GameContext::Family();
    // Without a family manager the reputation reads 0.
    swText->SetText(LgManager::GetKeyValue(327, std::to_string(fm ? fm->GetShengWang() : 0)));
}

void ZuPuUI::BackClick() {
    ScreenBase::BackClick();
    ShowFlyBar(true);
}

void ZuPuUI::ForgetGame() {
    // Closing destroys the tree's heads, which name the persons.
    if (IsShowIng()) Hide();
}
