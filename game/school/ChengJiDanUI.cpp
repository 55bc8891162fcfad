/*
 * Scores a graduation and presents it. Show splits every subject's full mark into a daily and a
 * paper part, fills the rows and stores the sums on the school; the attribute reward, ranks and
 * reputation follow from there, and the summary goes to both the life log and the panel. The
 * button then asks the caller's callback whether the card may close.
 */
#include "school/ChengJiDanUI.h"

#include <cmath>

#include "core/DataEnum.h"
#include "core/GameContext.h"
#include "core/GameDataManager.h"
#include "core/LgManager.h"
#include "core/RecordManager.h"
#include "core/ScreenInterfaces.h"
#include "economy/ChengJiuManager.h"
#include "economy/TaskManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Node.h"
#include "engine/ui/Text.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "school/KaoShiManager.h"
#include "school/SchoolInfo.h"

namespace {
std::string Pair(int a, int b) { return eng::Format("{0}/{1}", a, b); }
}  // namespace

ChengJiDanUI::ChengJiDanUI(eng::Node* root) : ScreenBase(root, "chengjidan") {
    finishDesText = Part<eng::Text>("panel/finishDesText");
    schooldesText = Part<eng::Text>("schooldesText");
    listnode = Part("panel/listnode");
    for (int i = 0; i < cellsize; ++i) {
        std::string cell = "panel/listnode/cell_" + std::to_string(i);
        cellsarr[static_cast<size_t>(i)] = Part(cell);
        // The results are dropped here; FillRow finds the same four children by name each time it
        // fills a row.
        for (const char* t : {"/kemu", "/pingshichnegji", "/kaoshichengji", "/heji"}) Part<eng::Text>(cell + t);
    }
    OnClick("btn", [this] { BtnClickEvent(); });
}

void ChengJiDanUI::Init() { ScreenBase::Init(); }

void ChengJiDanUI::FillRow(int i, const RowText& r) {
    // Stored ahead of the null check, so rows holds the texts even when the card has no panel. A
    // hidden row returns early and its widgets keep their former texts unseen.
    rows[static_cast<size_t>(i)] = r;
    eng::Node* cell = cellsarr[static_cast<size_t>(i)];
    if (!cell) return;
    cell->SetActive(r.shown);
    if (!r.shown) return;
    cell->Find("kemu")->Get<eng::Text>()->SetText(r.kemu);
    cell->Find("pingshichnegji")->Get<eng::Text>()->SetText(r.pingshi);
    cell->Find("kaoshichengji")->Get<eng::Text>()->SetText(r.kaoshi);
    cell->Find("heji")->Get<eng::Text>()->SetText(r.heji);
}

void ChengJiDanUI::Show(PeopleInfo* _targetpeo, const std::vector<KaoShiResultInfo>& reslutlist) {
    targetpeo = _targetpeo;
    targetSchool = targetpeo ? targetpeo->GetSchoolInfo() : nullptr;
    // A person without a school leaves here before anything is scored, paid or opened.
    if (!targetSchool) return;
    const int rate = KaoShiManager::KaoShiScoreRate();
    const int level = targetSchool->GetSchLvl();
    int total = 0, full = 0;
    for (int i = 0; i < cellsize; ++i) {
        RowText r;
        // Rows past the end of the results get a blank RowText, which hides what an earlier card
        // left in them.
        if (i < static_cast<int>(reslutlist.size())) {
            const KaoShiResultInfo& res = reslutlist[static_cast<size_t>(i)];
            eng::Log::Info("成绩单：KaoShiResultInfo");
            r.shown = true;
            r.kemu = SchoolManager::GetSchoolActivityTempInfo(res.type).name;
            const int F = res.totalfenshu;
            // With a rate of 30, F = 75 gives D = 75 * 70 / 100 = 52 and P = 75 - 52 = 23. Taking
            // P as the remainder keeps D + P equal to F whatever the division rounds off.
            const int D = F * (100 - rate) / 100;
            const int P = F - D;
            // A subject the person has no knowledge of earns no daily mark
            // (and takes no draw); its paper still counts.
            int d = 0;
            if (SchoolLearnInfo* li = targetSchool->GetLearnInfo(res.type))
                d = SchoolInfo::JiSuanKaoShiScore(li, D, level, targetpeo);
            else
                eng::Log::Info("考试结果 null : KaoShiResultInfo");
            // Multiplying before dividing keeps the fraction: 7 of 9 right with P = 30 gives 210 /
            // 9 = 23. A paper without questions scores 0 instead of dividing by zero.
            const int p = res.totalcount > 0 ? res.correctnum * P / res.totalcount : 0;
            r.pingshi = Pair(d, D);
            r.kaoshi = Pair(p, P);
            r.heji = Pair(d + p, F);
            total += d + p;
            full += F;
        }
        FillRow(i, r);
    }
    // The sums must be on the school before the reward and the ranks are asked of it below. They
    // are read back as T and M, so the rest of the card shows what the school holds.
    targetSchool->SetKaoSiFenShu(total);
    targetSchool->SetKaoSiTotalFenShu(full);
    const int T = targetSchool->GetKaoSiFenShu();
    const int M = targetSchool->GetKaoSiTotalFenShu();
    GameDataManager* gdm = GameContext::Data();
    if (T == M && gdm && gdm->ChengJiuM() && gdm->ChengJiuM()->TaskM())
        gdm->ChengJiuM()->TaskM()->AddTaskCount(task_kaoshimanfen);

    std::vector<PeoAttrInfo> attrs;
    targetSchool->AddPeoAttrInfo(attrs, targetpeo);
    Data_2 banji(0, 0), nianji(0, 0);
    targetSchool->GetTotalScoreRank(banji, nianji);

    const int A = SchoolManager::GetSchoolAddSW(level);
    int sw = 0;
    bool paid = false;
    // Full marks pay the whole amount A. Otherwise only a school type accepted by IsGuiZu pays,
    // and only that branch takes a random draw: with A = 50 it pays between 15 and 30, a draw of
    // 0.5 giving 25. In the remaining case swline stays empty and no reputation is added.
    if (T == M) {
        sw = A;
        paid = true;
    } else if (SchoolManager::IsGuiZu(targetSchool->SchoolType)) {
        sw = static_cast<int>(std::nearbyint(eng::Random::Range(0.3f, 0.6f) * static_cast<float>(A)));
        paid = true;
    }
    std::string swline;
    if (paid) {
        swline = eng::Format("\n( {0}+{1} )", LgManager::GetLgById(327), sw);
        if (gdm && gdm->FamilyM()) gdm->FamilyM()->AddShengWang(sw);
    }

    finishDes = eng::Format("{0}\n{1}\n{2}\n{3}", LgManager::GetKeyValue(42, Pair(banji.v1, banji.v2)),
                            LgManager::GetKeyValue(43, Pair(nianji.v1, nianji.v2)), LgManager::GetKeyValue(88, Pair(T, M)),
                            LgManager::GetKeyValue(266, DataEnum::PeoAttrChange(attrs))) +
                swline;
    if (gdm && gdm->RecordM())
        gdm->RecordM()->AddRecord(eng::Format(LgManager::GetLgById(79), targetSchool->GetName(), finishDes), 0);
    schoolDes = eng::Format(LgManager::GetLgById(252), targetSchool->GetName(), targetSchool->GetLvlDes());
    finishDesText->SetText(finishDes);
    schooldesText->SetText(schoolDes);
    // Opens the card through the base class's Show, last, when all the texts are in place.
    Show();
}

void ChengJiDanUI::BtnClickEvent() {
    // A copy: the callback may assign the next one.
    PopBoxDelegate cb = onClickEvent;
    // The unset callback is tested first and simply closes the card. A result of 0 closes it too;
    // any other value leaves it open.
    if (!cb || cb(0) == 0) Hide();
    if (IMainScreen* main = GameContext::MainScreen()) main->UpdateSchoolYuanDian(true);
}

void ChengJiDanUI::ForgetGame() {
    // Pointers and callback are dropped before hiding, and Hide is used rather than BtnClickEvent,
    // so the old game's callback does not run.
    targetpeo = nullptr;
    targetSchool = nullptr;
    onClickEvent = nullptr;
    if (IsShowIng()) Hide();
}
