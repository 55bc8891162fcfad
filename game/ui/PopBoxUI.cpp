#include "ui/PopBoxUI.h"

#include "core/CommonData.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "core/MusicManager.h"
#include "engine/Format.h"
#include "engine/ui/Node.h"
#include "engine/ui/Widgets.h"

namespace {

eng::Text* TextOf(eng::Node* n) { return n ? n->GetComponentInChildren<eng::Text>() : nullptr; }

// The box on its scene nodes.
class PopBoxNodeView : public PopBoxView {
public:
    PopBoxNodeView(PopBoxUI& box, eng::Node* root) : box_(box), root_(root) {}
    bool Bind() {
        eng::Node* plane = root_->TryFind("plane");
        eng::Node* list = plane ? plane->TryFind("btnlist") : nullptr;
        if (!plane || !list) return false;
        title_ = TextOf(plane->TryFind("title"));
        des_ = TextOf(plane->TryFind("des"));
        version_ = TextOf(plane->TryFind("footer/version"));
        date_ = TextOf(plane->TryFind("footer/date"));
        grid_ = list->Get<eng::GridLayout>();
        for (int k = 0; k < PopBoxInfo::btnSize; ++k) {
            eng::Node* b = list->TryFind(std::to_string(k));
            if (!b) return false;
            buttons_[k] = b;
            eng::Node* label = b->TryFind("Text");
            labels_[k] = label ? label->Get<eng::Text>() : TextOf(b);
            if (eng::Button* btn = b->Get<eng::Button>()) {
                PopBoxUI* box = &box_;
                btn->onClick = [box, k] { box->BtnClickEvent(k); };
            }
        }
        return true;
    }
    void SetActive(bool active) override { root_->SetActive(active); }
    void BringToFront() override { root_->SetAsLastSibling(); }
    void Refresh() override {
        if (title_) title_->SetText(box_.titletext);
        if (des_) des_->SetText(box_.destext);
        if (version_) version_->SetText(box_.versionText);
        if (date_) date_->SetText(box_.rilitext);
        if (grid_) grid_->SetCellWidth(box_.btngridCellWidth);
        for (int k = 0; k < PopBoxInfo::btnSize; ++k) {
            buttons_[k]->SetActive(box_.funcBtn[k].active);
            if (labels_[k] && box_.funcBtn[k].active) labels_[k]->SetText(box_.funcBtn[k].text);
        }
    }

private:
    PopBoxUI& box_;
    eng::Node* root_;
    eng::Text* title_ = nullptr;
    eng::Text* des_ = nullptr;
    eng::Text* version_ = nullptr;
    eng::Text* date_ = nullptr;
    eng::GridLayout* grid_ = nullptr;
    std::array<eng::Node*, PopBoxInfo::btnSize> buttons_{};
    std::array<eng::Text*, PopBoxInfo::btnSize> labels_{};
};

}  // namespace

PopBoxUI::PopBoxUI() = default;
PopBoxUI::~PopBoxUI() = default;

bool PopBoxUI::BindNode(eng::Node* root) {
    if (!root) return false;
    auto view = std::make_unique<PopBoxNodeView>(*this, root);
    if (!view->Bind()) return false;
    nodeView_ = std::move(view);
    view_ = nodeView_.get();
    view_->SetActive(isActive_);
    return true;
}

void PopBoxUI::Init() { Hide(); }

void PopBoxUI::Show() {
    isActive_ = true;
    if (view_) {
        view_->SetActive(true);
        view_->BringToFront();
    }
}

void PopBoxUI::Hide() {
    isActive_ = false;
    if (view_) view_->SetActive(false);
}

void PopBoxUI::Show(const PopBoxInfo& info) {
    versionText = CommonData::GetGameVersion();
    PopBoxInfo copy = info;
    if (copy.title.empty()) copy.title = LgManager::GetLgById(6);
    // The replaced request, if any, gets no further call.
    popBoxInfo = std::move(copy);
    titletext = popBoxInfo.title;
    UpdateDes(popBoxInfo.des);
    int shown = 0;
    for (int k = 0; k < PopBoxInfo::btnSize; ++k) {
        const std::string& label = popBoxInfo.btnTitle[k];
        if (label.empty()) {
            funcBtn[k].active = false;
        } else {
            funcBtn[k].active = true;
            funcBtn[k].text = label;
            ++shown;
        }
    }
    btngridCellWidth = shown <= 4 ? WideCellWidth : NarrowCellWidth;
    ::GameDataManager* data = GameManager::GameDataManager();
    TimeInfo t = data ? data->GetTimeInfo() : CommonData::GetTimeInfo(1);
    rilitext = eng::Format("{0}-{1}", t.month, t.day);
    if (view_) view_->Refresh();
    Show();
}

void PopBoxUI::UpdateDes(const std::string& strDes) {
    popBoxInfo.des = strDes;
    destext = strDes;
    if (view_) view_->Refresh();
}

int PopBoxUI::ShownButtonCount() const {
    int n = 0;
    for (const Button& b : funcBtn) n += b.active ? 1 : 0;
    return n;
}

void PopBoxUI::BtnClickEvent(int nType) {
    if (nType < 0 || nType >= PopBoxInfo::btnSize) return;
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_btn);
    if (!popBoxInfo.onClickEvent) {
        Hide();
        return;
    }
    // The callback may show the next request, which replaces the stored one:
    // call a copy so the running callback stays alive.
    PopBoxDelegate cb = popBoxInfo.onClickEvent;
    if (cb(nType) == 0) Hide();
}
