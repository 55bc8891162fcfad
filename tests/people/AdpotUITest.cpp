// The adoption screen in the whole game: the seven conditions and their
// colours, what an attempt spends and finds, the offered child, and adopting,
// viewing or turning it down; drawn to build/screens/.
#include <gtest/gtest.h>

#include <set>

#include "ShellFamily.h"
#include "core/RecordManager.h"
#include "core/ScreenRegistry.h"
#include "economy/ChengJiuManager.h"
#include "events/XiaoHeiWuInfo.h"
#include "economy/ProduceInfo.h"
#include "economy/SheChiPinManager.h"
#include "engine/ui/Text.h"
#include "names/PeopleName.h"
#include "people/AdpotUI.h"
#include "people/GeneInfo.h"
#include "people/TianFuInfo.h"
#include "support/ScriptedRandom.h"

namespace {

AdpotUI* Adoption(ShellTestEnv& env) { return env.Root().GetScreen<AdpotUI>(ScreenId_AdpotUI); }
PeoPleListUI* Picker(ShellTestEnv& env) { return env.Root().GetScreen<PeoPleListUI>(ScreenId_PeoPleListUI); }

const char* const kTerms[7] = {
    "1.有抚养、教育和保护被收养人的能力", "2.未患有在医学上认为不应当收养子女的疾病",
    "3.无不利于被收养人健康成长的违法犯罪记录", "4.年满三十周岁", "5.自己名下有房产", "6.年收入不低于100w",
    "7.在世子女数量低于5个"};

// The condition text with the entries flagged in met grey and the others red.
std::string Terms(std::array<bool, 7> met) {
    std::string s;
    for (size_t i = 0; i < 7; ++i)
        s += std::string(met[i] ? "<color=#888c96ff>" : "<color=#c93756ff>") + kTerms[i] + "</color>\n";
    return s;
}

// An industry of the given kind and level for the family.
void GiveIndustry(ShellTestEnv& env, ProduceType type, int level) {
    auto p = std::make_unique<ProduceInfo>();
    p->Producetype = type;
    for (int i = 0; i < level; ++i) p->AddLvl();
    env.Data()->shechipinm->ownproducelist.push_back(std::move(p));
}

// The player of ShellFamily meets every condition: a house and a large industry.
void MeetAll(ShellTestEnv& env, ShellFamily& f) {
    f.self->houseList.push_back(1);
    GiveIndustry(env, ProduceType::type_daoyu_9, 30);
    ASSERT_GT(env.Data()->shechipinm->ProduceIncome(), 999999);
}

// The draws of one found child, after the attempt's own draw of 60: a girl,
// attributes 30, 59 doubled, 45, 31, 40 doubled, 33, 58; age number 3; the
// conscience draw 77 (set to 0); surname 7, name 100; birth draw 0; one gene,
// the one that lowers the IQ of those it strikes; no talents.
std::vector<double> FoundGirlDraws() {
    std::vector<double> d = {60, 0, 30, 50, 59, 4, 2, 45, 99, 31, 5, 40, 0, 2, 33, 60, 58, 77, 3, 77, 7, 100, 0,
                             0.5, 0.25, 10, 5};
    d.push_back(5);  // genes: one, the first kind after the shuffle
    d.push_back(gene_tangshi);
    for (int i = 1; i < gene_count; ++i) d.push_back(i);
    d.push_back(50);  // talents: none, then the shuffle
    for (int i = 0; i < tianf_count; ++i) d.push_back(i);
    return d;
}

// A player who meets every condition, on the open screen.
class AdpotUIEligible : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(env.ToMainScreen());
        family = std::make_unique<ShellFamily>(env);
        MeetAll(env, *family);
        ui = Adoption(env);
        ui->Show();
    }
    ShellTestEnv env;
    std::unique_ptr<ShellFamily> family;
    AdpotUI* ui = nullptr;
};

}  // namespace

TEST(AdpotUI, A29YearOldWithoutHouseOrIncomeSeesRedLinesAndSpendsNothing) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    ShellFamily f(env);
    f.self->dateofBirth = ShellFamily::kToday - 30 * 360 + 1;  // 29 until tomorrow
    ASSERT_EQ(f.self->Age(), 29);
    // A criminal record and a sick player: conditions 1 to 3 are met whatever.
    f.self->GetXiaoHeiWuInfo()->EnterCount = 3;
    f.self->SetPeoAttr(PeoAttr_jk, 1);
    AdpotUI* ui = Adoption(env);
    ui->Show();
    const std::string expected = Terms({true, true, true, false, false, false, true});
    EXPECT_EQ(ui->termsStr, expected);
    EXPECT_EQ(ui->adpotttermstext->GetText(), expected);
    EXPECT_EQ(ui->costtilitext->GetText(), "(花费体力  20)");
    EXPECT_EQ(f.self->GetXiaoHeiWuInfo()->EnterCount, 3);
    f.Shot("people_adpot_conditions");

    const int people = env.Data()->peopleM->Count();
    ASSERT_TRUE(env.T().Click("saferect/adpotui/adpotbtn"));
    EXPECT_EQ(env.Toast()->desText, "亲，你不符合上方领养条件哦～");
    EXPECT_FALSE(env.Box()->IsShowIng());
    EXPECT_EQ(env.Data()->familyM->GetTili(), 300);
    EXPECT_EQ(env.Data()->peopleM->Count(), people);

    // One day later, with a house and an industry, every line is grey.
    env.Data()->Day += 1;
    MeetAll(env, f);
    ui->Show();
    EXPECT_EQ(ui->termsStr, Terms({true, true, true, true, true, true, true}));
    f.Shot("people_adpot_allmet");
}

TEST(AdpotUI, IncomeAndLivingChildrenDecideTheirLines) {
    struct IncomeCase {
        int64_t income;
        bool met;
    };
    for (IncomeCase c : {IncomeCase{1000000, true}, {999999, false}, {0, false}, {-5, false}})
        EXPECT_EQ(AdpotUI::IncomeMet(c.income), c.met) << c.income;

    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    ShellFamily f(env);
    AdpotUI* ui = Adoption(env);
    f.self->houseList.push_back(1);
    // The year's income is twelve monthly wages plus the industries'.
    f.self->GetWorkInfo()->WorkId = WorkType_chushi;
    ASSERT_LE(12 * f.self->GetWages(), 999999);
    ui->UpdateInfo();
    EXPECT_FALSE(ui->isok[5]);
    int rich = 0;
    f.self->GetWorkInfo()->SetLvl(30);
    for (int job = WorkType_zhuanye_touziguwen; job < WorkType_count && rich == 0; ++job) {
        f.self->GetWorkInfo()->WorkId = job;
        if (12 * f.self->GetWages() > 999999) rich = job;
    }
    ASSERT_GT(rich, 0) << "no job pays a million a year";
    ui->UpdateInfo();
    EXPECT_TRUE(ui->isok[5]);
    f.self->GetWorkInfo()->WorkId = WorkType_null;
    ui->UpdateInfo();
    EXPECT_FALSE(ui->isok[5]);
    GiveIndustry(env, ProduceType::type_motuoche, 0);
    ui->UpdateInfo();
    EXPECT_TRUE(ui->isok[5]);

    // Two children now; five living fail, a dead one does not count.
    std::vector<PeopleInfo*> more;
    for (int i = 0; i < 3; ++i) {
        PeopleInfo* c = env.Data()->peopleM->GeneralPeopleInfo(true);
        c->SetDateOfBirth(ShellFamily::kToday - (i + 1) * 360);
        PeopleWorld::Parent(c, f.self, f.wife);
        more.push_back(c);
    }
    ui->UpdateInfo();
    EXPECT_FALSE(ui->isok[6]);
    more[1]->DateOfDead = ShellFamily::kToday - 1;
    ui->UpdateInfo();
    EXPECT_TRUE(ui->isok[6]);
    EXPECT_EQ(ui->termsStr.substr(ui->termsStr.rfind("<color")),
              "<color=#888c96ff>7.在世子女数量低于5个</color>\n");
}

TEST_F(AdpotUIEligible, NoChildFoundKeepsTheStaminaSpent) {
    ShellFamily& f = *family;
    const int people = env.Data()->peopleM->Count();
    {
        testsupport::ScriptedRandom draws({59});
        ui->AdpotClick();
        EXPECT_EQ(draws.Left(), 0u);
    }
    ASSERT_TRUE(env.Box()->IsShowIng());
    EXPECT_EQ(env.Box()->destext, "抱歉，暂时没有可领养的孩子～～");
    EXPECT_EQ(f.Buttons(), (std::vector<std::string>{"确  定"}));
    EXPECT_EQ(env.Data()->familyM->GetTili(), 280);
    EXPECT_EQ(ui->childpeo, nullptr);
    EXPECT_EQ(env.Data()->peopleM->Count(), people);
    env.Box()->BtnClickEvent(0);
    EXPECT_FALSE(env.Box()->IsShowIng());
    EXPECT_TRUE(ui->IsShowIng());
}

TEST_F(AdpotUIEligible, AFoundChildIsViewedThenAdoptedIntoBothParents) {
    ShellFamily& f = *family;
    f.self->WhatLayer = 4;
    f.wife->WhatLayer = 0;
    const int64_t adopted = env.Data()->chengjiuM->GetCurProcess(ChengJiu_adpot_10);
    {
        testsupport::ScriptedRandom draws(FoundGirlDraws());
        ASSERT_TRUE(env.T().Click("saferect/adpotui/adpotbtn"));
        EXPECT_EQ(draws.Left(), 0u);
    }
    EXPECT_EQ(env.Data()->familyM->GetTili(), 280);
    PeopleInfo* kid = ui->childpeo;
    ASSERT_NE(kid, nullptr);
    EXPECT_FALSE(kid->IsActive);
    EXPECT_TRUE(kid->Sex);
    EXPECT_EQ(kid->Age(), 2);
    EXPECT_EQ(kid->dateofBirth, ShellFamily::kToday - 1079);
    const int attrs[PeoAttr_count] = {30, 118, 45, 0, 80, 33, 58};
    for (int i = 0; i < PeoAttr_count; ++i) EXPECT_EQ(kid->GetPeoAttr(static_cast<PeoAttr>(i)), attrs[i]) << i;
    EXPECT_EQ(kid->SurnameId, 7);
    EXPECT_EQ(kid->NameId, 100);
    EXPECT_EQ(kid->PlaceType, PlaceType_5);
    EXPECT_FALSE(kid->IsFinishLearn);
    EXPECT_EQ(kid->XueLi, XueLi_null);
    EXPECT_EQ(kid->GetWages(), 0);
    // The gene is given but has no effect: the IQ stays as drawn (and no draw
    // for it was made).
    EXPECT_NE(kid->GetGeneInfo(gene_tangshi), nullptr);
    EXPECT_EQ(env.Box()->destext, "恭喜你！\n有一个可以领养的孩子！");
    EXPECT_EQ(f.Buttons(), (std::vector<std::string>{"查看详情", "就是他了，领养回家！", "算了,这个不满意！"}));
    f.Shot("people_adpot_offer");

    // View: the picker over the offer box, which stays.
    env.Box()->BtnClickEvent(0);
    PeoPleListUI* list = Picker(env);
    ASSERT_TRUE(list->IsShowIng());
    EXPECT_EQ(list->titletext->GetText(), "待领养孩子");
    EXPECT_EQ(list->commoninfo.dateInfoList, (std::vector<CellDataInfo*>{kid}));
    EXPECT_TRUE(env.Box()->IsShowIng());
    f.Shot("people_adpot_view");
    list->BackClick();
    ASSERT_TRUE(env.Box()->IsShowIng());

    // Adopt.
    env.Box()->BtnClickEvent(1);
    EXPECT_TRUE(kid->IsActive);
    EXPECT_EQ(kid->Father(), f.self);
    EXPECT_EQ(kid->Mother(), f.wife);
    EXPECT_EQ(f.self->childrenList.back(), kid->PeoPleID);
    EXPECT_EQ(f.wife->childrenList.back(), kid->PeoPleID);
    EXPECT_EQ(kid->WhatLayer, 5);
    const std::string text = "恭喜你成功领养了「" + kid->GetName() + "」！\n~期望他在你的帮助下可以健康成长哦～～";
    EXPECT_EQ(kid->GetName(), PeopleName::GetSurName(7) + PeopleName::GetName(true, 100));
    ASSERT_TRUE(env.Box()->IsShowIng());
    EXPECT_EQ(env.Box()->destext, text);
    EXPECT_EQ(f.Buttons(), (std::vector<std::string>{"确  定"}));
    EXPECT_EQ(env.Data()->recordM->GetRecordStr().back().showtext, text);
    EXPECT_EQ(env.Data()->chengjiuM->GetCurProcess(ChengJiu_adpot_10), adopted + 1);
    f.Shot("people_adpot_success");
    env.Box()->BtnClickEvent(0);
    EXPECT_FALSE(env.Box()->IsShowIng());
    // The adopted girl is saved with the family.
    EXPECT_NE(env.Data()->peopleM->Save().find("<p i=\"" + std::to_string(kid->PeoPleID) + "\""), std::string::npos);
}

TEST_F(AdpotUIEligible, TurningDownKeepsTheChildOutAndTheNextTryCostsAgain) {
    PeopleInfo* first = nullptr;
    {
        testsupport::ScriptedRandom draws(FoundGirlDraws());
        ui->AdpotClick();
        first = ui->childpeo;
    }
    ASSERT_NE(first, nullptr);
    env.Box()->BtnClickEvent(2);
    EXPECT_FALSE(env.Box()->IsShowIng());
    EXPECT_FALSE(first->IsActive);
    EXPECT_EQ(first->Father(), nullptr);
    EXPECT_EQ(first->Mother(), nullptr);
    EXPECT_EQ(env.Data()->peopleM->Save().find("<p i=\"" + std::to_string(first->PeoPleID) + "\""),
              std::string::npos);
    {
        testsupport::ScriptedRandom draws(FoundGirlDraws());
        ui->AdpotClick();
    }
    EXPECT_NE(ui->childpeo, first);
    EXPECT_EQ(env.Data()->familyM->GetTili(), 260);
    env.Box()->BtnClickEvent(2);
    // Opening the screen again forgets the last offer.
    ui->Show();
    EXPECT_EQ(ui->childpeo, nullptr);
}

TEST_F(AdpotUIEligible, ADeadPlayerOrShortStaminaSpendsNothing) {
    ShellFamily& f = *family;
    const int people = env.Data()->peopleM->Count();

    env.Data()->familyM->SetTiLi(19);
    {
        testsupport::ScriptedRandom draws({});  // no draw at all
        ui->AdpotClick();
    }
    EXPECT_EQ(env.Data()->familyM->GetTili(), 19);
    EXPECT_EQ(ui->childpeo, nullptr);
    EXPECT_EQ(env.Data()->peopleM->Count(), people);
    if (env.Box()->IsShowIng()) {  // the refill offer
        EXPECT_EQ(env.Box()->destext, "当前体力不足！\n是否观看视频将体力恢复满?");
        env.Box()->BtnClickEvent(1);
    }

    env.Data()->familyM->SetTiLi(300);
    f.self->DateOfDead = ShellFamily::kToday;
    {
        testsupport::ScriptedRandom draws({});
        ui->AdpotClick();
    }
    EXPECT_EQ(env.Toast()->desText, "你已out！");
    EXPECT_EQ(env.Data()->familyM->GetTili(), 300);
    EXPECT_FALSE(env.Box()->IsShowIng());
    EXPECT_EQ(env.Data()->peopleM->Count(), people);
}

TEST(AdpotUI, TheOtherParentIsWhateverSpouseReturns) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    ShellFamily f(env);
    AdpotUI* ui = Adoption(env);
    eng::Random::InitState(20261229);
    // A dead wife is still the mother.
    f.wife->DateOfDead = ShellFamily::kToday - 100;
    ui->InitChild();
    PeopleInfo* kid = ui->childpeo;
    EXPECT_EQ(ui->AppotBoxClick(1), 1);
    EXPECT_EQ(kid->Mother(), f.wife);
    EXPECT_EQ(f.wife->childrenList.back(), kid->PeoPleID);
    env.Box()->Hide();

    // A woman who never married is her child's only parent.
    PeopleInfo* aunt = env.Data()->peopleM->GeneralPeopleInfo(true);
    aunt->Sex = true;
    aunt->SetDateOfBirth(ShellFamily::kToday - 35 * 360);
    env.Data()->familyM->ChangeSelfInfoKey(aunt);
    ui->InitChild();
    kid = ui->childpeo;
    ui->AppotBoxClick(1);
    EXPECT_EQ(kid->Mother(), aunt);
    EXPECT_EQ(kid->Father(), nullptr);
    EXPECT_TRUE(kid->fatheridlist.empty());
}

TEST(AdpotUI, OfferedChildrenAreSmallAndTheirAttributesInRange) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    ShellFamily f(env);
    AdpotUI* ui = Adoption(env);
    eng::Random::InitState(77);
    std::set<int> ages;
    int girls = 0, doubled = 0, noConscience = 0;
    const int n = 600;
    for (int i = 0; i < n; ++i) {
        ui->InitChild();
        PeopleInfo* k = ui->childpeo;
        ASSERT_FALSE(k->IsActive);
        ages.insert(k->Age());
        girls += k->Sex;
        for (int a = 0; a < PeoAttr_count; ++a) {
            const int v = k->GetPeoAttr(static_cast<PeoAttr>(a));
            if (a == PeoAttr_lx && v == 0) {
                ++noConscience;
                continue;
            }
            const bool plain = v >= 30 && v <= 59;
            const bool twice = v >= 60 && v <= 118 && v % 2 == 0;
            ASSERT_TRUE(plain || twice) << "attribute " << a << " = " << v;
            doubled += v >= 60;
        }
    }
    EXPECT_EQ(ages, (std::set<int>{0, 1, 2}));
    EXPECT_GT(girls, n / 3);
    EXPECT_LT(girls, 2 * n / 3);
    EXPECT_GT(doubled, 0);
    EXPECT_GT(noConscience, 0);
}
