#pragma once
// A seeded world lived year by year through heirs, with the player's choices
// scripted: marry a generated partner at 22 when single, try for children
// while married, hand the estate to an heir at death (or start a new life when
// nobody is left). Event boxes are not played: each year's queue is dropped.
#include <set>
#include <string>
#include <vector>

#include "PeopleWorld.h"
#include "engine/Xml.h"
#include "support/PersonInvariants.h"

struct LongRunWorld {
    PeopleWorld w;
    int years = 0;
    int heirs = 0;
    int newLives = 0;
    // persons that left the game; their ids stop resolving after a reload
    std::set<int> leftGame;

    explicit LongRunWorld(int seed) {
        eng::Random::InitState(seed);
        NewLife();
    }

    void NewLife() {
        w.gem->RemoveAllEvent();
        w.fm->DelAllData();
        w.pm->Reset();
        w.gem->IsStopAddEvent = false;
        leftGame.clear();
        w.fm->GenerateFamily(w.gdm->Day - CommonData::RandomBirthday());
        w.fm->YearBeginEvent();
    }

    // Lives from day 1 of a year through day 360 and the year end.
    void LiveYear() {
        for (int i = 0; i < 360; ++i) {
            TimeInfo t = CommonData::GetTimeInfo(w.gdm->Day);
            w.gdm->DailySettlement(t);
            if (t.yearday == 360) w.fm->YearBeginEvent();
            w.gdm->NextDay();
        }
        w.gem->RemoveAllEvent();
        ++years;
        Choose();
    }

    PeopleInfo* PickHeir(PeopleInfo* p) {
        std::vector<CellDataInfo*> list;
        p->GetChildrenList(list, true);
        ChengHuUI::GetSunBeiList(p, list);
        ChengHuUI::GetZhiShengList(p, list);
        for (CellDataInfo* c : list) {
            auto* h = static_cast<PeopleInfo*>(c);
            if (PeopleInfo::IsCanUse(h) && h->IsActive) return h;
        }
        return nullptr;
    }

    void Choose() {
        PeopleInfo* p = w.fm->SelfInfo;
        if (p->IsDead()) {
            PeopleInfo* heir = PickHeir(p);
            if (!heir) {
                ++newLives;
                NewLife();
                return;
            }
            heir->AddMoney(p->Deposit());
            p->SetInitDeposit(0);
            p->JiChengBuDongChan(heir);
            w.gem->IsStopAddEvent = false;
            w.fm->ChangeSelfInfoKey(heir);
            heir->IsFinishLearn = false;
            ++heirs;
            return;
        }
        PeopleInfo* s = p->Spouse();
        // now and then a lover who leaves, an adoption, a divorce and a
        // spouse who walks out, so that persons leave the game
        if (years % 23 == 0 && p->Age() >= 20) {
            PeopleInfo* lover = FamilyManager::GeneralLover(w.gdm->Day, p);
            FamilyManager::FocreFenShou(p, lover);
        }
        if (years % 37 == 0 && p->Age() >= 20) {
            PeopleInfo* kid = w.pm->GeneralPeopleInfo(false);
            kid->Sex = (years / 37) % 2 == 1;
            kid->dateofBirth = w.gdm->Day - 3 * 360;
            kid->DateOfYuJiDead = w.gdm->Day + 60 * 360;
            kid->SetPeoAttr(PeoAttr_jk, 150);
            FamilyManager::Adpot(p, kid);
            kid->IsActive = true;
        }
        if (years % 41 == 0 && PeopleInfo::IsCanUse(s)) {
            FamilyManager::LiHun(p, s);
            s = p->Spouse();
        } else if (years % 53 == 0 && PeopleInfo::IsCanUse(s)) {
            FamilyManager::ForceLiHun(p, s);
            s = p->Spouse();
        }
        if (p->Age() >= 22 && !PeopleInfo::IsCanUse(s)) {
            PeopleInfo* partner = FamilyManager::GeneralLover(w.gdm->Day, p);
            FamilyManager::JieHun(p, partner);
            s = partner;
        }
        if (PeopleInfo::IsCanUse(s) && p->GetChildNum(true) < 4) FamilyManager::Qinmi(p, s, w.gdm->Day, true);
    }

    std::string SaveText() { return w.pm->Save() + "\n" + w.fm->Save(); }

    // Saves, opens what was saved and saves again; returns both texts.
    std::pair<std::string, std::string> SaveOpenSave() {
        w.pm->ForEach([&](PeopleInfo* p) {
            if (!p->IsActive) leftGame.insert(p->PeoPleID);
        });
        std::string a = SaveText();
        eng::XmlDoc doc;
        std::string wrapped = "<tavilo>" + a + "</tavilo>";
        eng::ParseXml(doc, wrapped);
        eng::XmlNode root = doc.child("tavilo");
        w.pm->Open(root.child("peoplemanager"));
        w.fm->Open(root.child("familymanager"));
        return {a, SaveText()};
    }

    int Alive() const {
        int n = 0;
        w.pm->ForEach([&](PeopleInfo* p) { n += p->IsActive && !p->IsDead(); });
        return n;
    }

    // Empty when every invariant holds; otherwise the first broken one.
    std::string CheckInvariants() {
        return testsupport::CheckPersonInvariants(*w.pm, *w.fm, [&](int id) { return leftGame.count(id) > 0; });
    }
};
