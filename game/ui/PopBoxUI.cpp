/*
 * Runs a message box that holds one request at a time. Show copies the request into plain fields,
 * and Refresh pushes those to the bound nodes, if there are any. A press goes through
 * BtnClickEvent to the stored callback, whose result decides whether the box closes.
 */
#include "ui/PopBoxUI.h"

#include "core/CommonData.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "core/MusicManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Node.h"
#include "engine/ui/Text.h"

PopBoxUI::PopBoxUI() : ScreenBase(nullptr, "popbox") {}
PopBoxUI::~PopBoxUI() = default;

bool PopBoxUI::BindNode(eng::Node* root) {
    if (!root) return false;
    eng::Node* before = Root();
    // The part lookups below search the attached root, so the new one goes in first and the old
    // one is restored on failure.
    AttachRoot(root);
    // Parts collect in a local object and replace parts_ only when complete, so a failed bind
    // keeps the earlier set.
    auto parts = std::make_unique<Parts>();
    try {
        auto textIn = [this](std::string_view path) {
            eng::Text* text = Part(path)->GetComponentInChildren<eng::Text>();
            if (!text) return Part<eng::Text>(path);  // fails with the path
            return text;
        };
        parts->title = textIn("plane/title");
        parts->des = textIn("plane/des");
        parts->version = textIn("plane/footer/version");
        parts->date = textIn("plane/footer/date");
        parts->grid = Part<eng::GridLayout>("plane/btnlist");
        for (int k = 0; k < PopBoxInfo::btnSize; ++k) {
            const std::string path = "plane/btnlist/" + std::to_string(k);
            parts->buttons[k] = Part(path);
            eng::Node* label = parts->buttons[k]->TryFind("Text");
            // The label stays null when the Text node has no text component; Refresh checks for
            // that.
            parts->labels[k] = label ? label->Get<eng::Text>() : textIn(path);
            OnClick(path, [this, k] { BtnClickEvent(k); });
        }
    } catch (const eng::LayoutError& e) {
        eng::Log::Error(e.what());
        AttachRoot(before);
        return false;
    }
    parts_ = std::move(parts);
    return true;
}

void PopBoxUI::Refresh() {
    if (!parts_) return;
    parts_->title->SetText(titletext);
    parts_->des->SetText(destext);
    parts_->version->SetText(versionText);
    parts_->date->SetText(rilitext);
    parts_->grid->SetCellWidth(btngridCellWidth);
    for (int k = 0; k < PopBoxInfo::btnSize; ++k) {
        parts_->buttons[k]->SetActive(funcBtn[k].active);
        if (parts_->labels[k] && funcBtn[k].active) parts_->labels[k]->SetText(funcBtn[k].text);
    }
}

void PopBoxUI::Show(const PopBoxInfo& info) {
    versionText = CommonData::GetGameVersion();
    PopBoxInfo copy = info;
    if (copy.title.empty()) copy.title = LgManager::GetLgById(6);
    // The replaced request, if any, gets no further call.
    popBoxInfo = std::move(copy);
    titletext = popBoxInfo.title;
    // This already redraws once with the previous buttons; the Refresh further down draws the
    // final state.
    UpdateDes(popBoxInfo.des);
    int shown = 0;
    for (int k = 0; k < PopBoxInfo::btnSize; ++k) {
        const std::string& label = popBoxInfo.btnTitle[k];
        // An empty label hides its slot without shifting the others: labels in slots 0 and 3 give
        // two buttons that report 0 and 3.
        if (label.empty()) {
            funcBtn[k].active = false;
        } else {
            funcBtn[k].active = true;
            funcBtn[k].text = label;
            ++shown;
        }
    }
    // Up to four visible buttons get the wide cell; a fifth switches all to the narrow one.
    btngridCellWidth = shown <= 4 ? WideCellWidth : NarrowCellWidth;
    ::GameDataManager* data = GameManager::GameDataManager();
    TimeInfo t = data ? data->GetTimeInfo() : CommonData::GetTimeInfo(1);
    rilitext = eng::Format("{0}-{1}", t.month, t.day);
    Refresh();
    Show();
}

void PopBoxUI::UpdateDes(const std::string& strDes) {
    popBoxInfo.des = strDes;
    destext = strDes;
    Refresh();
}

int PopBoxUI::ShownButtonCount() const {
    int n = 0;
    for (const Button& b : funcBtn) n += b.active ? 1 : 0;
    return n;
}

// Without a callback any valid press closes the box. With one, 0 closes it and other results keep
// it open, so a callback that shows a follow-up request must return non-zero or the new request is
// hidden too.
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
