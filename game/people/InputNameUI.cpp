/*
 * Collects a new name in the dialog and writes it to the child only at the end. Show loads the
 * child and parents, the toggles and the random button change the pending choice, and confirming
 * cleans the text and asks for a video. PlayAds_EditName then does the writing, and FinishEditName
 * tells the opener and hides the dialog unless asked to keep it.
 */
#include "people/InputNameUI.h"

#include "core/GameManager.h"
#include "core/GameDataManager.h"
#include "core/MusicManager.h"
#include "economy/ChengJiuManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "names/PeopleName.h"
#include "names/WordFilter.h"
#include "people/PeopleInfo.h"

InputNameUI::InputNameUI(eng::Node* root) : ScreenBase(root, "inputname") {
    fathernode = Part("panel/fathernode");
    mothernode = Part("panel/mothernode");
    followfather = Part<eng::Toggle>("panel/fathernode/Toggle");
    followmother = Part<eng::Toggle>("panel/mothernode/Toggle");
    surnameText = Part<eng::Text>("panel/namerow/surname");
    inputfield = Part<eng::InputField>("panel/namerow/input");
    inputfield->characterLimit = kNameLimit;
    // FollowSurName sets both toggles itself, and the flag keeps that from calling it again. The
    // new state is ignored, so tapping a lit toggle just lights it again.
    followfather->onValueChanged = [this](bool) {
        if (!settingToggles_) FollowSurName(0);
    };
    followmother->onValueChanged = [this](bool) {
        if (!settingToggles_) FollowSurName(1);
    };
    OnClick("panel/randombtn", [this] { RandomName(); });
    OnClick("panel/btns/surebtn", [this] { BtnClickEvent(0); });
    OnClick("panel/btns/cancelbtn", [this] { BtnClickEvent(1); });
}

void InputNameUI::PlayBtn() const {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_btn);
}

void InputNameUI::Hide() {
    clickEvent = nullptr;
    ScreenBase::Hide();
}

void InputNameUI::Show(PeopleInfo* child, PeopleInfo* father, PeopleInfo* mother) {
    if (!child || (!father && !mother)) return;
    curNameId = -1;
    newnamestr.clear();
    childinfo = child;
    fatherinfo = father;
    motherinfo = mother;
    // The opener must set its callback after Show, since both Show and Hide clear it.
    clickEvent = nullptr;
    inputfield->SetText(child->GetNamestr(), false);
    if (!father) {
        FollowSurName(1);
    } else if (!mother) {
        FollowSurName(0);
    } else {
        // A child whose surname differs from the father's starts on the mother's, even if it
        // matches neither.
        FollowSurName(child->SurnameId == father->SurnameId ? 0 : 1);
    }
    fathernode->SetActive(father != nullptr);
    mothernode->SetActive(mother != nullptr);
    Open();
}

void InputNameUI::FollowSurName(int type) {
    PlayBtn();
    const bool father = type == 0;
    settingToggles_ = true;
    followfather->SetIsOn(father, false);
    followmother->SetIsOn(!father, false);
    settingToggles_ = false;
    PeopleInfo* p = father ? fatherinfo : motherinfo;
    surnameText->SetText(p ? PeopleName::GetSurName(p->SurnameId) : "");
}

void InputNameUI::RandomName() {
    PlayBtn();
    if (!childinfo) return;
    curNameId = PeopleName::RandomName(childinfo->Sex);
    inputfield->SetText(PeopleName::GetName(childinfo->Sex, curNameId), false);
}

int InputNameUI::ChosenSurname() const {
    int sur = fatherinfo ? fatherinfo->SurnameId : 0;
    if (!followfather->IsOn() && motherinfo) sur = motherinfo->SurnameId;
    return sur;
}

void InputNameUI::BtnClickEvent(int nType) {
    PlayBtn();
    if (nType == 1) {
        Hide();
        return;
    }
    if (!childinfo) return;
    const std::string typed = inputfield->GetText();
    if (typed.empty()) return;
    const std::string cleaned = GetNewStr(typed);
    // Nothing but control characters: as good as an empty field.
    if (cleaned.empty()) return;
    newnamestr = cleaned;
    // An unchanged full name ends here with 1, before a video is asked for.
    if (ChosenSurname() == childinfo->SurnameId && newnamestr == childinfo->GetNamestr()) {
        FinishEditName(1);
        return;
    }
    PalyAdsInfo req;
    req.asdState = AdsState_loadOk;
    req.isPlayOk = false;
    req.palyAdsCallBack = [this](PalyAdsInfo info) { PlayAds_EditName(info); };
    if (AdsManager::Instance) AdsManager::Instance->PlayAds(req);
}

void InputNameUI::PlayAds_EditName(PalyAdsInfo palyAdsInfo) {
    // The child is tested again because ForgetGame may have cleared it while the video ran.
    if (palyAdsInfo.asdState != AdsState_playOk || !childinfo) return;
    // A drawn id counts only while the text still equals its name. Draw a name and then add a
    // letter, and the text goes into NameStr with NameId left as it was.
    const bool drawn = curNameId >= 0 && newnamestr == PeopleName::GetName(childinfo->Sex, curNameId);
    childinfo->SurnameId = ChosenSurname();
    if (drawn) {
        childinfo->NameStr.clear();
        childinfo->NameId = curNameId;
    } else {
        childinfo->NameStr = newnamestr;
    }
    if (::GameDataManager* d = GameManager::GameDataManager(); d && d->chengjiuM)
        d->chengjiuM->AddCurProcess(ChengJiu_gaiming);
    FinishEditName(0);
}

void InputNameUI::FinishEditName(int type) {
    int keep = 0;
    if (clickEvent) {
        // Called through a copy, because the callback may hide the dialog, and Hide would empty
        // clickEvent while it is still running.
        InputInfoBoxDelegate cb = clickEvent;
        keep = cb(type, "");
    }
    if (keep == 0) Hide();
}

std::string InputNameUI::GetNewStr(const std::string& inputStr) const {
    // Control characters go first, so a word split by one is joined again when the filter sees it.
    // The text A&B reaches the filter as A-B.
    std::string text = DelSpecialStr(DelControlChars(inputStr));
    std::string result;
    if (WordFilter::filter(text, result, 2, false, false, "*")) return result;
    return text;
}

std::string InputNameUI::DelControlChars(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and fall below 0x20, which
        // would strip every non-ASCII letter.
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) continue;
        out += c;
    }
    return out;
}

std::string InputNameUI::DelSpecialStr(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c == '\'' || c == '"' || c == '&' || c == '<' || c == '>') c = '-';
    return out;
}

void InputNameUI::ForgetGame() {
    childinfo = nullptr;
    fatherinfo = nullptr;
    motherinfo = nullptr;
    clickEvent = nullptr;
    if (IsShowIng()) Hide();
}
