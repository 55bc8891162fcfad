/*
 * Lets the player divide the deposit by percentages among an heir, the spouse and the other
 * children, then carries the division out. Show(info) gathers the people, the sliders change the
 * shares through SliderClick, and UpdateInfo redraws the rows and the summary. Confirming leads
 * through an ad to HandleFenGeEvent, which may cost money and reputation if someone feels cheated,
 * and then to JichengMoney, which pays out and starts the rebirth. The three shares must never add
 * up to more than 100, which SliderClick sees to.
 */
#include "people/YiChanConfigUI.h"

#include <algorithm>

#include "ads/AdsManager.h"
#include "core/CommonData.h"
#include "core/GameContext.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "core/MusicManager.h"
#include "core/RecordManager.h"
#include "core/ScreenInterfaces.h"
#include "core/ScreenRegistry.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Node.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "people/FamilyManager.h"
#include "people/ChengHuUI.h"
#include "people/GuanXIUI.h"
#include "people/JiChengSelPeoUI.h"
#include "people/PeopleInfo.h"
#include "ui/PopBoxUI.h"

namespace {
// Null while there is no game data or no family; the callers test for it.
PeopleInfo* Self() {
    auto* gdm = GameManager::GameDataManager();
    return gdm && gdm->FamilyM() ? gdm->FamilyM()->SelfInfo : nullptr;
}
}  // namespace

YiChanConfigUI::YiChanConfigUI(eng::Node* root) : ScreenBase(root, "yichan") {
    static const char* const rows[3] = {"rows/targetNode", "rows/spouceNode", "rows/otherchildNode"};
    for (int i = 0; i < 3; ++i) {
        const std::string path = rows[i];
        rowNode[i] = Part(path);
        rowNameText[i] = Part<eng::Text>(path + "/name");
        rowSlider[i] = Part<eng::Slider>(path + "/Slider");
        rowNumText[i] = Part<eng::Text>(path + "/Slider/num");
        rowSlider[i]->onValueChanged = [this, i](float) { SliderClick(i); };
    }
    chenghuNode = Part<eng::Text>("chenghutext");
    jichengdesNode = Part<eng::Text>("summary/jichengdestext");
    OnClick("surebtn", [this] { SureClick(); });
    OnClick("cancelbtn", [this] { CancelClick(); });
}

// Rounds down just as the plain formula would: 12345 at 33 percent is 123 * 33 + 45 * 33 / 100 =
// 4059 + 14 = 4073.
int64_t YiChanConfigUI::ShareOf(int64_t m, int share) {
    // m * share / 100 without the product: the savings may run to 10^17 and more
    return (m / 100) * share + (m % 100) * share / 100;
}

ScreenBase* YiChanConfigUI::StaminaBar() {
    return GameManager::Instance ? GameManager::Instance->GetScreen<ScreenBase>(ScreenId_FlyUI) : nullptr;
}

void YiChanConfigUI::Show() {
    Open();
    UpdateInfo(true);
    ScreenBase* bar = StaminaBar();
    // Read before the bar is hidden on the next line; CancelClick relies on it to bring back only
    // a bar that was showing.
    barWasShown_ = bar && bar->IsShowIng();
    ShowFlyBar(false);
}

void YiChanConfigUI::BackClick() { CancelClick(); }

void YiChanConfigUI::Show(PeopleInfo* info) {
    targetpeo = info;
    // The people must be gathered before Show() runs at the end, since UpdateInfo counts them to
    // set the opening shares.
    spoucepeo = nullptr;
    otherchildlist.clear();
    if (PeopleInfo* self = Self()) {
        PeopleInfo* sp = self->Spouse();
        if (PeopleInfo::IsCanUse(sp)) spoucepeo = sp;
        std::vector<CellDataInfo*> children;
        self->GetChildrenList(children, true);
        for (CellDataInfo* c : children) {
            auto* child = static_cast<PeopleInfo*>(c);
            // The heir is left out by id, or they would be paid a second time from the children's
            // share.
            if (!info || child->PeoPleID != info->PeoPleID) otherchildlist.push_back(child);
        }
    }
    Show();
}

void YiChanConfigUI::UpdateInfo(bool isinit) {
    PeopleInfo* self = Self();
    int64_t m = self ? self->Deposit() : 0;
    int n = 1 + (spoucepeo ? 1 : 0) + static_cast<int>(otherchildlist.size());
    if (isinit) {
        for (auto& r : jichengrate) r.SetValue(0);
        // With a spouse and two other children n is 4, so the heir and spouse get 25 each and the
        // children 50 together. With one other child s is 33 and the children's row takes 34, the
        // rounding remainder included.
        int s = static_cast<int>(100.0f / static_cast<float>(n));
        jichengrate[0].SetValue(s);
        if (spoucepeo) jichengrate[1].SetValue(s);
        if (!otherchildlist.empty()) jichengrate[2].SetValue(100 - Share(0) - Share(1));
    }
    const std::string rate = LgManager::GetLgById(242);
    rowText[0] = eng::Format("{0}：{1} \n{2}", LgManager::GetLgById(241), targetpeo ? targetpeo->GetName() : "", rate);
    rowText[1] = spoucepeo ? eng::Format("{0}：{1} \n{2}",
                                         ChengHuUI::GetChengHu(self && self->Sex ? type_z : type_q, false, false),
                                         spoucepeo->GetName(), rate)
                           : std::string();
    rowText[2] = otherchildlist.empty()
                     ? std::string()
                     : eng::Format("{0}：{1} \n{2}", LgManager::GetLgById(243),
                                   eng::Format(LgManager::GetLgById(247), otherchildlist.size()), rate);
    // An empty text marks a row with nobody in it, and UpdateCell hides that row.
    for (int i = 0; i < 3; ++i) UpdateCell(i, rowText[i], Share(i), ShareOf(m, Share(i)));
    // The percentage given to nobody; it can rise above 0 once a slider is lowered.
    int rest = 100 - Share(0) - Share(1) - Share(2);
    jichengdestext = eng::Format("{0}\n{1}\n{2}", eng::Format(LgManager::GetLgById(244), CommonData::MoneySplit(m)),
                                 eng::Format(LgManager::GetLgById(245), rest), LgManager::GetLgById(246));
    chenghutext = GuanXIUI::GetPeoChengHustr(targetpeo);
    chenghuNode->SetText(chenghutext);
    jichengdesNode->SetText(jichengdestext);
}

void YiChanConfigUI::UpdateCell(int row, const std::string& text, int share, int64_t amount) {
    rowShown[row] = !text.empty();
    rowNum[row] = rowShown[row] ? eng::Format("{0}% ({1})", share, CommonData::MoneySplit(amount)) : std::string();
    rowNode[row]->SetActive(rowShown[row]);
    if (!rowShown[row]) return;
    rowNameText[row]->SetText(text);
    // Setting the slider here must not fire onValueChanged, since that handler leads back through
    // SliderClick into UpdateInfo.
    rowSlider[row]->SetValue(static_cast<float>(share), false);
    rowNumText[row]->SetText(rowNum[row]);
}

void YiChanConfigUI::SliderClick(int type) {
    if (type < 0 || type > 2) return;
    SliderClick(type, static_cast<int>(rowSlider[type]->Value()));
}

void YiChanConfigUI::SliderClick(int type, int value) {
    if (type < 0 || type > 2) return;
    int others = 0;
    for (int i = 0; i < 3; ++i)
        if (i != type) others += Share(i);
    int v = std::clamp(value, 0, 100);
    // A share can grow only into what the others leave. With 50, 30 and 20, dragging the first to
    // 70 keeps it at 50, and the refresh below moves the slider back.
    jichengrate[type].SetValue(std::min(100 - others, v));
    UpdateInfo(false);
}

void YiChanConfigUI::CancelClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_btn);
    Hide();
    // Back to the heir picker: the stamina bar this screen hid stands again
    // where it stood, under the picker and the rebirth box, so the main screen
    // has it once those are left.
    if (ScreenBase* bar = barWasShown_ ? StaminaBar() : nullptr) bar->Reveal();
}

void YiChanConfigUI::SureClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_btn);
    PalyAdsInfo info;
    info.asdState = AdsState_loadOk;
    // Nothing is divided yet: the money moves only once the ad reports AdsState_playOk to this
    // callback.
    info.palyAdsCallBack = [this](PalyAdsInfo result) { PlayAds_JiCheng(result); };
    if (AdsManager::Instance) AdsManager::Instance->PlayAds(info);
}

void YiChanConfigUI::PlayAds_JiCheng(PalyAdsInfo info) {
    if (info.asdState == AdsState_playOk) HandleFenGeEvent();
}

void YiChanConfigUI::HandleFenGeEvent() {
    PeopleInfo* self = Self();
    if (!self) return;
    int64_t m = self->Deposit();
    int r0 = Share(0), r1 = Share(1), r2 = Share(2);
    int k = static_cast<int>(otherchildlist.size());
    // A deposit of 10,000,000 or less is divided without any quarrel, however uneven the shares.
    if (m <= 10000000) {
        JichengMoney();
        return;
    }
    int n = 1 + (spoucepeo ? 1 : 0) + k;
    float avg = static_cast<float>(r0 + r1 + r2) / static_cast<float>(n);
    // The spouse is angry below a fifth of the average share. Shares of 56, 4 and 40 among four
    // people average 25, so the limit is 5 and a spouse with 4 is angry.
    bool spouseAngry = spoucepeo && avg / 5.0f > static_cast<float>(r1);
    eng::Log::Info(eng::Format("配偶： 平均:{0} 最低忍耐:{1} 实际获得:{2} 「nao={3}」", avg, avg / 5.0f, r1,
                               spouseAngry ? 1 : 0));
    bool childrenAngry = false;
    // with no other child there is no share per child: the line says 0
    int per = k > 0 ? r2 / k : 0;
    // The children are asked only when the spouse is content, so at most one side quarrels. Shares
    // of 60, 33 and 7 with two other children give 3 apiece, under the limit of 25 / 6, about
    // 4.17.
    if (!spouseAngry && k > 0) childrenAngry = static_cast<float>(per) < avg / 6.0f;
    eng::Log::Info(eng::Format("孩子： 平均:{0} 最低忍耐:{1} 实际获得:{2} 「nao={3}」", avg, avg / 6.0f, per,
                               childrenAngry ? 2 : (spouseAngry ? 1 : 0)));
    if (!spouseAngry && !childrenAngry) {
        JichengMoney();
        return;
    }
    int c = spouseAngry ? 1 : k;
    // A larger c lowers the top divisor and so tends to raise the loss. An angry spouse gives d in
    // 10..37, three children 10..33; the min keeps the upper bound at 15 or more.
    int d = eng::Random::Range(10, 40 - std::min(2 * c, 25));
    int64_t loss = m / d;
    // Taken off before JichengMoney reads the deposit again, so the shares are worked out on what
    // is left.
    self->AddMoney(-loss);
    if (spouseAngry) {
        // the spouse's title comes from its kinship stamp: stamp it afresh
        std::vector<CellDataInfo*> home;
        GuanXIUI::GetPeoList(FunGuanXI_home, home);
    }
    std::string msg = spouseAngry ? eng::Format(LgManager::GetLgById(345), spoucepeo->GetName(),
                                                GuanXIUI::GetPeoChengHustr(spoucepeo), CommonData::MoneySplit(loss))
                                  : eng::Format(LgManager::GetLgById(346), CommonData::MoneySplit(loss));
    // Neither this nor FamilyM() can be null here, as Self() has just reached a person through
    // both.
    auto* gdm = GameManager::GameDataManager();
    int64_t r = gdm->FamilyM()->GetShengWang();
    int f = eng::Random::Range(20, 40);
    // The part that depends on reputation lies within 0..1000: 30000 with f = 30 gives 1000, and a
    // negative reputation gives 0. On top come 100..199 and 10 for each angry party.
    int64_t g = std::min<int64_t>(1000, std::max<int64_t>(0, r / f)) + eng::Random::Range(100, 200) + 10 * c;
    gdm->FamilyM()->SetShengwang(r - g);
    std::string text = msg + eng::Format("\n( {0} )", LgManager::GetNumChangeStr(LgManager::GetLgById(327), -g));
    if (GameManager::Instance && GameManager::Instance->PopBoxUI()) {
        PopBoxInfo info;
        info.des = text;
        info.btnTitle[0] = LgManager::GetLgById(27);
        // The payout waits for the click on this box; the last line of the method pays at once
        // when there is no box, so one of the two paths runs.
        info.onClickEvent = [this](int t) { return FenGeBoxCLick(t); };
        GameManager::Instance->PopBoxUI()->Show(info);
    }
    if (gdm->RecordM()) gdm->RecordM()->AddRecord(text, 0);
    if (!GameManager::Instance || !GameManager::Instance->PopBoxUI()) JichengMoney();
}

int YiChanConfigUI::FenGeBoxCLick(int) {
    JichengMoney();
    return 0;
}

void YiChanConfigUI::JichengMoney() {
    PeopleInfo* self = Self();
    if (!self) return;
    // Read once, so the shares come from the same sum whatever the payments below do.
    int64_t m = self->Deposit();
    if (targetpeo) {
        int64_t a = ShareOf(m, Share(0));
        targetpeo->AddMoney(a);
        eng::Log::Info("继承人获得:" + std::to_string(a));
    }
    if (spoucepeo) {
        int64_t a = ShareOf(m, Share(1));
        spoucepeo->AddMoney(a);
        eng::Log::Info("配偶获得:" + std::to_string(a));
    }
    if (!otherchildlist.empty()) {
        // Whole division: 100 among three children gives 33 each, and the odd 1 is paid to nobody.
        int64_t part = ShareOf(m, Share(2)) / static_cast<int64_t>(otherchildlist.size());
        for (PeopleInfo* c : otherchildlist) {
            c->AddMoney(part);
            eng::Log::Info("其他孩子获得:" + std::to_string(part));
        }
    }
    // Empties the deposit completely, so the unassigned percentage and the rounding remainders are
    // gone as well.
    self->AddMoney(-self->Deposit());
    if (targetpeo) self->JiChengBuDongChan(targetpeo);
    GameManager* gm = GameManager::Instance;
    if (gm && gm->PopBoxUI()) gm->PopBoxUI()->Hide();
    if (gm) {
        // The money has been moved and the picker is closed before RebornEvent hands the game over
        // to the heir.
        if (auto* picker = gm->GetScreen<JiChengSelPeoUI>(ScreenId_JiChengSelPeoUI)) picker->CLoseEvent();
        if (IMainScreen* main = GameContext::MainScreen()) main->RebornEvent(RebornType_jicheng);
    }
    Hide();
    // This screen hid the stamina bar; the heir's main screen shows it again.
    ShowFlyBar(true);
}

void YiChanConfigUI::ForgetGame() {
    // The pointers are dropped with the game they belong to. The shares may stay, since the next
    // Show() sets them afresh.
    targetpeo = nullptr;
    spoucepeo = nullptr;
    otherchildlist.clear();
    if (IsShowIng()) Hide();
}
