// The housing market: prices by year, a damaged house section, and the house
// screen on the whole game (both tabs, buying, selling, gifts, refusals).
#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "core/CommonData.h"
#include "core/SaveFormatError.h"
#include "economy/HouseInfo.h"
#include "economy/HouseListUI.h"
#include "economy/HouseManager.h"
#include "engine/Random.h"
#include "engine/Xml.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "people/ChengHuUI.h"
#include "people/PeopleInfo.h"
#include "support/ScriptedRandom.h"
#include "ui/ScroViewCell.h"
#include "ui/ScroViewList.h"
#include "ui/ShellTestEnv.h"

namespace {

std::string TextOf(ScroViewCell* row, const char* part) { return row->Part(part)->Get<eng::Text>()->GetText(); }

// Returns the first cell in use in cell order, or null when the list shows nothing, so callers
// check the result before they use it.
ScroViewCell* FirstRow(ScroViewList* list) {
    for (ScroViewCell* c : list->cellList)
        if (c->IsUse() && c->CellData) return c;
    return nullptr;
}

// Counts the records behind the list, not the cells on screen, so it gives the full 15 even if
// fewer rows fit.
int Rows(ScroViewList* list) { return static_cast<int>(list->__tempDataInfoList.size()); }

}  // namespace

// Walks three house types through 39 years with a fixed seed, so a failure can be repeated with
// the same numbers.
TEST(HousePrices, OneStepAYearAlwaysWholeMultiplesOf5000) {
    for (int type : {0, 7, 17}) {
        HouseInfo h;
        h.HouseType = type;
        h.Seed = 424242;
        int64_t prev = -1;
        for (int year = 2022; year <= 2060; ++year) {
            int64_t p = h.GetPriceInYear(year);
            // The same year is asked twice in a row: the first call must leave nothing behind that
            // changes the second.
            EXPECT_EQ(p, h.GetPriceInYear(year)) << year;
            EXPECT_GE(p, 0);
            EXPECT_EQ(p % 5000, 0) << type << " " << year;
            prev = p;
        }
        (void)prev;
        // A year's price does not depend on the years asked before it.
        HouseInfo fresh;
        fresh.HouseType = type;
        fresh.Seed = 424242;
        // The first house has been asked for 2022 to 2060 and the fresh one for nothing. Equal
        // prices mean that type, seed and year alone decide the result, so no price has to be
        // stored.
        EXPECT_EQ(fresh.GetPriceInYear(2122), h.GetPriceInYear(2122));
    }
}

// Our prices for one house, pinned: a change in the walk's draws, their
// order or the float steps shows here. 2022 is the first game year, one
// step from the table price; every later year is one step more.
TEST(HousePrices, PinnedForOneSeed) {
    HouseInfo h;
    h.HouseType = 3;
    h.Seed = 777001;
    // The table holds prices in units of ten thousand, so they are multiplied up to the unit
    // GetPriceInYear uses.
    const int64_t base = h.GetHouseTempInfo().price * 10000;
    // A generator of the test's own with the house's seed repeats the first draw of the price
    // walk.
    eng::RandomGen rng(h.Seed);
    // The first step is a normal draw around the table price with a spread of one percent. It is
    // done in float, as rounding in another type could move the result over a 5000 limit.
    const float first = CommonData::NormalRand(static_cast<float>(base), static_cast<float>(base) * 0.01f, rng);
    // The fraction is dropped first, then integer division rounds down to a multiple of 5000:
    // 1473900 / 5000 is 294, and 294 * 5000 is 1470000.
    EXPECT_EQ(h.GetPriceInYear(2022), static_cast<int64_t>(first) / 5000 * 5000);
    struct Case {
        int year;
        int64_t price;
    } cases[] = {{2022, 1470000}, {2023, 1455000}, {2122, 1290000}};
    for (const Case& c : cases) {
        EXPECT_EQ(h.GetPriceInYear(c.year), c.price) << c.year;
        EXPECT_EQ(c.price % 5000, 0);
        EXPECT_GE(c.price, 0);
    }
}

TEST(HouseSection, AHouseTypeOutsideTheTableFailsTheLoad) {
    // Two types past the end of the table and one below its start, so both ends of the range are
    // checked.
    for (const char* type : {"99", "19", "-1"}) {
        std::string text = std::string("<housemanager housekey=\"1\"><houselist><house id=\"1\" type=\"") + type +
                           "\" seed=\"1\" buytime=\"0\" buyprice=\"0\" /></houselist></housemanager>";
        eng::XmlDoc doc;
        // The text must parse. Otherwise the exception expected below could not be put down to the
        // house type.
        ASSERT_TRUE(doc.load_string(text.c_str()));
        HouseManager m;
        // The section reports a bad type by throwing, not through a return value, so whoever loads
        // it has to catch SaveFormatError.
        EXPECT_THROW(m.Open(doc.first_child()), SaveFormatError) << type;
    }
}

TEST(HouseChange, IsWrittenWithTwoDecimalsInItsColour) {
    struct Case {
        int64_t today, bought;
        const char* text;
    } cases[] = {
        {10000000, 10000000, "(<color=red>+0.00%</color>)"},
        {12100000, 10200000, "(<color=red>+18.63%</color>)"},
        {9500000, 10000000, "(<color=green>-5.00%</color>)"},
    };
    for (const Case& c : cases) EXPECT_EQ(HouseListUI::ChangeText(c.today, c.bought), c.text) << c.today;
}

// Gives each test a whole game on its main screen with a freshly drawn market. The pointers belong
// to the game in env and are valid only as long as it is.
struct HouseScreen : ::testing::Test {
    ShellTestEnv env;
    HouseListUI* ui = nullptr;
    HouseManager* hm = nullptr;
    void SetUp() override {
        ASSERT_TRUE(env.ToMainScreen());
        ui = env.Root().GetScreen<HouseListUI>(ScreenId_HouseListUI);
        hm = env.Data()->houseM.get();
        ASSERT_TRUE(ui && hm);
        hm->GeneralSellList();
    }
    // Adds the difference between the wanted and the present savings, which may be negative: going
    // from 500 to 100 adds -400.
    void SetSavings(int64_t v) { env.Player()->AddMoney(v - env.Player()->Deposit()); }
};

TEST_F(HouseScreen, BuyThenSellOnBothTabs) {
    ui->Show();
    ASSERT_TRUE(ui->IsShowIng());
    EXPECT_EQ(ui->numtext->GetText(), "房源数量: 15");
    EXPECT_EQ(Rows(ui->marketdateScroList), 15);
    EXPECT_FALSE(ui->nosellhouse->ActiveSelf());
    EXPECT_TRUE(ui->marketNode->ActiveSelf());
    EXPECT_FALSE(ui->myhousenode->ActiveSelf());
    ScroViewCell* row = FirstRow(ui->marketdateScroList);
    ASSERT_TRUE(row);
    auto* house = static_cast<HouseInfo*>(row->CellData);
    // Price and name are copied now, because the house itself is gone after the sale further down
    // while the later checks still need both.
    const int64_t price = house->GetPrice();
    const std::string name = house->GetName();
    EXPECT_EQ(TextOf(row, "name"), name);
    EXPECT_EQ(TextOf(row, "des"), "户型: " + house->GetDes());
    EXPECT_EQ(TextOf(row, "price"), "售卖价格: " + CommonData::MoneySplit(price));
    env.T().Frames(1);
    env.T().Screenshot("houselist_market");

    // Cancel changes nothing; short savings keep the box open.
    SetSavings(price - 1);
    ASSERT_TRUE(row->node()->Get<eng::Button>()->Click());
    ASSERT_TRUE(env.Box()->IsShowIng());
    EXPECT_EQ(env.Box()->destext, "你是否打算为自己\n购买「" + name + "」房产？\n所需资金:" + CommonData::MoneySplit(price));
    env.T().Frames(1);
    env.T().Screenshot("houselist_buybox");
    // In this box button 1 cancels and button 0 confirms.
    env.Box()->BtnClickEvent(1);
    EXPECT_FALSE(env.Box()->IsShowIng());
    EXPECT_EQ(hm->selllist.size(), 15u);
    // Calls the row's handler directly to open the box again. The refused purchase leaves it open,
    // so the next attempt confirms in the same box without another tap.
    ui->DateCellClick(house, 0);
    env.Box()->BtnClickEvent(0);
    EXPECT_TRUE(env.Box()->IsShowIng());
    EXPECT_EQ(env.Toast()->desText, "存款不足");
    EXPECT_EQ(env.Player()->Deposit(), price - 1);
    EXPECT_EQ(env.Player()->GetHouseNum(), 0);

    // Savings equal to the price pay it.
    SetSavings(price);
    env.Box()->BtnClickEvent(0);
    // The success message takes the place of the question in the open box, so it needs one more
    // confirm before the box closes.
    EXPECT_TRUE(env.Box()->IsShowIng());
    EXPECT_EQ(env.Box()->destext, "购买成功！\n恭喜你获得新房「" + name + "」!!");
    EXPECT_EQ(env.Player()->Deposit(), 0);
    EXPECT_EQ(env.Player()->houseList, std::vector<int32_t>{house->HouseId});
    // The purchase stores the price paid and the current day on the house. The owned tab later
    // takes its purchase year, change and profit from them.
    EXPECT_EQ(house->BuyPrice, price);
    EXPECT_EQ(house->BuyTime, env.Data()->Day);
    env.Box()->BtnClickEvent(0);
    EXPECT_FALSE(env.Box()->IsShowIng());
    EXPECT_EQ(ui->numtext->GetText(), "房源数量: 14");
    EXPECT_EQ(Rows(ui->marketdateScroList), 14);

    // The owned tab, through its toggle.
    ui->functogarr[HouseNodeType_self]->SetIsOn(true);
    EXPECT_EQ(ui->curindex, HouseNodeType_self);
    EXPECT_TRUE(ui->myhousenode->ActiveSelf());
    EXPECT_FALSE(ui->marketNode->ActiveSelf());
    EXPECT_EQ(ui->numtext->GetText(), "拥有房产: 1");
    EXPECT_EQ(ui->housedestext->GetText(), "最美的路，永远是回家的路");
    ScroViewCell* own = FirstRow(ui->owndateScroList);
    ASSERT_TRUE(own);
    const std::string year = std::to_string(env.Data()->GetTimeInfo().year);
    // Prices change by the year, and it is still the year of purchase. Both amounts are therefore
    // equal and the change is +0.00%.
    EXPECT_EQ(TextOf(own, "price"), "购买时间: " + year + "年\n购买价格: " + CommonData::MoneySplit(price) +
                                        "\n售卖价格: " + CommonData::MoneySplit(price) + "(<color=red>+0.00%</color>)");
    env.T().Frames(1);
    env.T().Screenshot("houselist_own");

    // Selling: cancel first, then confirm.
    ASSERT_TRUE(own->node()->Get<eng::Button>()->Click());
    EXPECT_EQ(env.Box()->destext, "你是否打算出售「" + name + "」房产？\n售卖价格：" + CommonData::MoneySplit(price) +
                                      "\n利润：" + CommonData::MoneySplit(0) + "\n(注意不要卖完了自己都没地方居住了哦～～)");
    env.Box()->BtnClickEvent(1);
    EXPECT_EQ(env.Player()->GetHouseNum(), 1);
    ui->DateCellClick(house, 0);
    // The number is kept before the sale, because the house is removed by it and must not be read
    // afterwards.
    const int id = house->HouseId;
    env.Box()->BtnClickEvent(0);
    EXPECT_FALSE(env.Box()->IsShowIng());
    // The purchase left nothing in the savings, so they now hold exactly the sale price.
    EXPECT_EQ(env.Player()->Deposit(), price);
    EXPECT_EQ(env.Toast()->desText, "售卖成功！获得资金:「" + CommonData::MoneySplit(price) + "」");
    EXPECT_EQ(hm->GetHouseInfo(id), nullptr);
    EXPECT_EQ(env.Player()->GetHouseNum(), 0);
    EXPECT_TRUE(ui->nobuyhouse->ActiveSelf());
    EXPECT_EQ(ui->numtext->GetText(), "拥有房产: 0");
    env.T().Frames(1);
    env.T().Screenshot("houselist_own_empty");

    // The tab is remembered between openings.
    ASSERT_TRUE(env.T().Click("saferect/houselistui/backbtn"));
    EXPECT_FALSE(ui->IsShowIng());
    ui->Show();
    // The remembered tab is kept in curindex, and Show sets the toggles to match it.
    EXPECT_EQ(ui->curindex, HouseNodeType_self);
    EXPECT_TRUE(ui->functogarr[HouseNodeType_self]->IsOn());
    EXPECT_FALSE(ui->functogarr[HouseNodeType_market]->IsOn());
}

TEST_F(HouseScreen, ARowOfALastYearsHouseOnlyRedrawsTheList) {
    ui->Show();
    ScroViewCell* row = FirstRow(ui->marketdateScroList);
    ASSERT_TRUE(row);
    // A new year's market while the rows still show last year's houses; the
    // new houses may take the old ones' addresses.
    hm->YearBeginEvent();
    eng::Button* tap = row->node()->Get<eng::Button>();
    ASSERT_TRUE(tap);
    // The row still points at a house of last year. The tap must notice this and redraw, without
    // opening a box for a house that was not on the row; comparing addresses would not be enough.
    ASSERT_TRUE(tap->Click());
    EXPECT_FALSE(env.Box()->IsShowIng());
    std::vector<CellDataInfo*> onSale;
    // Asked after the new year, so it holds this year's houses. Every cell in use has to point at
    // one of them.
    hm->GetSellHouseList(onSale);
    for (ScroViewCell* c : ui->marketdateScroList->cellList) {
        if (c->IsUse()) {
            EXPECT_NE(std::find(onSale.begin(), onSale.end(), c->CellData), onSale.end());
        }
    }
    // The redrawn row takes a tap again.
    row = FirstRow(ui->marketdateScroList);
    ASSERT_TRUE(row);
    ASSERT_TRUE(row->node()->Get<eng::Button>()->Click());
    EXPECT_TRUE(env.Box()->IsShowIng());
}

// The year ends with the market open: last year's houses are freed under the
// rows. A scroll then redraws the rows from this year's market, never from a
// freed house (a random playthrough once read one there).
TEST_F(HouseScreen, AScrollAfterTheYearsHousesWentShowsTheNewMarket) {
    ui->Show();
    ASSERT_TRUE(FirstRow(ui->marketdateScroList));
    hm->YearBeginEvent();
    // Nothing has told the screen about the new year, so the scroll itself has to bring about the
    // redraw.
    ui->marketdateScroList->scrollRect->SetContentOffset({0, 200});
    std::vector<CellDataInfo*> onSale;
    hm->GetSellHouseList(onSale);
    ASSERT_FALSE(onSale.empty());
    // Compares the pointers in order, so the list must hold exactly the present market, with no
    // old house left among them.
    EXPECT_EQ(ui->marketdateScroList->__tempDataInfoList, onSale);
    int shown = 0;
    for (ScroViewCell* c : ui->marketdateScroList->cellList) {
        if (!c->IsUse()) continue;
        ++shown;
        EXPECT_NE(std::find(onSale.begin(), onSale.end(), c->CellData), onSale.end());
    }
    // Without this the loop would also pass if no cell were in use.
    EXPECT_GT(shown, 0);
}

TEST_F(HouseScreen, ALossShowsGreenAndANegativeProfit) {
    HouseInfo* house = hm->GetHouseInfo(hm->selllist.front());
    const int64_t price = house->GetPrice();
    // A purchase price of twice today's value makes the change (price - 2 * price) / (2 * price) =
    // -50% and the profit minus the price, whatever price was drawn.
    house->BuyPrice = price * 2;
    // Giving the house to the player and taking it off the market leaves it as a purchase would:
    // owned by one person and no longer for sale.
    env.Player()->AddHouse(house->HouseId);
    hm->RemoveSellHouse(house->HouseId);
    // Set before Show, which opens on the tab held in curindex.
    ui->curindex = HouseNodeType_self;
    ui->Show();
    ScroViewCell* own = FirstRow(ui->owndateScroList);
    ASSERT_TRUE(own);
    EXPECT_NE(TextOf(own, "price").find("(<color=green>-50.00%</color>)"), std::string::npos);
    ui->DateCellClick(house, 0);
    EXPECT_NE(env.Box()->destext.find("利润：" + CommonData::MoneySplit(-price)), std::string::npos);
}

TEST_F(HouseScreen, AGiftIsPaidByThePlayerAndOwnedByTheRelative) {
    PeopleInfo* self = env.Player();
    PeopleInfo* father = self->Father();
    ASSERT_TRUE(father);
    // These three fields decide how the relative is addressed in the box. The expected title is
    // built from the same values.
    father->TempChengHu = type_b;
    father->TempSex = true;
    father->TempIsBig = true;
    const std::string who = ChengHuUI::GetChengHu(type_b, true, true) + " " + father->GetName();
    HouseInfo* house = hm->GetHouseInfo(hm->selllist.front());
    const int64_t price = house->GetPrice();
    // One hundred more than the price, so the remainder shows that the player paid, and paid
    // exactly once.
    SetSavings(price + 100);
    const int mood = father->GetPeoAttr(PeoAttr_xq);
    // The relative's feeling towards the player, not the reverse; the gift is expected to raise
    // this one.
    const int64_t cof = father->GetCofById(self->PeoPleID);

    ui->Show(father);
    ui->DateCellClick(house, 0);
    EXPECT_EQ(env.Box()->destext, "你是否打算\n购买「" + house->GetName() + "」房产\n用来赠予「" + who +
                                      "」?\n所需资金:" + CommonData::MoneySplit(price));
    {
        // The first draw is the mood gain, the second the gain in affection. The script must be in
        // place before the confirm, which makes the draws, and the block ends it right after.
        testsupport::ScriptedRandom draws({7, 60});
        env.Box()->BtnClickEvent(0);
    }
    EXPECT_EQ(env.Box()->destext, "赠予成功！\n恭喜你为「" + who + "」\n购买了新房「" + house->GetName() +
                                      "」!!\n(对方：「心情 +7」  好感度 +60)");
    EXPECT_EQ(self->Deposit(), 100);
    EXPECT_EQ(self->GetHouseNum(), 0);
    EXPECT_EQ(father->houseList, std::vector<int32_t>{house->HouseId});
    // Mood is capped at 255, so a father already near the top gains less than the 7 shown in the
    // message.
    EXPECT_EQ(father->GetPeoAttr(PeoAttr_xq), std::min(255, mood + 7));
    EXPECT_EQ(father->GetCofById(self->PeoPleID), cof + 60);
    env.Box()->BtnClickEvent(0);

    // The relative's houses are not for sale here; hiding forgets the buyer.
    ui->SetHouseTypeFun(HouseNodeType_self);
    ui->UpdateInfo();
    // The heading counts the father's houses, not the player's, who owns none.
    EXPECT_EQ(ui->numtext->GetText(), "拥有房产: 1");
    ui->DateCellClick(house, 0);
    EXPECT_FALSE(env.Box()->IsShowIng());
    ui->Hide();
    EXPECT_EQ(ui->targetpeo, nullptr);
}

TEST_F(HouseScreen, ADeadPlayersTapOnlyToasts) {
    env.Player()->SetDead(env.Data()->Day);
    ui->Show();
    HouseInfo* house = hm->GetHouseInfo(hm->selllist.front());
    // The refusal comes before the question: no box opens at all, whereas short savings are
    // noticed only on confirming.
    ui->DateCellClick(house, 0);
    EXPECT_EQ(env.Toast()->desText, "你已out！");
    EXPECT_FALSE(env.Box()->IsShowIng());
}
