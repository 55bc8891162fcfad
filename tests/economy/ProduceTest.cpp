// Family industries: their terms level by level, the terms text, creating and
// upgrading on the industry screen, the income in the year-end account, and
// the records a save may hold.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CommonData.h"
#include "core/LgManager.h"
#include "core/RecordManager.h"
#include "core/SaveFormatError.h"
#include "economy/ProduceInfo.h"
#include "economy/ProduceUI.h"
#include "economy/SheChiPinManager.h"
#include "engine/Xml.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "people/PeopleManager.h"
#include "ui/ScroViewCell.h"
#include "ui/ScroViewList.h"
#include "ui/ShellTestEnv.h"

namespace {

// The result belongs to no manager, so it stands for a fresh row: a level can be asked about
// without any industry being registered.
ProduceInfo At(ProduceType type, int lvl) {
    ProduceInfo p;
    p.Producetype = type;
    p.level.SetValue(lvl);
    return p;
}

// Finds the cell that shows an industry now. Cells not in use or without data are passed over
// before the cast, and the cast holds because this screen's list carries ProduceInfo. A null
// result means that no cell is bound to that industry, so callers must check it before reading
// parts.
ScroViewCell* RowOf(ScroViewList* list, ProduceType type) {
    for (ScroViewCell* c : list->cellList)
        if (c->IsUse() && c->CellData && static_cast<ProduceInfo*>(c->CellData)->Producetype == type) return c;
    return nullptr;
}

// The row must not be null and must have the named part with a Text on it, as nothing is checked
// on the way.
std::string TextOf(ScroViewCell* row, const char* part) { return row->Part(part)->Get<eng::Text>()->GetText(); }
bool Shown(ScroViewCell* row, const char* part) { return row->Part(part)->ActiveSelf(); }

}  // namespace

// Literal numbers to hold against the formula in the next test. Motorcycles at level 1: fame 1500
// + 18500 / 30 = 2116, income 40 + 260 / 30 = 48 units of 120,000 = 5,760,000, multiplier 5 + 30 /
// 30 = 6, so the step costs 34,560,000.
TEST(ProduceTerms, TheWorkedRows) {
    struct Case {
        ProduceType type;
        int lvl;
        int64_t fame, income, cost;  // cost -1: no step from the top
        int goods;
        const char* goodsName;
    } cases[] = {
        {ProduceType::type_motuoche, 0, 1500, 4800000, 24000000, 0, "川崎忍者H2"},
        {ProduceType::type_motuoche, 1, 2116, 5760000, 34560000, 1, "铃木隼"},
        {ProduceType::type_motuoche, 11, 8283, 16200000, 259200000, 11, "道奇战斧"},
        {ProduceType::type_motuoche, 12, 8900, 17280000, 293760000, -1, ""},
        {ProduceType::type_motuoche, 30, 20000, 36000000, -1, -1, ""},
        {ProduceType::type_lunchuan, 9, 17800, 26280000, 683280000, 309, "PRELUDE FLNG"},
        {ProduceType::type_daoyu_0, 0, 5000, 12000000, 168000000, 400, "开曼群岛"},
        {ProduceType::type_daoyu_0, 1, 8166, 15600000, 234000000, -1, ""},
        {ProduceType::type_daoyu_9, 0, 40000, 240000000, 7920000000LL, 409, "塞舌尔群岛"},
    };
    SheChiPinManager m;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " at " + std::to_string(c.lvl));
        const ProduceTermInfo t = m.GetproduceTermInfo(At(c.type, c.lvl));
        EXPECT_EQ(t.needshengwang, c.fame);
        EXPECT_EQ(t.income, c.income);
        if (c.cost >= 0) {
            EXPECT_EQ(t.needmoneyrate, c.cost);
        }
        // A goods id is the category times 100 plus the place in it: ship clubs are type 3, so
        // level 9 asks for 309. -1 means that no good is asked for, and then there is no name to
        // look up.
        EXPECT_EQ(t.needshechipinid, c.goods);
        if (c.goods >= 0) {
            EXPECT_EQ(SheChiPinManager::GetSheChiPinStruct(c.goods).name, c.goodsName);
        }
    }
}

TEST(ProduceTerms, EveryRowAndLevelLiesOnItsLineRoundedDown) {
    // Fame, cost multiplier and income units (of 120,000 yuan) at level 0 and
    // at level 30, row by row.
    struct Line {
        int64_t f0, f30, r0, r30, u0, u30;
    } lines[14] = {
        {1500, 20000, 5, 35, 40, 300},      {2000, 30000, 8, 40, 60, 400},      {3000, 40000, 10, 50, 70, 500},
        {4000, 50000, 12, 60, 65, 580},     {5000, 100000, 14, 70, 100, 1000},  {6000, 130000, 16, 80, 300, 1200},
        {7000, 160000, 18, 90, 400, 1400},  {8000, 200000, 21, 97, 500, 1600},  {9000, 250000, 23, 101, 600, 1800},
        {11000, 300000, 24, 104, 700, 2100}, {13000, 380000, 25, 107, 800, 2400}, {15000, 480000, 27, 111, 1000, 3000},
        {20000, 600000, 30, 117, 1500, 3800}, {40000, 800000, 33, 121, 2000, 4500},
    };
    // How many levels, counted from 0, ask for a good in each of the four clubs. Motorcycles have
    // 12, so level 11 still asks for good 11 and level 12 asks for none.
    const int clubGoods[4] = {12, 11, 10, 10};
    // The product is taken before the division, and the order matters: fame of type 0 at level 11
    // is 1500 + 18500 * 11 / 30 = 8283, while dividing first would give 1500 + 616 * 11 = 8276.
    auto onLine = [](int64_t a, int64_t b, int lvl) { return a + (b - a) * lvl / 30; };
    SheChiPinManager m;
    for (int type = 0; type < 14; ++type) {
        const Line& l = lines[type];
        for (int lvl = 0; lvl <= 30; ++lvl) {
            SCOPED_TRACE(std::to_string(type) + " at " + std::to_string(lvl));
            const ProduceTermInfo t = m.GetproduceTermInfo(At(static_cast<ProduceType>(type), lvl));
            // Units are cut to a whole number before they become yuan, and the cost below
            // multiplies two values already cut. Type 0 at level 11: 40 + 2860 / 30 = 135 units,
            // or 16,200,000, times 5 + 330 / 30 = 16 gives 259,200,000.
            const int64_t income = onLine(l.u0, l.u30, lvl) * 120000;
            EXPECT_EQ(t.needshengwang, onLine(l.f0, l.f30, lvl));
            EXPECT_EQ(t.income, income);
            EXPECT_EQ(t.needmoneyrate, income * onLine(l.r0, l.r30, lvl));
            // Clubs ask for the level's good of their category while there is
            // one; a resort asks for its island only to be created.
            int goods = -1;
            if (type < 4 && lvl < clubGoods[type]) goods = type * 100 + lvl;
            // Resorts start at type 4 and their islands at good 400, so type 13 asks for 409. From
            // level 1 on, fame and money are the whole price.
            if (type >= 4 && lvl == 0) goods = 400 + type - 4;
            EXPECT_EQ(t.needshechipinid, goods);
        }
    }
    // No such industry: nothing to pay, nothing to earn.
    const ProduceTermInfo none = m.GetproduceTermInfo(At(ProduceType::type_count, 3));
    EXPECT_EQ(none.income, 0);
    EXPECT_EQ(none.needmoneyrate, 0);
    EXPECT_EQ(none.needshechipinid, -1);
}

TEST(ProduceTable, RowsNamesAndTheRowPastTheEnd) {
    ASSERT_EQ(SheChiPinManager::producetempinfarr().size(), 14u);
    // A row's index equals its type's number, which the loops over types and the list order
    // checked below rely on.
    for (int i = 0; i < 14; ++i) EXPECT_EQ(static_cast<int>(SheChiPinManager::producetempinfarr()[i].type), i);
    EXPECT_EQ(SheChiPinManager::GetproduceTempInfo(ProduceType::type_motuoche).name, "摩托车俱乐部");
    EXPECT_EQ(SheChiPinManager::GetproduceTempInfo(ProduceType::type_lunchuan).des,
              "为贵族人们提供世界级的摩托车骑玩娱乐、比赛");
    EXPECT_EQ(SheChiPinManager::GetproduceTempInfo(ProduceType::type_daoyu_4).name, "格林纳丁斯群岛旅游胜地");
    EXPECT_EQ(SheChiPinManager::GetproduceTempInfo(ProduceType::type_daoyu_7).des, "为贵族人们提供美轮美奂的旅游胜地");
    // A type beyond the table gets the last row's texts instead of failing. The terms differ here:
    // for type_count they come back with zero income and cost.
    EXPECT_EQ(SheChiPinManager::GetproduceTempInfo(static_cast<ProduceType>(99)).name, "塞舌尔群岛旅游胜地");
    EXPECT_EQ(At(ProduceType::type_feiji, 0).GetName(), "飞机俱乐部");
}

// Rows come in table order, while ownproducelist keeps the order of creation. GetProduceList
// returns how many industries are owned, points rows at the registered objects for those, and
// fills the other places with fresh ones that made owns. So made has to live as long as rows is
// used.
TEST(ProduceList, FreshRowsCreationOrderAndLevelSteps) {
    SheChiPinManager m;
    std::vector<CellDataInfo*> rows;
    std::vector<std::unique_ptr<ProduceInfo>> made;
    EXPECT_EQ(m.GetProduceList(rows, made), 0);
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_EQ(made.size(), 14u);
    EXPECT_EQ(m.ProduceIncome(), 0);

    // Creating from a fresh row registers the industry; the row shows it too.
    ProduceInfo* ship = made[3].get();
    m.UpLvlProduce(*ship);
    ASSERT_EQ(m.ownproducelist.size(), 1u);
    EXPECT_EQ(ship->GetLevel(), 1);
    // The same fresh row tapped again raises the industry, not a second one.
    m.UpLvlProduce(*ship);
    ASSERT_EQ(m.ownproducelist.size(), 1u);
    EXPECT_EQ(m.ownproducelist[0]->GetLevel(), 2);
    EXPECT_EQ(ship->GetLevel(), 2);
    ProduceInfo fresh = At(ProduceType::type_motuoche, 0);
    m.UpLvlProduce(fresh);
    m.UpLvlProduce(*m.ownproducelist[0]);
    ASSERT_EQ(m.ownproducelist.size(), 2u);
    EXPECT_EQ(m.ownproducelist[0]->Producetype, ProduceType::type_lunchuan);
    EXPECT_EQ(m.ownproducelist[0]->GetLevel(), 3);
    EXPECT_EQ(m.ownproducelist[1]->Producetype, ProduceType::type_motuoche);

    // Both are emptied together, since rows holds bare pointers to objects that made destroys.
    rows.clear();
    made.clear();
    EXPECT_EQ(m.GetProduceList(rows, made), 2);
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_EQ(made.size(), 12u);
    // Motorcycles are type 0 but were created second, hence row 0 against place 1 in the owned
    // list. The ship club is the reverse case, row 3 against place 0.
    EXPECT_EQ(rows[0], m.ownproducelist[1].get());
    EXPECT_EQ(rows[3], m.ownproducelist[0].get());
    for (int i = 0; i < 14; ++i) EXPECT_EQ(static_cast<int>(static_cast<ProduceInfo*>(rows[i])->Producetype), i);
    // Ship club at 3: 65 + 515 * 3 / 30 = 116 units; motorcycles at 1: 48.
    EXPECT_EQ(m.ProduceIncome(), (116 + 48) * 120000LL);
    m.DelAllData();
    EXPECT_EQ(m.ProduceIncome(), 0);
}

// A saved industry has a type from 0 to 13 and a level from 1 to 30. Level 0 is refused because
// creating already gives level 1. 4294967297 is 2^32 + 1, which would pass as level 1 if it were
// cut to 32 bits before the range check.
TEST(ProduceSection, ALevelOrTypeTheGameNeverWritesFailsTheLoad) {
    struct Case {
        const char* type;
        const char* lvl;
        bool ok;
    } cases[] = {
        {"0", "1", true},   {"13", "30", true},  {"0", "31", false},         {"0", "0", false},
        {"0", "-1", false}, {"14", "1", false},  {"-1", "1", false},         {"0", "4294967297", false},
        {"x", "1", false},  {"0", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.lvl);
        const std::string text = std::string("<shichipininfo><ownproduces><produce type=\"") + c.type + "\" lvl=\"" +
                                 c.lvl + "\"></produce></ownproduces></shichipininfo>";
        eng::XmlDoc doc;
        // The text has to parse in every case, so that a failure comes from Open judging the
        // values and not from broken XML.
        ASSERT_TRUE(eng::ParseXml(doc, text));
        SheChiPinManager m;
        if (c.ok) {
            m.Open(doc.child("shichipininfo"));
            EXPECT_EQ(m.ownproducelist.size(), 1u);
        } else {
            EXPECT_THROW(m.Open(doc.child("shichipininfo")), SaveFormatError);
        }
    }
}

// Runs the whole game up to the main screen for each test. The two pointers are borrowed from env
// and stay null if SetUp stops early. Fame is set to 0 so that the thresholds below start from a
// known value.
struct ProduceScreen : ::testing::Test {
    ShellTestEnv env;
    ProduceUI* ui = nullptr;
    SheChiPinManager* assets = nullptr;
    void SetUp() override {
        ASSERT_TRUE(env.ToMainScreen());
        ui = env.Root().GetScreen<ProduceUI>(ScreenId_ProduceUI);
        ASSERT_TRUE(ui);
        assets = env.Data()->shechipinm.get();
        SetFame(0);
    }
    // Fame can be changed by adding, so the difference is added: from 1499 to 1500 that is 1, and
    // a lower target gives a negative step. The difference must fit an int, and the check
    // afterwards shows that the target was hit exactly.
    void SetFame(int64_t f) {
        FamilyManager& fam = *env.Data()->familyM;
        fam.AddShengWang(static_cast<int>(f - fam.GetShengWang()));
        ASSERT_EQ(fam.GetShengWang(), f);
    }
    void SetMoney(int64_t y) { env.Player()->AddMoney(y - env.Player()->Deposit()); }
    // A fatal assertion can't be used in a function that returns a value, so a missing row is
    // reported here and null is handed on. Callers that go on to read the row assert it
    // themselves.
    ScroViewCell* Row(ProduceType type) {
        ScroViewCell* r = RowOf(ui->dateScroList, type);
        EXPECT_TRUE(r);
        return r;
    }
    // Taps a row through its button.
    void Tap(ProduceType type) {
        ScroViewCell* r = Row(type);
        ASSERT_TRUE(r);
        ASSERT_TRUE(r->node()->Get<eng::Button>()->Click());
    }
};

TEST_F(ProduceScreen, ANewGameShowsFourteenLockedRows) {
    ui->Show();
    EXPECT_TRUE(ui->IsShowIng());
    EXPECT_EQ(ui->dateScroList->__tempDataInfoList.size(), 14u);
    EXPECT_EQ(ui->numtext->GetText(), "已创建: 0/14");
    EXPECT_EQ(ui->deposittext->GetText(),
              "家族声望: 0\n存款: " + CommonData::MoneySplit(env.Player()->Deposit()));
    ScroViewCell* moto = Row(ProduceType::type_motuoche);
    ASSERT_TRUE(moto);
    EXPECT_TRUE(Shown(moto, "locknode"));
    EXPECT_FALSE(Shown(moto, "head/lvl"));
    EXPECT_FALSE(Shown(moto, "income"));
    EXPECT_EQ(TextOf(moto, "head/name"), "摩托车俱乐部");
    EXPECT_EQ(TextOf(moto, "cost"), "创建花费: ¥24,000,000");
    EXPECT_EQ(TextOf(moto, "terms"),
              "解锁条件:\n「<color=red>家族声望1500+</color>」「<color=red>拥有“川崎忍者H2”</color>」");
    env.T().Frames(1);
    env.T().Screenshot("produce_new");
}

TEST_F(ProduceScreen, TermsTextAndTheFameThreshold) {
    // Good 0 is what creating the motorcycle club asks for. With it owned, fame one short of 1500
    // is the single unmet term, so one item is red and the other plain.
    assets->BuyGoods(0);
    SetFame(1499);
    ProduceInfo moto = At(ProduceType::type_motuoche, 0);
    std::string terms;
    EXPECT_FALSE(assets->GetproduceTermStr(moto, terms));
    EXPECT_EQ(terms, "「<color=red>家族声望1500+</color>」「拥有“川崎忍者H2”」");
    ui->Show();
    EXPECT_EQ(TextOf(Row(ProduceType::type_motuoche), "terms"), "解锁条件:\n" + terms);
    Tap(ProduceType::type_motuoche);
    EXPECT_EQ(env.Toast()->desText, "你还未到达创建条件!");
    EXPECT_FALSE(env.Box()->IsShowIng());

    // Exactly the fame asked meets it; the text keeps what it had.
    SetFame(1500);
    // GetproduceTermStr appends to the string it is given. The leading x shows this, and it is why
    // the later calls clear the string first.
    terms = "x";
    EXPECT_TRUE(assets->GetproduceTermStr(moto, terms));
    EXPECT_EQ(terms, "x「家族声望1500+」「拥有“川崎忍者H2”」");
    EXPECT_TRUE(assets->IsFuHe(moto));
    // A resort asks for its island to be created, then for fame only.
    SetFame(8166);
    terms.clear();
    EXPECT_FALSE(assets->GetproduceTermStr(At(ProduceType::type_daoyu_0, 0), terms));
    EXPECT_EQ(terms, "「家族声望5000+」「<color=red>拥有“开曼群岛”</color>」");
    terms.clear();
    EXPECT_TRUE(assets->GetproduceTermStr(At(ProduceType::type_daoyu_0, 1), terms));
    EXPECT_EQ(terms, "「家族声望8166+」");
}

TEST_F(ProduceScreen, CreateThenUpgradeWithTheirBoxesAndRefusals) {
    assets->BuyGoods(0);
    SetFame(1500);
    SetMoney(30000000);
    ui->Show();
    Tap(ProduceType::type_motuoche);
    ASSERT_TRUE(env.Box()->IsShowIng());
    EXPECT_EQ(env.Box()->destext, "你是否打算创建家族产业:\n「摩托车俱乐部」\n预计花费:¥24,000,000");
    env.T().Frames(1);
    env.T().Screenshot("produce_create");
    // Button 1 declines and button 0 confirms. The deposit of 6,000,000 after the later purchase,
    // 30,000,000 - 24,000,000, also shows that declining took no money.
    env.Box()->BtnClickEvent(1);  // not now
    EXPECT_FALSE(env.Box()->IsShowIng());
    EXPECT_TRUE(assets->ownproducelist.empty());

    Tap(ProduceType::type_motuoche);
    env.Box()->BtnClickEvent(0);
    EXPECT_FALSE(env.Box()->IsShowIng());
    EXPECT_EQ(env.Toast()->desText, "创建成功！");
    EXPECT_EQ(env.Player()->Deposit(), 6000000);
    ASSERT_EQ(assets->ownproducelist.size(), 1u);
    EXPECT_EQ(assets->ownproducelist[0]->GetLevel(), 1);
    EXPECT_EQ(assets->ProduceIncome(), 5760000);
    EXPECT_EQ(ui->numtext->GetText(), "已创建: 1/14");
    EXPECT_EQ(ui->deposittext->GetText(), "家族声望: 1500\n存款: ¥6,000,000");
    ScroViewCell* moto = Row(ProduceType::type_motuoche);
    ASSERT_TRUE(moto);
    EXPECT_FALSE(Shown(moto, "locknode"));
    EXPECT_FALSE(Shown(moto, "cost"));
    EXPECT_EQ(TextOf(moto, "head/lvl"), "( Lv.1 )");
    EXPECT_EQ(TextOf(moto, "income"), "年利润: ¥5,760,000");
    // The row now lists what the step from level 1 asks. Both items are red, as fame is still 1500
    // and good 1 is not owned yet.
    EXPECT_EQ(TextOf(moto, "terms"),
              "升级条件:\n「<color=red>家族声望2116+</color>」「<color=red>拥有“铃木隼”</color>」");
    env.T().Frames(1);
    env.T().Screenshot("produce");

    // The year-end account of the young player is the industry income alone.
    std::string account;
    int64_t total = 0;
    ASSERT_TRUE(env.Data()->peopleM->BuildYearEndAccount(account, total));
    EXPECT_EQ(account, LgManager::GetLgById(267) + "\n家族产业收入: ¥5,760,000\n");
    EXPECT_EQ(total, 5760000);

    Tap(ProduceType::type_motuoche);
    EXPECT_EQ(env.Toast()->desText, "你还未到达升级条件!");
    EXPECT_FALSE(env.Box()->IsShowIng());

    // Terms met but savings short: the box stays, nothing changes.
    SetFame(2116);
    assets->BuyGoods(1);
    Tap(ProduceType::type_motuoche);
    ASSERT_TRUE(env.Box()->IsShowIng());
    EXPECT_EQ(env.Box()->destext, "你是否打算升级家族产业:\n「摩托车俱乐部」\n预计花费:¥34,560,000");
    env.T().Frames(1);
    env.T().Screenshot("produce_upgrade");
    // Money is checked on confirming, not on the tap: 6,000,000 against 34,560,000. As the box
    // stays open, the second confirmation below needs no new tap.
    env.Box()->BtnClickEvent(0);
    EXPECT_TRUE(env.Box()->IsShowIng());
    EXPECT_EQ(env.Toast()->desText, "存款不足");
    EXPECT_EQ(assets->ownproducelist[0]->GetLevel(), 1);
    EXPECT_EQ(env.Player()->Deposit(), 6000000);
    // Savings equal to the cost pay it.
    SetMoney(34560000);
    env.Box()->BtnClickEvent(0);
    EXPECT_FALSE(env.Box()->IsShowIng());
    EXPECT_EQ(env.Toast()->desText, "升级成功！");
    EXPECT_EQ(assets->ownproducelist[0]->GetLevel(), 2);
    EXPECT_EQ(env.Player()->Deposit(), 0);
    EXPECT_EQ(TextOf(Row(ProduceType::type_motuoche), "head/lvl"), "( Lv.2 )");
    EXPECT_EQ(env.Data()->familyM->GetShengWang(), 2116);  // fame is a threshold, not spent
    // Goods are a condition like fame: both are still owned after the two steps that asked for
    // them.
    EXPECT_TRUE(assets->IsOwn(0));
    EXPECT_TRUE(assets->IsOwn(1));
}

TEST_F(ProduceScreen, TheTopLevelAndADeadPlayer) {
    ProduceInfo seychelles = At(ProduceType::type_daoyu_9, 0);
    // UpLvlProduce applies a step without asking for fame, goods or money. The first call
    // registers the resort at level 1 and the other 29 raise that same industry, which ends at 30.
    for (int i = 0; i < 30; ++i) assets->UpLvlProduce(seychelles);
    ui->Show();
    // This is the last of the fourteen rows, and RowOf finds a row only while a cell holds it, so
    // the list is scrolled down before the look-up.
    ui->dateScroList->ScrollButtom();
    env.T().Frames(1);
    ScroViewCell* top = Row(ProduceType::type_daoyu_9);
    ASSERT_TRUE(top);
    EXPECT_EQ(TextOf(top, "head/lvl"), "( Lv.30 )");
    EXPECT_EQ(TextOf(top, "terms"), "已满级");
    EXPECT_EQ(TextOf(top, "income"), "年利润: ¥540,000,000");
    env.T().Screenshot("produce_top");
    Tap(ProduceType::type_daoyu_9);
    EXPECT_EQ(env.Toast()->desText, "已满级");
    EXPECT_FALSE(env.Box()->IsShowIng());

    // Fame and savings are ample, but good 0 was not bought. The toast about death instead of the
    // one about unmet terms shows that the player's life is checked first.
    SetFame(1000000);
    SetMoney(100000000000LL);
    env.Player()->SetDead(env.Data()->Day);
    ProduceInfo moto = At(ProduceType::type_motuoche, 0);
    ui->DateCellClick(&moto, 0);
    EXPECT_EQ(env.Toast()->desText, "你已out！");
    EXPECT_FALSE(env.Box()->IsShowIng());
}

// Plays a whole year instead of building the account directly, so it covers the way from an owned
// industry to the record list. The account may hold other lines, hence the search for a part of
// the text. Level 1 earns 48 units, or 5,760,000.
TEST(ProduceYear, TheYearEndAccountCarriesTheClubIncome) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    ProduceInfo moto = At(ProduceType::type_motuoche, 0);
    env.Data()->shechipinm->UpLvlProduce(moto);
    ASSERT_TRUE(env.RunYear());
    bool found = false;
    for (const auto& line : env.Data()->recordM->GetRecordStr())
        if (line.showtext.find("家族产业收入: ¥5,760,000") != std::string::npos) found = true;
    EXPECT_TRUE(found);
}
