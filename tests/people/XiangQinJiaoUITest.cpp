// The blind-date screen in the whole game: the venue rows and their prices,
// what a short purse or stamina stops, the candidate, the player's and a
// child's answer, and the pictures of the screen and the success box.
#include <gtest/gtest.h>

#include <algorithm>

#include "ShellFamily.h"
#include "core/LgManager.h"
#include "core/RecordManager.h"
#include "economy/ChengJiuManager.h"
#include "economy/TaskManager.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "people/FriendUI.h"
#include "people/GuanXIUI.h"
#include "people/PeoPleListUI.h"
#include "people/XiangQinJiaoUI.h"
#include "people/XiangQinManager.h"
#include "people/XiangQinOuYuTemp.h"
#include "support/ScriptedRandom.h"
#include "ui/FlyUI.h"
#include "ui/ScroViewCell.h"
#include "ui/ScroViewList.h"

namespace {

// a's relation to the person with this id, -1 without an entry.
int Rel(const PeopleInfo* a, int id) {
    // Find gives a null pointer when there is no entry, which becomes -1 so that a test can
    // compare plain numbers.
    const PeoPleGuanXi* g = a->friendlist.Find(id);
    return g ? static_cast<int>(*g) : -1;
}

// A seed whose first integer draw of R(0, 100) satisfies pred.
template <class Pred>
int32_t SeedWhereFirstDraw(Pred pred, int32_t from = 1) {
    // The search has no upper end, so pred must accept some value from 0 to 99. A private
    // generator is tried for each seed, which leaves the game's own random state alone; the result
    // is useful because eng::Random::InitState with the same seed starts the same sequence.
    for (int32_t s = from;; ++s) {
        eng::RandomGen g(s);
        if (pred(g.Range(0, 100))) return s;
    }
}

// Runs each test in a freshly started game with the ShellFamily in it. f refers to env and is
// declared after it, so it is destroyed first. ui belongs to the scene root and is just borrowed
// here.
struct Dates : ::testing::Test {
    ShellTestEnv env;
    std::unique_ptr<ShellFamily> f;
    XiangQinJiaoUI* ui = nullptr;

    void SetUp() override {
        // The family writes into the game's data, so the main screen has to be reached before it
        // is built.
        ASSERT_TRUE(env.ToMainScreen());
        f = std::make_unique<ShellFamily>(env);
        ui = env.Root().GetScreen<XiangQinJiaoUI>(ScreenId_XiangQinJiaoUI);
        ASSERT_TRUE(ui);
    }
    int Tili() { return static_cast<int>(env.Data()->familyM->tili.GetShowValue()); }
    int64_t Money() { return env.Player()->Deposit(); }
    // Finds the cell now showing the venue. A cell that is out of use or has no data is passed
    // over, and the result is null when the venue has no row, so the screen must be open before
    // RowText or a picture check uses it.
    ScroViewCell* Row(XiangQinType t) {
        for (ScroViewCell* c : ui->dateScroList->cellList)
            if (c->IsUse() && c->CellData && static_cast<XiangQinInfo*>(c->CellData)->XiangQinType == t) return c;
        return nullptr;
    }
    std::string RowText(XiangQinType t, const char* part) { return Row(t)->Part(part)->Get<eng::Text>()->GetText(); }
    // Taps the venue's row through its button.
    void Tap(XiangQinType t) {
        // A failed ASSERT leaves just this helper, not the calling test, which goes on with its
        // own checks.
        ScroViewCell* row = Row(t);
        ASSERT_TRUE(row);
        ASSERT_TRUE(row->node()->Get<eng::Button>()->Click());
    }
    // A lucky attempt at the venue: a seed that passes its odds, then the tap.
    void LuckyTap(XiangQinType t, int32_t from = 1) {
        // The seed is set right before the tap because the odds must be the first draw after it.
        // At the park the rate is 30, so a seed whose first draw is 0 to 29 is taken. The same
        // venue and the same `from` give the same seed, and with it the same later draws.
        const int rate = XiangQinJiaoUI::SuccessRate(t);
        eng::Random::InitState(SeedWhereFirstDraw([rate](int r) { return r < rate; }, from));
        Tap(t);
    }
    // Whether the people section of the save holds the person's element.
    bool Saved(int id) {
        // The player's element is looked for first: if the format of the save changed, that check
        // fails, and a plain false is not mistaken for an unsaved person. The closing quote in the
        // pattern keeps id 12 from matching id 123.
        const std::string sec = env.Data()->peopleM->Save();
        EXPECT_NE(sec.find("<p i=\"" + std::to_string(f->self->PeoPleID) + "\""), std::string::npos);
        return sec.find("<p i=\"" + std::to_string(id) + "\"") != std::string::npos;
    }
    std::vector<std::string> Buttons() const { return f->Buttons(); }
    // An empty log gives an empty string, so a test that expects a line fails on the comparison
    // instead of reading past the end.
    std::string LastRecord() {
        const auto& lines = env.Data()->recordM->GetRecordStr();
        return lines.empty() ? std::string() : lines.back().showtext;
    }
    // Opens the screen for the son, from his menu on the relatives screen.
    void OpenForSon() {
        // At 20 years and 3 days, and with school finished, the son's menu has the matchmaking
        // button; as the family is built he is 16 and still at school.
        f->son->dateofBirth = ShellFamily::kToday - 20 * 360 - 3;
        f->son->GetSchoolInfo()->IsFinish = true;
        auto* rel = env.Root().GetScreen<GuanXIUI>(ScreenId_GuanXIUI);
        rel->Show();
        rel->SetGuanXiFun(FunGuanXI_home);
        rel->UpdateInfo();
        rel->DateCellClick(f->son, 0);
        const std::vector<std::string> b = Buttons();
        auto it = std::find(b.begin(), b.end(), "给Ta相亲");
        ASSERT_NE(it, b.end());
        int slot = -1;
        // Turns the position among the shown captions back into a slot number. If slots 0 and 2
        // are shown and the caption is the second, slot 0 raises `shown` to 1, the hidden slot 1
        // does not count, and slot 2 matches. A slot of -1 would mean that no match was found.
        for (int k = 0, shown = 0; k < PopBoxInfo::btnSize; ++k)
            if (env.Box()->funcBtn[k].active && shown++ == it - b.begin()) slot = k;
        env.Box()->BtnClickEvent(slot);
        ASSERT_TRUE(ui->IsShowIng());
        ASSERT_EQ(ui->targetPeo, f->son);
    }
};

}  // namespace

TEST(XiangQinJiaoTables, VenuesPricesOddsAndPictures) {
    struct Row {
        XiangQinType type;
        std::string name, cost, icon;
        int rate, success, failed;
    };
    // The order of the rows counts, since they are compared with the manager's list by index. The
    // last three numbers are the rate in a hundred and the text ids for success and failure. The
    // park's cost has no money part because it takes stamina alone.
    const std::vector<Row> rows = {
        {gongyuan, "公园相亲", "花费体力 : 25", "xiangqin/gongyuan", 30, 144, 143},
        {dianshi, "上飞诚勿扰相亲", "花费体力 : 20  资金: ¥20,000", "xiangqin/dianshi", 50, 146, 145},
        {jiuba, "酒吧邂逅对象", "花费体力 : 25  资金: ¥1,000", "xiangqin/jiuba", 20, 148, 147},
        {tavilohunjia, "tavilo婚介所", "花费体力 : 30  资金: ¥200,000", "xiangqin/tavilohunjie", 60, 358, 357},
    };
    std::vector<std::unique_ptr<CellDataInfo>> list;
    XiangQinManager::GetXiangQinTypeList(list);
    // The sizes must agree before the loop, which indexes both lists with the same i.
    ASSERT_EQ(list.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        auto* v = dynamic_cast<XiangQinInfo*>(list[i].get());
        ASSERT_TRUE(v);
        EXPECT_EQ(v->XiangQinType, rows[i].type);
        EXPECT_EQ(v->GetName(), rows[i].name);
        EXPECT_EQ(XiangQinJiaoUI::CostText(*v), rows[i].cost);
        EXPECT_EQ(v->GetIcon(), rows[i].icon);
        // The icon name must also lead to a real picture among the resources, not just match the
        // table.
        EXPECT_FALSE(eng::Resources::Find(rows[i].icon, {".png"}).empty()) << "no picture for " << rows[i].icon;
        EXPECT_EQ(XiangQinJiaoUI::SuccessRate(rows[i].type), rows[i].rate);
        EXPECT_EQ(XiangQinJiaoUI::SuccessTextId(rows[i].type), rows[i].success);
        EXPECT_EQ(XiangQinJiaoUI::FailedTextId(rows[i].type), rows[i].failed);
    }
}

TEST(XiangQinJiaoTables, TheTargetsOwnLevelGetsTheVenuesBonus) {
    // A doctorate at the agency: level 7 weighs 25 + 60, the most of all.
    const std::vector<int> w = XiangQinOuYuTemp::Weights(tavilohunjia, XueLi_boshi);
    // The index is the level of education and the value its weight, so the bonus changes one entry
    // and leaves the other seven as they are.
    EXPECT_EQ(w, (std::vector<int>{1, 1, 5, 10, 30, 40, 30, 85}));
    EXPECT_EQ(std::max_element(w.begin(), w.end()) - w.begin(), 7);
    // No schooling at the park: level 0 gets 10 + 30; the table row is untouched.
    EXPECT_EQ(XiangQinOuYuTemp::Weights(gongyuan, XueLi_null), (std::vector<int>{40, 10, 20, 40, 50, 10, 5, 2}));
    // Reads the shared row after Weights has run: a bonus added in place would leave 40 here and
    // pile up with further calls.
    EXPECT_EQ(XiangQinOuYuTemp::Get(gongyuan).weights[0], 10);
}

TEST_F(Dates, TheMainScreenOpensItForThePlayerWithTheVenueRows) {
    env.Func()->XiangQinJiaoClick();
    ASSERT_TRUE(ui->IsShowIng());
    EXPECT_EQ(ui->targetPeo, env.Player());
    // The title stays empty when the player dates; a child's name fills it in OpenForSon's case.
    EXPECT_EQ(ui->zinvtitletext->GetText(), "");
    EXPECT_TRUE(env.Root().GetScreen<FlyUI>(ScreenId_FlyUI)->IsShowIng());
    EXPECT_EQ(RowText(gongyuan, "name"), "公园相亲");
    EXPECT_EQ(RowText(gongyuan, "cost"), "花费体力 : 25");
    EXPECT_EQ(RowText(dianshi, "cost"), "花费体力 : 20  资金: ¥20,000");
    EXPECT_EQ(Row(tavilohunjia)->Part("icon")->Get<eng::Image>()->Sprite(), "xiangqin/tavilohunjie");
    f->Shot("people_xiangqin_player");
    ui->BackClick();
    EXPECT_FALSE(ui->IsShowIng());
}

TEST_F(Dates, PurseStaminaAndFailedRolls) {
    env.Func()->XiangQinJiaoClick();
    struct Case {
        const char* what;
        XiangQinType type;
        int64_t money;
        int tili;
        std::vector<double> draws;  // the odds roll, when one is made
        std::string box;            // "" : no box
        std::string toast;          // "" : no toast checked
        bool spent;
    };
    // Each scripted roll equals the venue's rate, the lowest value that fails: 30 at the park, 50
    // at the show, 20 at the bar, 60 at the agency. A failed attempt is still paid for, so the
    // show leaves 980,000 and 280 stamina. The two shortages have no draws, because they stop the
    // attempt before the roll: 150,000 is under the price of 200,000, and 29 stamina is one short
    // of 30.
    const std::vector<Case> cases = {
        {"park with an empty purse", gongyuan, 0, 300, {30}, LgManager::GetLgById(143), "", true},
        {"agency with 150,000", tavilohunjia, 150000, 300, {}, "", "存款不足", false},
        {"agency short of stamina", tavilohunjia, 1000000, 29, {}, "", "", false},
        {"show at its odds", dianshi, 1000000, 300, {50}, LgManager::GetLgById(145), "", true},
        {"bar at its odds", jiuba, 1000000, 300, {20}, LgManager::GetLgById(147), "", true},
        {"agency at its odds", tavilohunjia, 1000000, 300, {60}, LgManager::GetLgById(357), "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Purse and stamina are set anew for each case, since the cases share one game and the
        // earlier ones have spent from both.
        env.Player()->SetInitDeposit(c.money);
        env.Data()->familyM->SetTiLi(c.tili);
        // The year's refill is used, so short stamina only toasts.
        env.Data()->familyM->TiliCount = 1;
        // Cleared so that a toast left by an earlier case cannot satisfy this one.
        env.Toast()->desText.clear();
        const int64_t m0 = Money();
        const int t0 = Tili();
        {
            // The script covers the tap alone, and nothing may be left of it: a case with a roll
            // must really make it.
            testsupport::ScriptedRandom draws(c.draws);
            Tap(c.type);
            EXPECT_EQ(draws.Left(), 0u);
        }
        // The tap also selects the venue when the attempt is refused, so its prices can be read
        // here for either outcome.
        const XiangQinInfo& v = *ui->selDateInfo;
        EXPECT_EQ(Money(), c.spent ? m0 - v.GetMoney() : m0);
        EXPECT_EQ(Tili(), c.spent ? t0 - v.GetTili() : t0);
        EXPECT_EQ(env.Box()->IsShowIng(), !c.box.empty());
        if (!c.box.empty()) {
            EXPECT_EQ(env.Box()->destext, c.box);
            EXPECT_EQ(Buttons(), (std::vector<std::string>{"确  定"}));
            // The box has to be closed again, or the next case would find it open and fail where
            // none is expected.
            env.Box()->BtnClickEvent(0);
            EXPECT_FALSE(env.Box()->IsShowIng());
        }
        if (!c.toast.empty()) {
            EXPECT_EQ(env.Toast()->desText, c.toast);
        }
        EXPECT_EQ(ui->ouyuPeoPle, nullptr);
    }
}

TEST_F(Dates, ADeadPlayerIsRefusedWithTheToast) {
    env.Func()->XiangQinJiaoClick();
    // The player dies after the screen was opened, so the refusal has to come from the tap itself.
    // A death dated today already counts.
    env.Player()->DateOfDead = ShellFamily::kToday;
    const int t0 = Tili();
    testsupport::ScriptedRandom none({});
    Tap(gongyuan);
    EXPECT_EQ(env.Toast()->desText, LgManager::GetLgById(220));
    EXPECT_EQ(Tili(), t0);
    EXPECT_FALSE(env.Box()->IsShowIng());
}

TEST_F(Dates, CandidatesAreInactiveAdultsOfTheOtherSex) {
    env.Func()->XiangQinJiaoClick();
    PeopleManager* pm = env.Data()->peopleM.get();
    for (PeopleInfo* target : {f->self, f->wife}) {
        // Taking the wife as the second target turns the wanted sex around. InitOuYuPeo is called
        // directly with the venue and the target set by hand, so no odds are rolled and nothing is
        // paid across the 150 candidates of each venue.
        ui->targetPeo = target;
        for (int t = gongyuan; t <= tavilohunjia; ++t) {
            ui->selDateInfo = static_cast<XiangQinInfo*>(Row(static_cast<XiangQinType>(t))->CellData);
            int youngest = 100;
            for (int s = 1; s <= 150; ++s) {
                // The factor is far larger than the few venue values, so no two pairs of s and t
                // share a seed.
                eng::Random::InitState(s * 7919 + t);
                ui->InitOuYuPeo();
                PeopleInfo* p = ui->ouyuPeoPle;
                ASSERT_TRUE(p);
                // The candidate is registered under its id from the start, although it is not yet
                // active.
                ASSERT_EQ(pm->GetPeopleInfo(p->PeoPleID), p);
                EXPECT_FALSE(p->IsActive);
                EXPECT_NE(p->Sex, target->Sex);
                EXPECT_TRUE(p->IsFinishLearn);
                EXPECT_GE(p->XueLi, XueLi_null);
                EXPECT_LE(p->XueLi, XueLi_boshi);
                EXPECT_LE(p->Age(), 78);
                youngest = std::min(youngest, p->Age());
            }
            // The age is clamped to 19..79 before the birth day: 18 at the least.
            EXPECT_GE(youngest, 18) << t;
            // The other venues just have to respect the lower bound; the park must actually reach
            // it within its 150 seeds.
            if (t == gongyuan) {
                EXPECT_EQ(youngest, 18);
            }
        }
    }
}

TEST_F(Dates, ThePlayerTakesACandidateAtThePark) {
    // The park takes no money, so an empty purse must not stop the whole path from tap to couple.
    f->self->SetInitDeposit(0);
    env.Func()->XiangQinJiaoClick();
    TaskManager* tasks = env.Data()->chengjiuM->TaskM();
    // Earlier tasks are dropped, so the progress checked below belongs to the one task created
    // here.
    tasks->Reset();
    TaskInfo* task = tasks->CreateTaskInfo(task_xiangqin, TaskReward_money, 1000, 3);
    LuckyTap(gongyuan);
    PeopleInfo* cand = ui->ouyuPeoPle;
    ASSERT_TRUE(cand);
    EXPECT_EQ(env.Box()->destext, LgManager::GetLgById(144));
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"查看详情", "不错！我喜欢！", "不是我的菜！拒聊"}));
    f->Shot("people_xiangqin_success");

    // A look at the candidate: the picker over the box, which stays.
    env.Box()->BtnClickEvent(0);
    auto* picker = env.Root().GetScreen<PeoPleListUI>(ScreenId_PeoPleListUI);
    ASSERT_TRUE(picker->IsShowIng());
    EXPECT_EQ(picker->commoninfo.titleStr, "心仪对象");
    EXPECT_EQ(picker->commoninfo.dateInfoList, (std::vector<CellDataInfo*>{cand}));
    EXPECT_TRUE(env.Box()->IsShowIng());
    // The picker is hidden before the answer, which is given in the box that stayed open beneath
    // it.
    picker->Hide();

    env.Box()->BtnClickEvent(1);
    EXPECT_FALSE(env.Box()->IsShowIng());
    EXPECT_TRUE(cand->IsActive);
    EXPECT_EQ(Rel(f->self, cand->PeoPleID), PeoPleGuanXi_qinglv);
    EXPECT_EQ(Rel(cand, f->self->PeoPleID), PeoPleGuanXi_qinglv);
    // Both directions are checked, the player's feeling for the candidate and the reverse; each
    // must lie between 10 and 39.
    for (int64_t cof : {f->self->GetCofById(cand->PeoPleID), cand->GetCofById(f->self->PeoPleID)}) {
        EXPECT_GE(cof, 10);
        EXPECT_LE(cof, 39);
    }
    EXPECT_EQ(LastRecord(), "你通过「公园相亲」找到了一个对象：" + cand->GetName());
    EXPECT_EQ(task->GetCurProcess(), 1);
    // Accepting closes this screen and opens the friends screen, whose list must already hold the
    // new lover.
    EXPECT_FALSE(ui->IsShowIng());
    auto* friends = env.Root().GetScreen<FriendUI>(ScreenId_FriendUI);
    ASSERT_TRUE(friends->IsShowIng());
    const auto& shown = friends->ShownList();
    EXPECT_NE(std::find(shown.begin(), shown.end(), cand), shown.end());
    // Taken, the candidate is saved like everyone else.
    EXPECT_TRUE(Saved(cand->PeoPleID));
}

TEST_F(Dates, ARefusedCandidateStaysUnsavedAndTheListRedraws) {
    env.Func()->XiangQinJiaoClick();
    LuckyTap(jiuba);
    PeopleInfo* cand = ui->ouyuPeoPle;
    ASSERT_TRUE(cand);
    const int id = cand->PeoPleID;
    env.Box()->BtnClickEvent(2);
    EXPECT_FALSE(env.Box()->IsShowIng());
    EXPECT_TRUE(ui->IsShowIng());
    EXPECT_EQ(ui->selDateInfo->XiangQinType, jiuba);
    // A refusal does not remove the candidate from the manager: the id still finds the same
    // person. Being left out of the save is what keeps it from lasting.
    EXPECT_EQ(env.Data()->peopleM->GetPeopleInfo(id), cand);
    EXPECT_FALSE(cand->IsActive);
    EXPECT_EQ(Rel(f->self, id), -1);
    EXPECT_FALSE(Saved(id));
}

TEST_F(Dates, AChildWithALoverOrWidowedRefusesUncharged) {
    OpenForSon();
    EXPECT_EQ(ui->zinvtitletext->GetText(), "为子女「" + f->son->GetName() + "」相亲");
    f->Shot("people_xiangqin_child");
    const int t0 = Tili();
    const int64_t m0 = Money();

    PeopleInfo* girl = env.Data()->peopleM->GeneralPeopleInfo(true);
    girl->Sex = true;
    girl->dateofBirth = ShellFamily::kToday - 19 * 360;
    girl->DateOfYuJiDead = ShellFamily::kToday + 60 * 360;
    FamilyManager::QingLv(f->son, girl);
    {
        // With no draws scripted, the son's answer has to come before the odds are rolled, and the
        // totals at the end show that it also comes before the payment.
        testsupport::ScriptedRandom none({});
        Tap(dianshi);
    }
    EXPECT_EQ(env.Box()->destext, "你的「" + f->son->GetName() +
                                      "(儿子)」拒绝了你的相亲！\n说到:我已经有对象了，你就不要瞎折腾了！");
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"确  定"}));
    env.Box()->BtnClickEvent(0);

    // The lovers' tie is removed first, so that the second refusal comes from the widowed state
    // and not from a lover still on the list.
    FamilyManager::ShanChu(f->son, girl);
    PeopleWorld::Marry(f->son, girl);
    girl->DateOfDead = ShellFamily::kToday - 30;
    {
        testsupport::ScriptedRandom none({});
        Tap(dianshi);
    }
    EXPECT_EQ(env.Box()->destext,
              "你的「" + f->son->GetName() + "(儿子)」拒绝了你的相亲！\n说到:我还沉浸在丧偶的悲痛之中！");
    env.Box()->BtnClickEvent(0);
    // Checked once after both refusals: two paid visits to the show would have cost 40 stamina and
    // 40,000.
    EXPECT_EQ(Tili(), t0);
    EXPECT_EQ(Money(), m0);
}

TEST_F(Dates, AChildAgreesOrRefusesTheParentsChoice) {
    OpenForSon();
    bool closed = false;
    // Records whether the opener is told of the closing; a refusal by the child must leave it
    // false.
    ui->onCloseEvent = [&closed](int) { closed = true; };
    TaskManager* tasks = env.Data()->chengjiuM->TaskM();
    tasks->Reset();
    TaskInfo* task = tasks->CreateTaskInfo(task_xiangqin, TaskReward_money, 1000, 3);

    // Refused: the fee stays spent, no couple, the screen stays.
    const int64_t m0 = Money();
    LuckyTap(dianshi);
    PeopleInfo* first = ui->ouyuPeoPle;
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->Sex);
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"查看详情", "不错！适合我的孩子！", "不行！和我孩子不匹配！"}));
    // Seeded again after the candidate was made, so that the next draw is the child's answer: 50
    // to 99 refuses, 0 to 49 agrees. Pressing the button is just the parent's consent.
    eng::Random::InitState(SeedWhereFirstDraw([](int r) { return r >= 50; }));
    env.Box()->BtnClickEvent(1);
    EXPECT_EQ(env.Box()->destext, LgManager::GetLgById(365));
    env.Box()->BtnClickEvent(0);
    EXPECT_FALSE(env.Box()->IsShowIng());
    // The fee of 20,000 was paid for the visit and does not come back when the child refuses.
    EXPECT_EQ(Money(), m0 - 20000);
    EXPECT_FALSE(first->IsActive);
    EXPECT_EQ(Rel(f->son, first->PeoPleID), -1);
    EXPECT_TRUE(ui->IsShowIng());
    EXPECT_FALSE(closed);

    // Agreed: lovers, the box and the log line, no task; the opener hears it.
    LuckyTap(dianshi, 1000);
    PeopleInfo* cand = ui->ouyuPeoPle;
    ASSERT_TRUE(cand);
    ASSERT_NE(cand, first);
    eng::Random::InitState(SeedWhereFirstDraw([](int r) { return r < 50; }));
    env.Box()->BtnClickEvent(1);
    EXPECT_EQ(env.Box()->destext, LgManager::GetLgById(366));
    EXPECT_EQ(LastRecord(), "你通过「上飞诚勿扰相亲」为子女「" + f->son->GetName() + "」找到了一个对象：" + cand->GetName());
    EXPECT_TRUE(cand->IsActive);
    EXPECT_EQ(Rel(f->son, cand->PeoPleID), PeoPleGuanXi_qinglv);
    EXPECT_EQ(Rel(cand, f->son->PeoPleID), PeoPleGuanXi_qinglv);
    // The couple is the son and the candidate; the player gains no tie to her, and the player's
    // own dating task stays at 0.
    EXPECT_EQ(Rel(f->self, cand->PeoPleID), -1);
    EXPECT_EQ(task->GetCurProcess(), 0);
    // The confirming press closes the box and the screen together, and by then the opener has been
    // told.
    env.Box()->BtnClickEvent(0);
    EXPECT_FALSE(env.Box()->IsShowIng());
    EXPECT_TRUE(closed);
    EXPECT_FALSE(ui->IsShowIng());
}

TEST_F(Dates, TheAgencyMatchesADoctorateMostlyWithDoctorates) {
    env.Func()->XiangQinJiaoClick();
    ui->selDateInfo = static_cast<XiangQinInfo*>(Row(tavilohunjia)->CellData);
    ui->targetPeo = f->self;
    // Level 7 weighs 85 of 202 for a doctorate, 25 of 142 for anyone else.
    auto doctorates = [&](XueLiType own) {
        f->self->XueLi = own;
        int n = 0;
        for (int s = 1; s <= 300; ++s) {
            eng::Random::InitState(s);
            ui->InitOuYuPeo();
            if (ui->ouyuPeoPle->XueLi == XueLi_boshi) ++n;
        }
        return n;
    };
    const int withBonus = doctorates(XueLi_boshi);
    const int without = doctorates(XueLi_benke);
    // With the bonus, 300 * 85 / 202 gives about 126. The limits of 95 and 75 leave a gap between
    // them, so the two counts cannot pass while being equal.
    EXPECT_GT(withBonus, 95);   // about 126 expected
    EXPECT_LT(without, 75);     // about 53 expected
}
