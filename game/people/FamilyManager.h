#pragma once
// The player's family: who the player is, the family-tree root, stamina and
// reputation (the <familymanager> section), plus the shared operations that
// generate a family, join and part persons, and compute birth odds and
// wedding costs.
#include <cstdint>
#include <string>
#include <vector>

#include "core/IDataManager.h"
#include "core/TempData.h"

class JiaZuCellInfo;
class PeopleInfo;

class FamilyManager : public IDataManager {
public:
    FamilyManager();

    int rootinfoKey = 0;
    int selfinfoKey = 0;
    PeopleInfo* SelfInfo = nullptr;
    PeopleInfo* fatherInfo = nullptr;
    PeopleInfo* motherInfo = nullptr;
    TempData tili{true};
    TempData shengwang{true};
    int TiliCount = 0;
    // The reach of fame in a game file, either way.
    static constexpr int64_t MaxShengWang = 1000000000000000;
    int totalnum = 1500;

    // ---- section ----
    void Init() override {}
    std::string FileKey() const override { return "familymanager"; }
    std::string Save() override;
    // Throws SaveFormatError on a missing or bad number or an unknown player id.
    void Open(const eng::XmlNode& dateElm) override;

    // ---- the player ----
    // Makes the person the player; a previous player goes back to the family line.
    void ChangeSelfInfoKey(PeopleInfo* newselfInfo);
    void DelAllData();
    PeopleInfo* GetTempRootPeo() const { return fatherInfo; }
    bool SelfDespotIsEnough(int64_t m, bool isTips) const;

    // ---- stamina and reputation ----
    void YearBeginEvent();
    int GetTili() const;
    static int GetTiLiMax() { return 300; }
    void SetTiLi(int v);
    void AddTiLi(int v);
    void LimitTiLi();
    int64_t GetShengWang() const;
    void SetShengwang(int64_t v);
    void AddShengWang(int v);

    // ---- new family ----
    // Re-seeds the global generator from the clock, then GenerateFamily.
    void GeneralBaseInfo(int dateofbirth);
    // The family, its years before the player's birth and the player, drawn
    // from the global generator as it stands (a seeded world is reproducible).
    void GenerateFamily(int dateofbirth);
    static PeopleInfo* GeneralLover(int curday, PeopleInfo* targetinfo);
    static void RandLearnInfoByXueLi(PeopleInfo* targetpeo, float jiaoyulvl, float kewailvl);
    static void SetInitDespot(PeopleInfo* peo);

    // ---- genes and talents of a generated person ----
    static void RandomAddGene(PeopleInfo* targetpeo);
    static void RandomAddTianFu(PeopleInfo* targetpeo);
    static void HandleGeneEvent(PeopleInfo* targetpeo);

    // ---- relationships ----
    static void QingLv(PeopleInfo* peo0, PeopleInfo* peo1);
    static void FenShou(PeopleInfo* peo0, PeopleInfo* peo1);
    static void ShanChu(PeopleInfo* peo0, PeopleInfo* peo1);
    static void FocreFenShou(PeopleInfo* peo0, PeopleInfo* forepeo);
    static void JieHun(PeopleInfo* peo0, PeopleInfo* peo1);
    static void LiHun(PeopleInfo* peo0, PeopleInfo* peo1);
    static void ForceLiHun(PeopleInfo* peo0, PeopleInfo* forcepeo);
    static void Adpot(PeopleInfo* peo, PeopleInfo* child);
    static PeopleInfo* BirthChild(PeopleInfo* info0, PeopleInfo* info1, int dateofbirth);
    static void HandleBloodLayer(PeopleInfo* peo0, PeopleInfo* peo1, PeopleInfo* child);

    // ---- intimacy, birth odds, wedding cost ----
    static bool Qinmi(PeopleInfo* peo0, PeopleInfo* peo1, int day, bool flag);
    static bool IsCanHuaiYun(PeopleInfo* peo, PeopleInfo* peo1, int day, bool flag);
    static float GetTwoBirthRate(PeopleInfo* peo, PeopleInfo* peo1, int day);
    static float GetPeoBirthRate(int age, bool sex);
    static void GetJieHunCost(PeopleInfo* npc, PeopleInfo* player, int64_t& caili, int64_t& cost);

    // ---- family tree ----
    // The tree shows at most this many generations.
    static constexpr int kJiaZuMaxLayer = 200;
    // Appends the generations of the root's descendants, the root's first,
    // and marks on everyone reached the parent it was reached through. A
    // person met again in a later generation keeps its first place; an id
    // that does not resolve gives no generation at all.
    void GetJiaZuList(std::vector<JiaZuCellInfo>& datalist) const;
};
