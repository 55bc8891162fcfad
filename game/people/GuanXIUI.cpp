/*
 * Shows the player's relatives one tab at a time and leads a click on a row to the right box or
 * screen. UpdateInfo is the hub: it collects the people of curguanxifun, drops the dead while the
 * switch is on and hands the rest to the list, which calls back to draw rows and to report clicks.
 * Collecting also stamps people with their kinship to the player (TempChengHu), and the row and
 * the home menu read that stamp, so collect before drawing. A click stores the person in
 * selDateInfo, on which the later box answers work. ForgetGame drops these pointers, which the
 * screen does not own.
 */
#include "people/GuanXIUI.h"

#include "people/InputNameUI.h"

#include "core/CommonData.h"
#include "core/GameContext.h"
#include "core/DataEnum.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "core/ScreenRegistry.h"
#include "economy/WorkInfo.h"
#include "engine/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "people/ChengHuUI.h"
#include "people/FamilyManager.h"
#include "people/GeneInfo.h"
#include "people/PeopleInfo.h"
#include "people/PeopleScreenKit.h"
#include "people/TianFuInfo.h"
#include "school/SchoolInfo.h"
#include "ui/PeoAttrNode.h"
#include "ui/PopBoxUI.h"
#include "ui/ScroViewCell.h"
#include "ui/ScroViewList.h"

namespace kit = PeopleScreenKit;

GuanXIUI::GuanXIUI(eng::Node* root) : ScreenBase(root, "guanxi") {
    for (int i = 0; i < FunGuanXI_count; ++i) {
        functogarr[i] = Part<eng::Toggle>("funcnode/Panel_" + std::to_string(i) + "/Toggle");
        functogarr[i]->onValueChanged = [this, i](bool on) {
            // A toggle being switched off must not count as a click, nor the current tab's toggle
            // switched on. SetGuanXiFun stores the new tab before it touches the toggles, so a
            // callback coming from there finds i equal to curguanxifun and stops here.
            if (on && i != curguanxifun) FuncNodeClick(i);
        };
    }
    deathtog = Part<eng::Toggle>("deathtog");
    deathtog->onValueChanged = [this](bool) { SelDeathState(); };
    dateScroList = Part<ScroViewList>("list");
    OnClick("chenghubtn", [this] { ChengHuClick(); });
    OnClick("backbtn", [this] { BackClick(); });
}

void GuanXIUI::UsePersonRow(ScroViewList* list) {
    // A list that already has a template is left alone, so a second call does not load another
    // row. The loaded row is switched off because it is just the pattern, not a person to show.
    if (!list || list->cellTemplate || !list->node()) return;
    eng::Node* row = eng::LoadLayout("personrow", list->node());
    row->SetActive(false);
    list->cellTemplate = row->Get<ScroViewCell>();
}

void GuanXIUI::Init() {
    for (eng::Toggle* t : functogarr) t->SetIsOn(false, false);
    UsePersonRow(dateScroList);
    dateScroList->InitInfo();
    dateScroList->onUpdateDelegate = [this](ScroViewCell* c, CellDataInfo* d) { OnUpdateCellInfo(c, d); };
    dateScroList->onClickDelegate = [this](CellDataInfo* d, int t) { DateCellClick(d, t); };
    deathtog->SetIsOn(false, false);
    // The screen is not hidden here; its owner decides when it shows.
}

void GuanXIUI::Show() {
    Open();
    // Uses SetGuanXiFun and not FuncNodeClick, so opening makes no button sound. The tab has to be
    // set before UpdateInfo, which reads curguanxifun.
    SetGuanXiFun(FunGuanXI_home);
    UpdateInfo();
    ShowFlyBar(true);
}

void GuanXIUI::BackClick() {
    PlayBackSound();
    RedrawMain();
    Hide();
}

void GuanXIUI::FuncNodeClick(int index) {
    if (index < 0 || index >= FunGuanXI_count) return;
    kit::Sound(SoundType_btn);
    SetGuanXiFun(static_cast<FunGuanXI>(index));
    UpdateInfo();
}

void GuanXIUI::SetGuanXiFun(FunGuanXI guanxi) {
    // Stored first, because the toggle callbacks compare their index with this field.
    curguanxifun = guanxi;
    kit::SelectTab(functogarr, FunGuanXI_count, curguanxifun);
}

void GuanXIUI::SelDeathState() {
    kit::Sound(SoundType_btn);
    UpdateInfo();
}

bool GuanXIUI::IsDeathHidden() const { return deathtog->IsOn(); }

void GuanXIUI::UpdateInfo() {
    std::vector<CellDataInfo*> list;
    // Stamps are written here even for people the filter below removes. Without a player the list
    // stays empty and the screen shows no rows.
    GetPeoList(curguanxifun, list);
    shownList_.clear();
    PeopleInfo* self = GameContext::Player();
    for (CellDataInfo* c : list) {
        // The cast is unchecked: whatever GetPeoList appends must be a PeopleInfo.
        auto* p = static_cast<PeopleInfo*>(c);
        // the player's own row stays, even after death
        if (IsDeathHidden() && p->IsDead() && !(self && p->PeoPleID == self->PeoPleID)) continue;
        shownList_.push_back(c);
    }
    dateScroList->UpdateShow(shownList_, false);
}

void GuanXIUI::ChengHuClick() {
    if (GameManager::Instance)
        if (auto* s = GameManager::Instance->GetScreen(ScreenId_ChengHuUI)) s->Show();
}

void GuanXIUI::GetPeoList(FunGuanXI funguanxi, std::vector<CellDataInfo*>& dateInfoList) {
    PeopleInfo* p = GameContext::Player();
    if (!p) return;
    switch (funguanxi) {
        case FunGuanXI_home: {
            // The order of the calls is the order of the rows: parents, spouse, the player, then
            // the children and their spouses. The stamp sits on the person and not in the list, so
            // the last list collected decides the title.
            p->GetParentList(dateInfoList, false);
            if (PeopleInfo* s = p->Spouse()) {
                // Sex is true for a female person (the row then shows "gril"), so a wife is
                // stamped type_q and a husband type_z.
                s->TempChengHu = s->Sex ? type_q : type_z;
                dateInfoList.push_back(s);
            }
            p->TempChengHu = type_self;
            dateInfoList.push_back(p);
            p->GetChildrenAndSpouceList(dateInfoList);
            break;
        }
        case FunGuanXI_zubei: ChengHuUI::GetZuBeiList(p, dateInfoList); break;
        case FunGuanXI_fubei: ChengHuUI::GetFuBeiList(p, dateInfoList); break;
        case FunGuanXI_tongbei: ChengHuUI::GetTongBeiList(p, dateInfoList); break;
        case FunGuanXI_sunbei: ChengHuUI::GetSunBeiList(p, dateInfoList); break;
        case FunGuanXI_zhishengbei: ChengHuUI::GetZhiShengList(p, dateInfoList); break;
        default: break;
    }
}

void GuanXIUI::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo) {
    OnPeopleUpdateCell(cell, dataInfo, 0, 0);
}

void GuanXIUI::DateCellClick(CellDataInfo* dateInfo, int type) {
    // Stored before the checks below, since every box and screen opened from here answers later
    // and finds its person through this field.
    selDateInfo = dynamic_cast<PeopleInfo*>(dateInfo);
    if (!selDateInfo) return;
    if (!GameManager::Instance || !GameManager::Instance->IsCanClick(true)) return;
    PeopleInfo* peo = selDateInfo;
    // Checked before the rename and talent codes, so any click on a dead person, badge or pencil
    // included, gives just this notice.
    if (peo->IsDead()) {
        PopBoxInfo info;
        info.des = eng::Format(LgManager::GetLgById(298), "", peo->GetName());
        info.btnTitle[0] = LgManager::GetLgById(27);
        info.onClickEvent = [this](int t) { return DeadBoxClick(t); };
        kit::ShowBox(info);
        return;
    }
    if (type == -1) {
        PeopleInfo* father = peo->Father();
        PeopleInfo* mother = peo->Mother();
        // A person with neither parent known cannot be renamed, as the input screen works with the
        // parents; one of them is enough.
        if (!father && !mother) return;
        // Kept now because the person carries the new name by the time EidtCallBack writes the
        // record.
        oldName = peo->GetName();
        if (auto* s = GameManager::Instance->GetScreen<InputNameUI>(ScreenId_InputNameUI)) {
            s->Show(peo, father, mother);
            s->clickEvent = [this](int t, const std::string& str) { return EidtCallBack(t, str); };
        }
        return;
    }
    if (type <= -10) {
        // Undoes the badge code: type -12 gives 12 - 10 = 2, the third talent.
        OpenTalentBox(peo, -type - 10);
        return;
    }
    PeopleInfo* self = GameContext::Player();
    // Comes after the rename and talent branches, so the player can still use both on their own
    // row; a plain click on it gets a one-button box instead of the menu.
    if (self && peo->PeoPleID == self->PeoPleID) {
        PopBoxInfo info;
        info.des = LgManager::GetLgById(67);
        info.btnTitle[0] = LgManager::GetLgById(27);
        info.onClickEvent = [this](int t) { return CellBoxClick_Self(t); };
        kit::ShowBox(info);
        return;
    }
    OpenMenu(peo);
}

int GuanXIUI::EidtCallBack(int type, const std::string&) {
    // Only answer 0 counts as a rename. The string passed in is ignored and the new name is read
    // from the person, so it must be set there before this runs.
    if (type != 0 || !selDateInfo) return 0;
    kit::Record(eng::Format(LgManager::GetLgById(137), oldName, selDateInfo->GetName()));
    GameContext::Toast(LgManager::GetLgById(138), false);
    UpdateInfo();
    return 0;
}

int GuanXIUI::DeadBoxClick(int) { return 0; }

int GuanXIUI::CellBoxClick_Self(int) { return 0; }

bool GuanXIUI::IsHideEditName = false;

std::string GuanXIUI::GetPeoChengHustr(PeopleInfo* info) {
    if (!info) return "";
    // Depends on the stamps left by the last list this person was collected for, not on a fresh
    // look at the family.
    std::string t = ChengHuUI::GetChengHu(info->TempChengHu, info->TempSex, info->TempIsBig);
    if (t.empty()) return "";
    return "(" + t + ")";
}

namespace {
// The person row is filled part by part: a row made for a smaller list may
// leave parts out.
void SetOn(eng::Node* n, bool on) {
    if (n) n->SetActive(on);
}
void SetText(eng::Node* n, const std::string& text) {
    if (!n) return;
    if (auto* t = n->Get<eng::Text>()) t->SetText(text);
}
}  // namespace

// Static, so other person lists can draw with it. Parts are set for both outcomes, on and off or
// text and empty text, because the cell may have shown another person before.
void GuanXIUI::OnPeopleUpdateCell(ScroViewCell* cell, CellDataInfo* dataInfo, int type, int extdata) {
    auto* p = dynamic_cast<PeopleInfo*>(dataInfo);
    if (!cell || !p) return;
    auto* gdm = GameManager::GameDataManager();
    PeopleInfo* self = gdm && gdm->FamilyM() ? gdm->FamilyM()->SelfInfo : nullptr;

    eng::Node* jiehun = cell->TryPart("jiehun");
    eng::Node* lianai = cell->TryPart("lianai");
    SetOn(jiehun, false);
    SetOn(lianai, false);
    // A spouse takes precedence: lovers are looked up only for someone without one, so the two
    // marks never show together.
    if (p->Spouse()) {
        SetOn(jiehun, true);
    } else {
        std::vector<CellDataInfo*> lovers;
        if (p->GetLoversList(lovers) > 0) SetOn(lianai, true);
    }
    SetText(cell->TryPart("baomu"),
            p->BaoMuType != BaoMuType_null ? DataEnum::GetBaoMuTempInfo(p->BaoMuType).name : std::string());
    SetOn(cell->TryPart("xiaoheiwu"), p->IsEnterXiaoHeiWu());
    SetText(cell->TryPart("text1"), p->GetName());
    SetText(cell->TryPart("text1/chenghu"), GetPeoChengHustr(p));
    SetOn(cell->TryPart("boy"), !p->Sex);
    SetOn(cell->TryPart("gril"), p->Sex);

    std::string school;
    SchoolInfo* si = p->GetSchoolInfo();
    // A student's line names the school; anyone else's gives the education level reached. At
    // school level 4 a second line names the subject branch unless it is KeMuType_all, and above 4
    // it names the major once there is one.
    if (si && p->IsStudent()) {
        school = LgManager::GetKeyValue(66, si->GetName2());
        if (si->GetSchLvl() == 4 && si->KeMuType != KeMuType_all)
            school += "\n" + LgManager::GetKeyValue(262, LgManager::GetWenLiKeStr(static_cast<KeMuType>(si->KeMuType)));
        else if (si->GetSchLvl() > 4 && !si->GetZhuanYeStr().empty())
            school += "\n" + LgManager::GetKeyValue(263, si->GetZhuanYeStr());
    } else {
        school = LgManager::GetKeyValue(20, DataEnum::GetXueLiType(p->XueLi));
    }
    WorkInfo* w = p->GetWorkInfo();
    // WorkId 0 means no job, just like a missing record; MenuFor uses the same test.
    std::string job = w && w->WorkId != 0 ? w->GetName() : std::string("---");
    // The lines are age, school or education, job, wages, learning level and affection for the
    // player. The last reads 0 when there is no player.
    std::string text2 = eng::Format(
        "{0}\n{1}\n{2}\n{3}\n{4}\n{5}", LgManager::GetKeyValue(19, LgManager::GetAge(p->dateofBirth, p->Age())), school,
        LgManager::GetKeyValue(21, job), LgManager::GetKeyValue(22, CommonData::MoneySplit(p->GetWages())),
        LgManager::GetKeyValue(23, std::to_string(p->GetLearnLevel())),
        LgManager::GetKeyValue(24, std::to_string(self ? p->GetCofById(self->PeoPleID) : 0)));
    SetText(cell->TryPart("text2"), text2);

    // The pencil is offered for the player and for people stamped type_c, and IsHideEditName
    // overrides both.
    SetOn(cell->TryPart("text1/chenghu/editname"),
          !IsHideEditName && (p->TempChengHu == type_self || p->TempChengHu == type_c));
    if (eng::Node* show = cell->TryPart("show")) {
        if (auto* img = show->Get<eng::Image>()) {
            // The family tabs' own spouse stamps are type_q and type_z; these two stamps mark a
            // lover and give the row a tint of its own.
            bool lover = p->TempChengHu == type_bf || p->TempChengHu == type_gf;
            img->SetColor(lover ? eng::Color{243, 231, 254, 255} : eng::Color{239, 247, 248, 255});
        }
    }
    SetOn(cell->TryPart("dead"), p->IsDead());
    SetOn(cell->TryPart("huaiyun"), p->IsHuaiYun());
    if (eng::Node* n = cell->TryPart("peoattrnode")) {
        if (auto* attr = n->Get<PeoAttrNode>()) {
            attr->Init();
            attr->UpdatePeoAttr(p);
        }
    }
    std::vector<GeneInfo*> genes;
    p->GetGeneList(genes);
    // The row has five gene slots: with two genes, slots 0 and 1 show and 2 to 4 are hidden; a
    // sixth gene would not be drawn. The talents below work the same way.
    for (size_t i = 0; i < 5; ++i) {
        eng::Node* slot = cell->TryPart("jiyin/Panel/Image_" + std::to_string(i));
        SetOn(slot, i < genes.size());
        if (slot && i < genes.size()) SetText(slot->TryFind("text"), genes[i]->GetName());
    }
    std::vector<TianFuInfo*> talents;
    p->GetTianFuList(talents);
    SetOn(cell->TryPart("tianfu/nodata"), talents.empty());
    // The slot number is the badge index that a click sends back as -(10 + i), so the order must
    // match the one in OpenTalentBox.
    for (size_t i = 0; i < 5; ++i) {
        eng::Node* slot = cell->TryPart("tianfu/Panel/Image_" + std::to_string(i));
        SetOn(slot, i < talents.size());
        if (slot && i < talents.size()) SetText(slot->TryFind("text"), talents[i]->GetName());
    }
}

void GuanXIUI::ForgetGame() {
    // These pointers lead into the game being dropped. Box and ad answers may still arrive
    // afterwards; their handlers test for null and then do nothing.
    selDateInfo = nullptr;
    curtianfuinfo = nullptr;
    shownList_.clear();
    ForgetRows(dateScroList);
    if (IsShowIng()) Hide();
}
