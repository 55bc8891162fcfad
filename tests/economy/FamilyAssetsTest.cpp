// Luxury goods and poverty relief: their tables and texts, the family assets
// section, and the goods and relief screens on the whole game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CommonData.h"
#include "core/RecordManager.h"
#include "economy/ChengJiuManager.h"
#include "core/SaveFormatError.h"
#include "economy/FamilyAssetTexts.h"
#include "economy/FuPinCellInfo.h"
#include "economy/FuPinU.h"
#include "economy/SheChiPinCellInfo.h"
#include "economy/SheChiPinManager.h"
#include "economy/SheChiPingUI.h"
#include "engine/Resources.h"
#include "engine/Xml.h"
#include "engine/ui/Text.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "support/ScriptedRandom.h"
#include "ui/ShellTestEnv.h"

namespace {

// Counts characters, not bytes, in UTF-8 text. Continuation bytes have the form 10xxxxxx and are
// skipped, so a Chinese character of three bytes counts once.
size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Reads a section text into a fresh manager.
void OpenSection(SheChiPinManager& m, const std::string& text) {
    eng::XmlDoc doc;
    // A failed ASSERT here leaves this helper but not the test that called it.
    ASSERT_TRUE(eng::ParseXml(doc, text));
    m.Open(doc.child("shichipininfo"));
}

}  // namespace

TEST(FamilyAssetTables, CountsRowsAndTheTablesOfTheIds) {
    EXPECT_EQ(SheChiPinManager::GetMTCSize(), 12);
    EXPECT_EQ(SheChiPinManager::GetCarSize(), 11);
    EXPECT_EQ(SheChiPinManager::GetFeiJiSize(), 10);
    EXPECT_EQ(SheChiPinManager::GetLunChuanSize(), 10);
    EXPECT_EQ(SheChiPinManager::GetDaoYuSize(), 10);
    EXPECT_EQ(SheChiPinManager::GetFuPinSize(), 9);
    struct Case {
        // A good's id is its type times 100 plus its row: 205 is row 5 of type 2, 409 row 9 of
        // type 4.
        int id;
        const char* name;
        int64_t yuan;
    } cases[] = {
        {0, "川崎忍者H2", 8000000},       {11, "道奇战斧", 588000000},     {100, "法拉利拉斐尔", 68000000},
        {110, "黄金跑车", 999000000},       {205, "F/A-18", 788000000},    {305, "OOCL HONG KONG", 688000000},
        {304, "中海环球号（CSCL GLOBE）", 588000000}, {200, "JAS-39“鹰狮”", 188000000}, {409, "塞舌尔群岛", 9999000000},
        {12, "道奇战斧", 588000000},  // past the last motorcycle: the last row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const SheChiPinStruct& row = SheChiPinManager::GetSheChiPinStruct(c.id);
        EXPECT_EQ(row.name, c.name);
        EXPECT_EQ(row.Price(), c.yuan);
    }
    // Large sums are shown in units of 亿 (100 million) with three decimals: 9,999,000,000 /
    // 100,000,000 = 99.990.
    EXPECT_EQ(CommonData::MoneySplit(SheChiPinManager::GetSheChiPinStruct(409).Price()), "¥99.990亿");
    const FuPinStruct& last = SheChiPinManager::GetFuPinInfo(8);
    EXPECT_EQ(last.name, "给困境儿童爱的保障");
    EXPECT_EQ(last.Price(), 100000000);
    EXPECT_EQ(last.addsw, 800);
    EXPECT_EQ(SheChiPinManager::GetFuPinInfo(0).addsw, 50);
    int begin = 0, end = 0;
    // The range is half open: ids 300 to 309, with end one past the last ship.
    SheChiPinManager::GetSheChiPinRange(ShiChiType_lunchuan, begin, end);
    EXPECT_EQ(begin, 300);
    EXPECT_EQ(end, 310);
    // A type outside the table gives an empty range, so a loop over it does nothing.
    SheChiPinManager::GetSheChiPinRange(ShiChiType_count, begin, end);
    EXPECT_EQ(begin, end);
}

TEST(FamilyAssetTables, EveryGoodHasItsDescriptionAndEveryProjectItsStory) {
    EXPECT_EQ(SheChiPinManager::GetSheChiPinStruct(104).des,
              "帕加尼风之子就是Zonda，也叫幽灵之子,是世界上转弯速度最快的车，号称转弯之王");
    EXPECT_EQ(SheChiPinManager::GetSheChiPinStruct(408).des,
              "海曼岛是一处豪华的度假胜地，有着白色沙滩和景色宜人的花园，是大堡礁中最著名的旅游地，气候宜人，是世界上最美的岛屿之一");
    // Goods whose descriptions may be shorter than the limits below; they just must not be empty.
    const int given[] = {100, 101, 104, 110, 408};
    for (int type = 0; type < ShiChiType_count; ++type) {
        int begin = 0, end = 0;
        SheChiPinManager::GetSheChiPinRange(static_cast<SheChiType>(type), begin, end);
        for (int id = begin; id < end; ++id) {
            SCOPED_TRACE(id);
            const std::string& des = SheChiPinManager::GetSheChiPinStruct(id).des;
            if (std::find(std::begin(given), std::end(given), id) != std::end(given)) {
                EXPECT_FALSE(des.empty());
                continue;
            }
            // The limits are in characters. Counted in bytes, Chinese text would come out about
            // three times as long.
            EXPECT_GE(CodePoints(des), 63u);
            EXPECT_LE(CodePoints(des), 238u);
        }
    }
    for (int id = 0; id < 9; ++id) {
        SCOPED_TRACE(id);
        const std::string& story = SheChiPinManager::GetFuPinInfo(id).des;
        EXPECT_GE(CodePoints(story), 309u);
        EXPECT_LE(CodePoints(story), 579u);
        EXPECT_NE(story.find('\n'), std::string::npos);  // several paragraphs
    }
}

TEST(FamilyAssetTables, ADamagedTextFileIsRefusedWithItsLine) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"0\tno section yet\n", "1: an entry before the first section"},
        {"# note\n[goods]\n0 no tab\n", "3: no tab after the id"},
        {"[goods]\nx\ttext\n", "2: the id is not a number"},
        {"[fupin]\n1\ta\n1\tb\n", "3: id 1 twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(FamilyAssetTexts::Load(c.text, &error));
        EXPECT_EQ(error, c.error);
    }
    // A good file reads, line breaks included; then the shipped file again.
    std::string error;
    // The file holds a backslash followed by n, which the loader turns into a real line break. The
    // Windows line ending must not stay in the text.
    ASSERT_TRUE(FamilyAssetTexts::Load("[fupin]\r\n3\tone\\ntwo\r\n", &error));
    EXPECT_EQ(FamilyAssetTexts::FuPinDes(3), "one\ntwo");
    // Loading replaces the previous texts instead of adding to them. This input had no goods
    // section, so good 0 now has an empty description.
    EXPECT_EQ(FamilyAssetTexts::GoodsDes(0), "");
    std::string shipped;
    // The texts are static and shared with the other tests in the process, so the shipped file has
    // to be loaded again before leaving.
    ASSERT_TRUE(eng::Resources::ReadText(FamilyAssetTexts::File, shipped));
    ASSERT_TRUE(FamilyAssetTexts::Load(shipped, &error)) << error;
}

TEST(FamilyAssetSection, FirstSaveGoodsOrderAndRoundTrip) {
    SheChiPinManager m;
    // Creates the relief records without waiting for a new year; the nine come out in id order,
    // unfunded.
    m.RefreshFuPinState();
    std::string expected = "<shichipininfo>\n<fupinglist>";
    for (int id = 0; id < 9; ++id)
        expected += "\n<fupin id=\"" + std::to_string(id) + "\"  isown=\"0\"  fupincount=\"0\" />";
    expected += "\n</fupinglist>\n</shichipininfo>\n";
    EXPECT_EQ(m.Save(), expected);

    m.BuyGoods(0);
    m.BuyGoods(100);
    m.BuyGoods(409);
    m.BuyGoods(100);
    (*m.fupinList.Find(4))->BeginFuPin();
    (*m.fupinList.Find(4))->fupincount.SetValue(5000000000LL);
    const std::string text = m.Save();
    EXPECT_NE(text.find("<shichipininfo>\n<own>0,100,409</own>\n<fupinglist>"), std::string::npos);
    // 5,000,000,000 does not fit in 32 bits, so the count has to stay 64-bit in memory, in writing
    // and in reading.
    EXPECT_NE(text.find("<fupin id=\"4\"  isown=\"1\"  fupincount=\"5000000000\" />"), std::string::npos);
    SheChiPinManager r;
    OpenSection(r, text);
    EXPECT_EQ(r.Save(), text);
    // Read twice into the same manager: nothing doubles.
    OpenSection(r, text);
    // Open has to replace what the manager holds. Appending would list the goods twice or trip
    // over its own duplicate check.
    EXPECT_EQ(r.Save(), text);
    // Good 100 is the one car, although it was bought twice.
    EXPECT_EQ(r.GetOwnNumByType(ShiChiType_car), 1);
}

TEST(FamilyAssetSection, WhatTheWriterNeverWritesIsRefused) {
    // Each text breaks one rule. Owned ids must be numbers, exist in a table and be unique: 12 is
    // past the last motorcycle, 11, and 500 belongs to no type. Produce types end at 13, levels
    // run from 1 to 30, and a type may occur once. Relief ids end at 8, may not repeat, and need a
    // numeric isown.
    const char* cases[] = {
        "<shichipininfo><own>0,12</own></shichipininfo>",
        "<shichipininfo><own>-1</own></shichipininfo>",
        "<shichipininfo><own>0,abc</own></shichipininfo>",
        "<shichipininfo><own>100,100</own></shichipininfo>",
        "<shichipininfo><own>500</own></shichipininfo>",
        "<shichipininfo><ownproduces><produce type=\"14\" lvl=\"1\"></produce></ownproduces></shichipininfo>",
        "<shichipininfo><ownproduces><produce type=\"0\" lvl=\"31\"></produce></ownproduces></shichipininfo>",
        "<shichipininfo><ownproduces><produce type=\"0\" lvl=\"0\"></produce></ownproduces></shichipininfo>",
        "<shichipininfo><ownproduces><produce type=\"2\" lvl=\"1\"></produce><produce type=\"2\" lvl=\"3\"></produce></ownproduces></shichipininfo>",
        "<shichipininfo><fupinglist><fupin id=\"9\"  isown=\"0\"  fupincount=\"0\" /></fupinglist></shichipininfo>",
        "<shichipininfo><fupinglist><fupin id=\"1\"  isown=\"0\"  fupincount=\"0\" /><fupin id=\"1\"  isown=\"1\"  fupincount=\"2\" /></fupinglist></shichipininfo>",
        "<shichipininfo><fupinglist><fupin id=\"1\"  isown=\"x\"  fupincount=\"0\" /></fupinglist></shichipininfo>",
    };
    for (const char* c : cases) {
        SCOPED_TRACE(c);
        // A new manager for each text, so that nothing read from an earlier one can cause the
        // exception.
        SheChiPinManager m;
        eng::XmlDoc doc;
        ASSERT_TRUE(eng::ParseXml(doc, c));
        EXPECT_THROW(m.Open(doc.child("shichipininfo")), SaveFormatError);
    }
    SheChiPinManager ok;
    // The highest accepted values, type 13 and level 30, show that the limits themselves are still
    // inside.
    OpenSection(ok, "<shichipininfo><ownproduces><produce type=\"13\" lvl=\"30\"></produce></ownproduces></shichipininfo>");
    EXPECT_EQ(ok.ownproducelist.size(), 1u);
}

TEST(FamilyAssetScreens, BuyingAGoodOnceWithItsFame) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    auto* ui = env.Root().GetScreen<SheChiPingUI>(ScreenId_SheChiPingUI);
    ASSERT_TRUE(ui);
    PeopleInfo* self = env.Player();
    // Adding the difference brings the deposit to exactly 20,000,000, whatever the game started
    // with.
    self->AddMoney(20000000 - self->Deposit());
    ui->Show();
    EXPECT_EQ(ui->curshechipintype, ShiChiType_motuoche);
    EXPECT_EQ(ui->numtext->GetText(), "已拥有: 0/12");
    EXPECT_EQ(ui->deposittext->GetText(), "存款: ¥20,000,000");
    ui->FuncNodeClick(ShiChiType_car);
    EXPECT_EQ(ui->numtext->GetText(), "已拥有: 0/11");
    ui->Show();  // always back on the motorcycles
    EXPECT_EQ(ui->curshechipintype, ShiChiType_motuoche);
    env.T().Frames(1);
    env.T().Screenshot("shechiping");

    SheChiPinCellInfo first(0);
    ui->DateCellClick(&first, 0);
    ASSERT_TRUE(env.Box()->IsShowIng());
    EXPECT_EQ(env.Box()->destext, "你是否打算购买\n「川崎忍者H2」\n预计花费：¥8,000,000");
    // Taken before the purchase, because the starting fame depends on the new game and just the
    // gain is checked.
    int64_t fame = env.Data()->familyM->GetShengWang();
    {
        // The fame gained is drawn at random, so the draw is scripted as 49. The braces end the
        // script right after the purchase, and later draws are normal again.
        testsupport::ScriptedRandom draws({49});
        env.Box()->BtnClickEvent(0);
    }
    // One text serves twice: the box shows it and the life record keeps it as its last entry.
    const std::string bought = "你已经成功购买\n「川崎忍者H2」\n家族声望+49";
    EXPECT_EQ(env.Box()->destext, bought);
    EXPECT_EQ(env.Data()->familyM->GetShengWang(), fame + 49);
    EXPECT_EQ(self->Deposit(), 12000000);
    EXPECT_EQ(env.Data()->recordM->GetRecordStr().back().showtext, bought);
    env.T().Frames(1);
    env.T().Screenshot("shechiping_bought");
    // The box now shows the result, so the same button closes it. The owned count on the screen
    // has been updated by then.
    env.Box()->BtnClickEvent(0);
    EXPECT_FALSE(env.Box()->IsShowIng());
    EXPECT_EQ(ui->numtext->GetText(), "已拥有: 1/12");

    // Owned already: a toast, no box. Short of money: the box stays, nothing bought.
    ui->DateCellClick(&first, 0);
    EXPECT_EQ(env.Toast()->desText, "你已拥有该资产");
    EXPECT_FALSE(env.Box()->IsShowIng());
    // Motorcycle 11 costs 588,000,000 against the 12,000,000 left, so confirming fails on the
    // money.
    SheChiPinCellInfo dear(11);
    ui->DateCellClick(&dear, 0);
    env.Box()->BtnClickEvent(0);
    // A refused purchase keeps the question open, while a successful one replaces it with the
    // result.
    EXPECT_TRUE(env.Box()->IsShowIng());
    EXPECT_EQ(env.Toast()->desText, "存款不足");
    EXPECT_FALSE(env.Data()->shechipinm->IsOwn(11));
    EXPECT_EQ(self->Deposit(), 12000000);
}

TEST(FamilyAssetScreens, FundingReliefOnceAYearDirectOrByVideo) {
    ShellTestEnv env;  // no ad unit: every video is granted at once
    ASSERT_TRUE(env.ToMainScreen());
    auto* ui = env.Root().GetScreen<FuPinU>(ScreenId_FuPinU);
    ASSERT_TRUE(ui);
    PeopleInfo* self = env.Player();
    self->AddMoney(1000000000 - self->Deposit());
    SheChiPinManager& assets = *env.Data()->shechipinm;
    ui->Show();
    EXPECT_EQ(ui->numtext->GetText(), "已完成: 0/9");
    env.T().Frames(1);
    env.T().Screenshot("fupin");
    int64_t fame = env.Data()->familyM->GetShengWang();
    // The achievement counter is compared with its value before the fundings, not with zero.
    int64_t counted = env.Data()->chengjiuM->GetCurProcess(ChengJiu_fupin_100);

    FuPinCellInfo* p0 = assets.fupinList.Find(0)->get();
    ui->DateCellClick(p0, 0);
    EXPECT_EQ(env.Box()->destext, "你是否决定投资「空巢老人救助行动」扶贫项目？\n预计花费：¥8,000,000");
    // Button 1 funds at the plain rate: 8,000,000 leaves the deposit at 992,000,000, and project 0
    // brings its table value of 50 fame.
    env.Box()->BtnClickEvent(1);  // directly
    EXPECT_EQ(env.Toast()->desText, "完成扶贫项目,家族声望+50");
    EXPECT_EQ(env.Data()->familyM->GetShengWang(), fame + 50);
    EXPECT_EQ(self->Deposit(), 992000000);
    ui->DateCellClick(p0, 0);  // again this year
    EXPECT_EQ(env.Toast()->desText, "今年你已完成该项目");
    // The yearly mark is checked at the click, before a question opens, so the toast is the whole
    // answer.
    EXPECT_FALSE(env.Box()->IsShowIng());

    FuPinCellInfo* p8 = assets.fupinList.Find(8)->get();
    ui->DateCellClick(p8, 0);
    // A video that did not finish changes nothing and keeps the question.
    ui->PlayAdsCallBack(PalyAdsInfo{AdsState_playError, "", nullptr, false});
    // The failed video must leave the pending project in place, because the click on the next line
    // still answers the same question.
    EXPECT_FALSE(p8->IsOwn);
    env.Box()->BtnClickEvent(0);  // by video
    EXPECT_TRUE(p8->IsOwn);
    // The video doubles the fame, 800 * 2 = 1600, but does not replace the payment: 992,000,000 -
    // 100,000,000 = 892,000,000.
    EXPECT_EQ(env.Data()->familyM->GetShengWang(), fame + 50 + 1600);
    EXPECT_EQ(self->Deposit(), 892000000);
    // A second finish of that video pays nothing more.
    ui->PlayAdsCallBack(PalyAdsInfo{AdsState_playOk, "", nullptr, true});
    // The pending project was used up by the first finish, so a repeated callback must neither
    // charge nor count again.
    EXPECT_EQ(self->Deposit(), 892000000);
    EXPECT_EQ(p8->GetFuPinCount(), 1);
    // Both ways of funding count towards the achievement, one each.
    EXPECT_EQ(env.Data()->chengjiuM->GetCurProcess(ChengJiu_fupin_100), counted + 2);

    // The remaining seven are marked directly on the records, without price or fame. With projects
    // 0 and 8 from above that makes nine.
    for (int id = 1; id < 8; ++id) (*assets.fupinList.Find(id))->BeginFuPin();
    ui->UpdateInfo();
    EXPECT_EQ(ui->numtext->GetText(), "已完成: 9/9");
    env.T().Frames(1);
    env.T().Screenshot("fupin_done");
    // The screen counts the yearly marks, so it falls back to 0/9 although the funding counts of
    // both projects stay at 1.
    assets.YearBeginEvent();
    ui->UpdateInfo();
    EXPECT_EQ(ui->numtext->GetText(), "已完成: 0/9");
    EXPECT_EQ(p8->GetFuPinCount(), 1);
    EXPECT_EQ(p0->GetFuPinCount(), 1);
}
