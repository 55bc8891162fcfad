// The heir picker and the estate division after the player's death.
#include <gtest/gtest.h>

#include "RelativesWorld.h"
#include "core/LgManager.h"
#include "core/RecordManager.h"
#include "engine/Log.h"
#include "people/GuanXIUI.h"
#include "people/JiChengSelPeoUI.h"
#include "people/YiChanConfigUI.h"
#include "support/ScriptedRandom.h"
#include "support/LaidOutScreen.h"

namespace {

// The player of 40 dies; his children are the son and the daughter.
struct Heirs : RelativesWorld {
    // The RelativesWorld base is built before these members, so its people already exist when the
    // screens and the extra relatives are set up.
    testsupport::LaidOutScreen<JiChengSelPeoUI> picker{"jichengselpeo"};
    testsupport::LaidOutScreen<YiChanConfigUI> estate{"yichan"};
    PeopleInfo* picked = nullptr;
    PeopleInfo* grandchild = nullptr;
    PeopleInfo* nephew = nullptr;
    Heirs() {
        picker.Init();
        estate.Init();
        grandchild = Make(true, 1);
        Parent(grandchild, son, nullptr);
        PeopleInfo* brother = Make(false, 42);
        Parent(brother, father, mother);
        nephew = Make(false, 12);
        Parent(nephew, brother, nullptr);
        self->DateOfDead = kToday;
        // The picker reports the choice as a CellDataInfo, and the cast turns it back into the
        // person. No other code puts a person into picked, so a null there means the click was
        // refused. The lambda holds this, so a Heirs must stay where it was built.
        picker.onDateClickEvent = [this](CellDataInfo* d, int) { picked = static_cast<PeopleInfo*>(d); };
    }
};

}  // namespace

TEST(HeirPicker, TabsListChildrenGrandchildrenAndNephewsWithTheRuleLine) {
    Heirs w;
    w.picker.Show();
    // Show raises this shared flag and BackClick must lower it again; left raised, it would
    // outlive the picker.
    EXPECT_TRUE(GuanXIUI::IsHideEditName);
    EXPECT_EQ(w.picker.jichengdestext, "非玩家子女需要\n好感度达到「-99+」才能被选为继承人！");
    EXPECT_EQ(w.picker.ShownList(), (std::vector<CellDataInfo*>{w.son, w.daughter}));
    w.picker.FuncNodeClick(FunGuanXI_sunbei);
    EXPECT_EQ(w.picker.ShownList(), (std::vector<CellDataInfo*>{w.grandchild}));
    w.picker.FuncNodeClick(FunGuanXI_zhishengbei);
    EXPECT_EQ(w.picker.ShownList(), (std::vector<CellDataInfo*>{w.nephew}));
    // the three tabs in between list nobody: the list stays
    w.picker.FuncNodeClick(FunGuanXI_fubei);
    EXPECT_EQ(w.picker.curguanxifun, FunGuanXI_fubei);
    EXPECT_EQ(w.picker.ShownList(), (std::vector<CellDataInfo*>{w.nephew}));
    EXPECT_EQ(w.picker.jichengdestext, "非玩家子女需要\n好感度达到「-99+」才能被选为继承人！");
    w.picker.BackClick();
    EXPECT_FALSE(w.picker.IsShowIng());
    EXPECT_FALSE(GuanXIUI::IsHideEditName);
}

TEST(HeirPicker, AffectionDecidesOutsideTheChildrenTab) {
    Heirs w;
    w.picker.Show();
    // Far below -99, yet the son is accepted, because the rule is not applied on the children's
    // tab.
    w.son->SetCof(w.self->PeoPleID, -500);
    w.picker.DateCellClick(w.son, 0);
    EXPECT_EQ(w.picked, w.son);
    w.picked = nullptr;
    w.picker.FuncNodeClick(FunGuanXI_sunbei);
    // One below the bound: -100 is refused with the rule in a box, and -99 further down is
    // accepted, so the bound itself is enough.
    w.grandchild->SetCof(w.self->PeoPleID, -100);
    w.picker.DateCellClick(w.grandchild, 0);
    EXPECT_EQ(w.picked, nullptr);
    EXPECT_EQ(w.Box()->destext, "非玩家子女需要\n好感度达到「-99+」才能被选为继承人！");
    EXPECT_EQ(w.Box()->popBoxInfo.onClickEvent(0), 0);
    w.grandchild->SetCof(w.self->PeoPleID, -99);
    w.picker.DateCellClick(w.grandchild, 0);
    EXPECT_EQ(w.picked, w.grandchild);
    // no entry reads 0
    w.picker.DateCellClick(w.nephew, 0);
    EXPECT_EQ(w.picked, w.nephew);
    EXPECT_TRUE(w.picker.IsShowIng());
}

TEST(HeirPicker, TheDeadAreMourned) {
    Heirs w;
    w.picker.Show();
    // She dies after Show has listed her, so the click itself has to check for death. On the
    // children's tab affection cannot be the reason for the refusal.
    w.daughter->DateOfDead = w.kToday - 5;
    w.picker.DateCellClick(w.daughter, 0);
    EXPECT_EQ(w.picked, nullptr);
    EXPECT_EQ(w.Toast()->desText, "逝者安息！");
}

TEST(Estate, FirstShares) {
    // others is the number of the heir's siblings; s0, s1 and s2 are the percentages expected for
    // the heir, the spouse and the other children together.
    struct Case {
        bool spouse;
        int others;
        int s0, s1, s2;
    };
    // The numbers fit one equal part per person, rounded down, with the rest going to the other
    // children. With a spouse and one other child, 100 / 3 gives 33 and 33, and 34 is left; with
    // two others, 100 / 4 gives 25 and 25, and 50 is left.
    for (const Case& c : {Case{false, 0, 100, 0, 0}, Case{true, 1, 33, 33, 34}, Case{true, 2, 25, 25, 50},
                          Case{false, 2, 33, 0, 67}}) {
        Heirs w;
        if (!c.spouse) w.wife->DateOfDead = w.kToday - 1;
        // The son and daughter of the base family would count as other children, so both parents'
        // lists are emptied first.
        for (PeopleInfo* p : {w.self, w.wife}) p->childrenList.clear();
        PeopleInfo* heir = w.Make(false, 20);
        PeopleWorld::Parent(heir, w.self, nullptr);
        for (int i = 0; i < c.others; ++i) PeopleWorld::Parent(w.Make(true, 15 + i), w.self, nullptr);
        w.estate.Show(heir);
        EXPECT_EQ(w.estate.Share(0), c.s0);
        EXPECT_EQ(w.estate.Share(1), c.s1);
        EXPECT_EQ(w.estate.Share(2), c.s2);
        EXPECT_EQ(w.estate.rowShown[1], c.spouse);
        EXPECT_EQ(w.estate.rowShown[2], c.others > 0);
    }
}

TEST(Estate, AMillionAt25_25_50) {
    Heirs w;
    // With the daughter this makes two other children, so the estate is cut in four: 25% for the
    // heir, 25% for the wife and 50% for the two others, who get 250,000 each.
    PeopleInfo* third = w.Make(false, 8);
    PeopleWorld::Parent(third, w.self, w.wife);
    w.self->SetInitDeposit(1000000);
    w.self->AddHouse(3);
    w.estate.Show(w.son);
    EXPECT_EQ(w.estate.rowNum[0], "25% (¥250,000)");
    EXPECT_EQ(w.estate.rowText[0], "继承人：" + w.son->GetName() + " \n获得遗产比例");
    EXPECT_EQ(w.estate.rowText[1], "妻子：" + w.wife->GetName() + " \n获得遗产比例");
    EXPECT_EQ(w.estate.rowText[2], "其余：2个子女 \n获得遗产比例");
    EXPECT_EQ(w.estate.jichengdestext.rfind("遗产总额：¥1,000,000(现金）\n剩余可分配比例：0%\n", 0), 0u);
    w.estate.SureClick();  // no video: granted at once
    EXPECT_EQ(w.son->Deposit(), 250000);
    EXPECT_EQ(w.wife->Deposit(), 250000);
    EXPECT_EQ(w.daughter->Deposit(), 250000);
    EXPECT_EQ(third->Deposit(), 250000);
    // The house is not divided: it goes whole to the heir.
    EXPECT_EQ(w.son->houseList, (std::vector<int32_t>{3}));
    EXPECT_EQ(w.self->Deposit(), 0);
}

TEST(Estate, AFailedVideoChangesNothing) {
    Heirs w;
    w.self->SetInitDeposit(1000);
    w.estate.Show(w.son);
    PalyAdsInfo failed;
    failed.asdState = AdsState_playError;
    w.estate.PlayAds_JiCheng(failed);
    EXPECT_EQ(w.self->Deposit(), 1000);
    EXPECT_TRUE(w.estate.IsShowIng());
    w.estate.CancelClick();
    EXPECT_FALSE(w.estate.IsShowIng());
}

TEST(Estate, SlidersNeverPassTheRemainder) {
    Heirs w;
    w.estate.Show(w.son);
    // Once the others hold 30 and 20, a request for 100 is cut to 100 - 30 - 20 = 50, so the three
    // shares cannot sum above 100.
    w.estate.SliderClick(1, 30);
    w.estate.SliderClick(2, 20);
    w.estate.SliderClick(0, 100);
    EXPECT_EQ(w.estate.Share(0), 50);
    EXPECT_EQ(w.estate.jichengdestext.find("剩余可分配比例：0%"), w.estate.jichengdestext.find("剩余"));
}

TEST(Estate, AnOffendedSpouseBurnsPartOfAFortune) {
    Heirs w;
    w.daughter->DateOfDead = w.kToday - 1;  // one other child: the son; the heir is the grandchild
    PeopleInfo* heir = w.grandchild;
    w.self->SetInitDeposit(20000000);
    w.fm->SetShengwang(0);
    w.estate.Show(heir);
    // The other rows go down first to free their percentages; the heir's slider cannot rise above
    // what they leave.
    w.estate.SliderClick(1, 0);
    w.estate.SliderClick(2, 0);
    w.estate.SliderClick(0, 100);
    eng::LogCapture log;
    // the loss divisor's top value (10..37 for a spouse), then 20..39 and 100..199
    testsupport::ScriptedRandom draws({37, 20, 100});
    w.estate.HandleFenGeEvent();
    EXPECT_EQ(draws.Left(), 0u);
    // Integer division: 20000000 / 37 is 540540. It leaves the player's deposit at once, so the
    // heir is later paid 19459460.
    const int64_t loss = 20000000 / 37;
    EXPECT_EQ(w.self->Deposit(), 20000000 - loss);
    EXPECT_EQ(w.fm->GetShengWang(), -110);
    const std::string& d = w.Box()->destext;
    EXPECT_EQ(d.rfind("你的「" + w.wife->GetName() + "(妻子)」\n对你的不公平财产分割极为不满！", 0), 0u) << d;
    EXPECT_NE(d.find("资金损失：" + CommonData::MoneySplit(loss)), std::string::npos);
    const std::string tail = "\n( 家族声望 -110 )";
    EXPECT_EQ(d.substr(d.size() - tail.size()), tail);
    EXPECT_EQ(w.gdm->recordM->GetRecordStr().back().showtext, d);
    EXPECT_TRUE(log.Contains("「nao=1」"));
    EXPECT_EQ(heir->Deposit(), 0);  // paid when the box is answered
    w.Box()->BtnClickEvent(0);
    EXPECT_EQ(heir->Deposit(), 20000000 - loss);
    EXPECT_FALSE(w.estate.IsShowIng());
}

TEST(Estate, AChildLeftWithNothingIsOffendedAndTheLineIsWrittenWithoutChildrenToo) {
    {
        Heirs w;
        w.daughter->DateOfDead = w.kToday - 1;
        w.self->SetInitDeposit(20000000);
        w.estate.Show(w.grandchild);
        // The wife keeps 10, so only the other child is left with nothing, and the box names the
        // children instead of her.
        w.estate.SliderClick(2, 0);
        w.estate.SliderClick(1, 10);
        w.estate.SliderClick(0, 90);
        testsupport::ScriptedRandom draws({37, 25, 150});
        w.estate.HandleFenGeEvent();
        EXPECT_EQ(w.Box()->destext.rfind("你的其他孩子\n对你的不公平财产分割极为不满！", 0), 0u);
    }
    {
        // the heir's only sibling is dead and the spouse is offended: the children's line still comes, with 0
        Heirs w;
        w.daughter->DateOfDead = w.kToday - 1;
        w.self->SetInitDeposit(20000000);
        w.estate.Show(w.son);
        ASSERT_TRUE(w.estate.otherchildlist.empty());
        w.estate.SliderClick(1, 0);
        w.estate.SliderClick(0, 100);
        eng::LogCapture log;
        // 10 is the smallest divisor for a spouse and so the greatest loss: 20000000 / 10 =
        // 2000000.
        testsupport::ScriptedRandom draws({10, 20, 100});
        w.estate.HandleFenGeEvent();
        EXPECT_TRUE(log.Contains("实际获得:0 「nao=1」"));
        EXPECT_TRUE(w.Box()->IsShowIng());
    }
}

TEST(Estate, HugeSavingsAreSplitWithoutOverflow) {
    {
        Heirs w;
        w.wife->DateOfDead = w.kToday - 1;
        w.daughter->DateOfDead = w.kToday - 1;
        // Multiplying by 100 before dividing would give 10^19, above the int64 limit of about 9.22
        // * 10^18.
        w.self->SetInitDeposit(100000000000000000LL);  // 10^17, alone
        w.estate.Show(w.son);
        // fairness needs someone else: the heir alone is never offended, and no draw is made
        testsupport::ScriptedRandom none({});
        w.estate.HandleFenGeEvent();
        EXPECT_EQ(w.son->Deposit(), 100000000000000000LL);
    }
    // At 50 the plain product would still fit; at 100 it would be about 9.3 * 10^18 and overflow.
    // The exact half ends in 49.5 and is cut down to 49. A double could not hold these last
    // digits.
    EXPECT_EQ(YiChanConfigUI::ShareOf(93000000000000099LL, 50), 46500000000000049LL);
    EXPECT_EQ(YiChanConfigUI::ShareOf(93000000000000099LL, 100), 93000000000000099LL);
    EXPECT_EQ(YiChanConfigUI::ShareOf(1000001, 33), 1000001LL * 33 / 100);
    EXPECT_EQ(YiChanConfigUI::ShareOf(-150, 50), -75);
}
