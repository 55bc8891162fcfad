#include "people/GuanXIUI.h"

#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "economy/WorkInfo.h"
#include "engine/Format.h"
#include "engine/ui/Node.h"
#include "engine/ui/Widgets.h"
#include "people/ChengHuUI.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "school/SchoolInfo.h"
#include "ui/PeoAttrNode.h"
#include "ui/ScroViewCell.h"

void GuanXIUI::Init() {
    // The screen is not hidden here; its owner decides when it shows.
}

void GuanXIUI::Show() {
    Open();
    ShowFlyBar(true);
}

bool GuanXIUI::IsHideEditName = false;

std::string GuanXIUI::GetPeoChengHustr(PeopleInfo* info) {
    if (!info) return "";
    std::string t = ChengHuUI::GetChengHu(info->TempChengHu, info->TempSex, info->TempIsBig);
    if (t.empty()) return "";
    return "(" + t + ")";
}

namespace {
void SetOn(eng::Node* n, bool on) {
    if (n) n->SetActive(on);
}
void SetText(eng::Node* n, const std::string& text) {
    if (!n) return;
    if (auto* t = n->Get<eng::Text>()) t->SetText(text);
}
}  // namespace

void GuanXIUI::OnPeopleUpdateCell(ScroViewCell* cell, CellDataInfo* dataInfo, int type, int extdata) {
    auto* p = dynamic_cast<PeopleInfo*>(dataInfo);
    if (!cell || !p) return;
    auto* gdm = GameManager::GameDataManager();
    PeopleInfo* self = gdm && gdm->FamilyM() ? gdm->FamilyM()->SelfInfo : nullptr;

    eng::Node* jiehun = cell->Part("jiehun");
    eng::Node* lianai = cell->Part("lianai");
    SetOn(jiehun, false);
    SetOn(lianai, false);
    if (p->Spouse()) {
        SetOn(jiehun, true);
    } else {
        std::vector<CellDataInfo*> lovers;
        if (p->GetLoversList(lovers) > 0) SetOn(lianai, true);
    }
    SetText(cell->Part("baomu"),
            p->BaoMuType != BaoMuType_null ? DataEnum::GetBaoMuTempInfo(p->BaoMuType).name : std::string());
    SetOn(cell->Part("xiaoheiwu"), p->IsEnterXiaoHeiWu());
    SetText(cell->Part("text1"), p->GetName());
    SetText(cell->Part("text1/chenghu"), GetPeoChengHustr(p));
    SetOn(cell->Part("boy"), !p->Sex);
    SetOn(cell->Part("gril"), p->Sex);

    std::string school;
    SchoolInfo* si = p->GetSchoolInfo();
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
    std::string job = w && w->WorkId != 0 ? w->GetName() : std::string("---");
    std::string text2 = eng::Format(
        "{0}\n{1}\n{2}\n{3}\n{4}\n{5}", LgManager::GetKeyValue(19, LgManager::GetAge(p->dateofBirth, p->Age())), school,
        LgManager::GetKeyValue(21, job), LgManager::GetKeyValue(22, CommonData::MoneySplit(p->GetWages())),
        LgManager::GetKeyValue(23, std::to_string(p->GetLearnLevel())),
        LgManager::GetKeyValue(24, std::to_string(self ? p->GetCofById(self->PeoPleID) : 0)));
    SetText(cell->Part("text2"), text2);

    SetOn(cell->Part("text1/chenghu/editname"),
          !IsHideEditName && (p->TempChengHu == type_self || p->TempChengHu == type_c));
    if (eng::Node* show = cell->Part("show")) {
        if (auto* img = show->Get<eng::Image>()) {
            bool lover = p->TempChengHu == type_bf || p->TempChengHu == type_gf;
            img->SetColor(lover ? eng::Color{243, 231, 254, 255} : eng::Color{239, 247, 248, 255});
        }
    }
    SetOn(cell->Part("dead"), p->IsDead());
    SetOn(cell->Part("huaiyun"), p->IsHuaiYun());
    if (eng::Node* n = cell->Part("peoattrnode")) {
        if (auto* attr = n->Get<PeoAttrNode>()) {
            attr->Init();
            attr->UpdatePeoAttr(p);
        }
    }
    std::vector<GeneInfo*> genes;
    p->GetGeneList(genes);
    for (size_t i = 0; i < 5; ++i) {
        eng::Node* slot = cell->Part("jiyin/Panel/Image_" + std::to_string(i));
        SetOn(slot, i < genes.size());
        if (slot && i < genes.size()) SetText(slot->TryFind("text"), genes[i]->GetName());
    }
    std::vector<TianFuInfo*> talents;
    p->GetTianFuList(talents);
    SetOn(cell->Part("tianfu/nodata"), talents.empty());
    for (size_t i = 0; i < 5; ++i) {
        eng::Node* slot = cell->Part("tianfu/Panel/Image_" + std::to_string(i));
        SetOn(slot, i < talents.size());
        if (slot && i < talents.size()) SetText(slot->TryFind("text"), talents[i]->GetName());
    }
}
