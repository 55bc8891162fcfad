// Intimacy, divorce and quarrel with the spouse on the relatives screen.
#include <gtest/gtest.h>

#include "RelativesWorld.h"
#include "core/LgManager.h"
#include "core/RecordManager.h"
#include "people/GuanXIUI.h"
#include "support/ScriptedRandom.h"
#include "support/LaidOutScreen.h"

namespace {

// The base builds the family before ui is constructed, and the constructor then selects the wife
// by hand in place of a tap, so a test can call the screen's events directly.
struct Spouse : RelativesWorld {
    testsupport::LaidOutScreen<GuanXIUI> ui{"guanxi"};
    explicit Spouse(int children = 2) {
        ui.Init();
        // The base's son and daughter leave both parents' lists, so the couple has exactly
        // `children` children. Spouse(3) gives a girl of 5, a boy of 6 and a girl of 7.
        for (PeopleInfo* p : {self, wife}) p->childrenList.clear();
        for (int i = 0; i < children; ++i) Parent(Make(i % 2 == 0, 5 + i), self, wife);
        ui.selDateInfo = wife;
    }
    // Sets what the wife feels for the player, the same direction that Cof(wife) reads back.
    void Affection(int64_t v) { wife->SetCof(self->PeoPleID, v); }
    size_t Records() const { return gdm->recordM->GetRecordStr().size(); }
};

}  // namespace

TEST(SpouseInteractions, PregnancyRefusesBothWithoutADraw) {
    Spouse w;
    w.wife->HuaiYunTime = w.kToday + 30;
    // The empty script stands for both refusals coming before any roll; the affection of 0 and the
    // mood of 100 must stay as they were.
    testsupport::ScriptedRandom none({});
    EXPECT_EQ(w.ui.QinMiEvent(), 1);
    EXPECT_EQ(w.Box()->destext, "「" + w.wife->GetName() + "」拒绝了你!\n并且说到：怀孕了小心惊动小宝宝！");
    EXPECT_EQ(w.ui.LiHunEvent(), 1);
    EXPECT_EQ(w.Box()->destext, "「" + w.wife->GetName() + "」拒绝了你！\n说：为了肚子里面的孩子我们暂时不能离婚！");
    EXPECT_EQ(w.Cof(w.wife), 0);
    EXPECT_EQ(w.self->GetPeoAttr(PeoAttr_xq), 100);
}

TEST(SpouseInteractions, NoRoomForMoreChildren) {
    {
        Spouse w(0);  // no house, no child: refused below 20
        testsupport::ScriptedRandom draws({19});
        w.ui.QinMiEvent();
        EXPECT_EQ(w.Box()->destext, "「" + w.wife->GetName() + "」拒绝了你!\n并且说到：\n我不想我的孩子生下来和我们一起租房子住！");
    }
    {
        Spouse w(3);  // three children: refused 80 in 100
        testsupport::ScriptedRandom draws({79});
        w.ui.QinMiEvent();
        EXPECT_NE(w.Box()->destext.find("租房子"), std::string::npos);
    }
    {
        Spouse w(3);
        // A refusal for the room ends after one draw. Here 80 is not below 80, so the chance is
        // rolled too, and the failure takes two more draws; Left() shows that the four were used.
        testsupport::ScriptedRandom draws({80, 99, 1, 2});  // passes the room check, then fails the chance
        w.ui.QinMiEvent();
        EXPECT_EQ(w.Box()->destext.find("租房子"), std::string::npos);
        EXPECT_EQ(draws.Left(), 0u);
    }
}

TEST(SpouseInteractions, IntimacyAtAffection140SucceedsNinetyInAHundred) {
    {
        Spouse w(0);
        w.Affection(140);
        // room 20 passes, chance 89 < 90, mood +2, health +3, affection +4, no pregnancy
        testsupport::ScriptedRandom draws({20, 89, 2, 3, 4, 0.9});
        size_t lines = w.Records();
        EXPECT_EQ(w.ui.QinMiEvent(), 1);
        EXPECT_EQ(w.Box()->destext, "你和「" + w.wife->GetName() + "」一起渡过了一个美好的时光!\n(好感度+4)\n( 「心情 +2」「健康 +3」) ");
        EXPECT_EQ(w.Cof(w.wife), 144);
        EXPECT_EQ(w.self->GetPeoAttr(PeoAttr_xq), 102);
        EXPECT_EQ(w.self->GetPeoAttr(PeoAttr_jk), 103);
        EXPECT_EQ(w.Records(), lines);
        EXPECT_FALSE(w.wife->IsHuaiYun());
    }
    {
        Spouse w(0);
        w.Affection(140);
        // 90 is not below the chance of 90, so it fails. The next draw is the loss of affection:
        // 140 - 3 = 137.
        testsupport::ScriptedRandom draws({20, 90, 3, 1});
        w.ui.QinMiEvent();
        EXPECT_EQ(w.Box()->destext, "「" + w.wife->GetName() + "」以身体不舒服为由拒绝了你！\n(好感度-3)");
        EXPECT_EQ(w.Cof(w.wife), 137);
    }
    {
        // a pregnancy goes into the box and the life log
        Spouse w(0);
        w.Affection(140);
        // The 0.1 brings the pregnancy where 0.9 above did not, and a pregnancy takes one more
        // draw, the 30.
        testsupport::ScriptedRandom draws({20, 0, 1, 1, 1, 0.1, 30});
        size_t lines = w.Records();
        w.ui.QinMiEvent();
        EXPECT_TRUE(w.wife->IsHuaiYun());
        EXPECT_NE(w.Box()->destext.find("\n你发现「" + w.wife->GetName() + "」怀上了你的孩子！"), std::string::npos);
        EXPECT_EQ(w.Records(), lines + 1);
        // The log line is the whole text of the box, not just the sentence about the pregnancy.
        EXPECT_EQ(w.gdm->recordM->GetRecordStr().back().showtext, w.Box()->destext);
    }
    {
        // a female player skips the room check: the first draw is the chance
        Spouse w(0);
        // Both sexes are swapped, so the couple still has one of each; true is female.
        w.self->Sex = true;
        w.wife->Sex = false;
        w.Affection(140);
        // Were the room check made, 90 would pass it and the 1 would then win the chance, so the
        // refusal proves that 90 was taken as the chance roll.
        testsupport::ScriptedRandom draws({90, 1, 2});
        w.ui.QinMiEvent();
        EXPECT_NE(w.Box()->destext.find("拒绝了你"), std::string::npos);
        EXPECT_EQ(draws.Left(), 0u);
    }
}

TEST(SpouseInteractions, DivorceChanceAndItsResult) {
    {
        Spouse w;
        w.Affection(80);  // chance 1
        // The roll must be below the chance: with a chance of 1 just a 0 succeeds, so 1 is the
        // lowest roll that is refused.
        testsupport::ScriptedRandom draws({1});
        w.ui.LiHunEvent();
        EXPECT_NE(w.Box()->destext.find("我什么都可以没有"), std::string::npos);
        EXPECT_TRUE(w.self->Spouse() == w.wife);
    }
    {
        Spouse w;
        w.self->Sex = true;
        w.wife->Sex = false;
        w.Affection(500);  // chance 1 + 5
        // A chance of 6 is won by 0 to 5, so 6 is again the first refused roll.
        testsupport::ScriptedRandom draws({6});
        w.ui.LiHunEvent();
        EXPECT_NE(w.Box()->destext.find("我什么都可以没有"), std::string::npos);
    }
    {
        Spouse w;
        w.Affection(80);
        // An odd sum shows the rounding: 1001 + 0 halved is 500, with the remainder dropped.
        w.self->SetInitDeposit(1001);
        w.wife->SetInitDeposit(0);
        // chance 0 < 1; conscience -5, mood -6, fame -7; the children split; the two affections
        testsupport::ScriptedRandom draws({0, 5, 6, 7, 0, 700, 800});
        size_t lines = w.Records();
        EXPECT_EQ(w.ui.LiHunEvent(), 1);
        EXPECT_EQ(w.Box()->titletext, "离婚结果");
        EXPECT_EQ(w.Buttons(), (std::vector<std::string>{"单身快乐！"}));
        const std::string& d = w.Box()->destext;
        EXPECT_NE(d.find("¥1,001 & ¥0 离婚之后存款平分为：¥500!"), std::string::npos) << d;
        EXPECT_NE(d.find("跟随你:1个，跟随「" + w.wife->GetName() + "」:1个"), std::string::npos) << d;
        EXPECT_NE(d.find("\n( 「良心 -5」「心情 -6」「名声 -7」) "), std::string::npos) << d;
        EXPECT_EQ(w.self->Spouse(), nullptr);
        EXPECT_EQ(w.Records(), lines + 1);
        // The single button has no further effect checked here than closing the box; the divorce
        // itself is complete before the press.
        w.Box()->BtnClickEvent(0);
        EXPECT_FALSE(w.Box()->IsShowIng());
    }
}

TEST(SpouseInteractions, QuarrelAlwaysLowersTheAffectionLast) {
    Spouse w;
    w.Affection(50);
    // No chance is rolled: the draws are conscience, mood and fame, then the loss of affection.
    // The box names the first three amounts but not the last, so the 19 is checked through the
    // affection: 50 - 19 = 31.
    testsupport::ScriptedRandom quarrel({2, 3, 7, 19});
    EXPECT_EQ(w.ui.ChaoJiaEvent(), 1);
    EXPECT_EQ(w.Box()->destext, "你和「" + w.wife->GetName() +
                                    "」大吵大闹了一次！\n彼此好感度降低！\n（温馨提示:不要学习tavilo吵架哦～此功能纯属娱乐）\n"
                                    "( 「良心 -2」「心情 -3」「名声 -7」) ");
    EXPECT_EQ(w.Cof(w.wife), 31);
    EXPECT_EQ(quarrel.Left(), 0u);
}
