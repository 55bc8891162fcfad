// The improvement courses on the whole game: the rows with price and chance,
// the question with its two purchases, ten attendances paid at once, failed
// attendances paid all the same, short savings, a relative's lifespan
// course, and who hears of the screen's close.
#include <gtest/gtest.h>

#include <string>

#include "core/CommonData.h"
#include "economy/TiShengInfo.h"
#include "economy/TiShengUI.h"
#include "economy/WorkBoxUI.h"
#include "economy/WorkInfo.h"
#include "engine/ui/Text.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "support/ScriptedRandom.h"
#include "ui/LogUI.h"
#include "ui/PopBoxUI.h"
#include "ui/ScroViewCell.h"
#include "ui/ScroViewList.h"
#include "ui/ShellTestEnv.h"
#include "ui/ShopingUI.h"

namespace {

// Looks through the drawn rows, not the data. Cells can be unused or hold no data, so both are
// checked before the cast; the result is null when no row in use shows the course.
ScroViewCell* RowOf(ScroViewList* list, TiShengType id) {
    for (ScroViewCell* c : list->cellList)
        if (c->IsUse() && c->CellData && static_cast<TiShengInfo*>(c->CellData)->TiShengId == id) return c;
    return nullptr;
}

// Looks through the list's data, so it finds a course whether or not a row is drawn for it.
TiShengInfo* CourseOf(ScroViewList* list, TiShengType id) {
    for (CellDataInfo* d : list->__tempDataInfoList)
        if (static_cast<TiShengInfo*>(d)->TiShengId == id) return static_cast<TiShengInfo*>(d);
    return nullptr;
}

struct CourseScreen : ::testing::Test {
    ShellTestEnv env;
    TiShengUI* ui = nullptr;
    PeopleInfo* me = nullptr;
    void SetUp() override {
        ASSERT_TRUE(env.ToMainScreen());
        ui = env.Root().GetScreen<TiShengUI>(ScreenId_TiShengUI);
        me = env.Player();
        ASSERT_TRUE(ui && me);
    }
    // Opens the screen for the player from the shop's third button.
    void OpenFromShop() {
        auto* shop = env.Root().GetScreen<ShopingUI>(ScreenId_ShopingUI);
        ASSERT_TRUE(shop);
        shop->ShopListClick(2);
        ASSERT_TRUE(ui->IsShowIng());
    }
    // Money can be added but not set, so the difference is added: from 1,000,000 to 5,000,000 it
    // adds 4,000,000, and a lower target gives a negative amount.
    void SetSavings(int64_t v) { me->AddMoney(v - me->Deposit()); }
    // Taps a course's row; the question box is then up.
    void Ask(TiShengType id) {
        TiShengInfo* c = CourseOf(ui->dateScroList, id);
        ASSERT_TRUE(c);
        ui->DateCellClick(c, 0);
        ASSERT_TRUE(env.Box()->IsShowIng());
    }
    std::string Des() { return env.Box()->popBoxInfo.des; }
};

}  // namespace

TEST_F(CourseScreen, RowsShowPriceAndTheAttendeesChance) {
    // Two values far apart show that the chance depends on the attendee: at 100 it is 18.63%, at 0
    // it is 30.00%. Both are set before the screen opens, because the rows are filled then.
    me->SetPeoAttr(PeoAttr_jk, 100);
    me->SetPeoAttr(PeoAttr_qs, 0);
    OpenFromShop();
    EXPECT_EQ(ui->targetPeo, me);
    EXPECT_EQ(ui->targetnametext->GetText(), me->GetName());
    EXPECT_EQ(ui->chenghutext->GetText(), "(自己)");
    EXPECT_EQ(ui->deposittext->GetText(), "存款: " + CommonData::MoneySplit(me->Deposit()));
    EXPECT_EQ(ui->dateScroList->__tempDataInfoList.size(), 8u);
    ScroViewCell* health = RowOf(ui->dateScroList, tisheng_jk);
    ASSERT_TRUE(health);
    EXPECT_EQ(health->Part("name")->Get<eng::Text>()->GetText(), "健康提高课");
    EXPECT_EQ(health->Part("des")->Get<eng::Text>()->GetText(), "花费一定资金提高其健康");
    EXPECT_EQ(health->Part("cost")->Get<eng::Text>()->GetText(), "花费: ¥1,600,000\n成功率: 18.63%");
    ScroViewCell* eq = RowOf(ui->dateScroList, tisheng_qs);
    ASSERT_TRUE(eq);
    EXPECT_EQ(eq->Part("cost")->Get<eng::Text>()->GetText(), "花费: ¥800,000\n成功率: 30.00%");
    env.T().Frames(1);
    env.T().Screenshot("tisheng");
}

TEST_F(CourseScreen, TenHealthAttendancesAreChargedAtOnceAndAddTheirSuccessesInOneStep) {
    me->SetPeoAttr(PeoAttr_jk, 100);
    SetSavings(20000000);
    OpenFromShop();
    Ask(tisheng_jk);
    EXPECT_EQ(Des(), "你是否决定提供资金让「自己」\n去参加「健康提高课」课程？\n提升成功率：18.63%");
    EXPECT_EQ(env.Box()->funcBtn[0].text, "参加一次(¥1,600,000)");
    EXPECT_EQ(env.Box()->funcBtn[1].text, "参加十次(¥16,000,000)");
    EXPECT_EQ(env.Box()->funcBtn[2].text, "取  消");
    env.T().Frames(1);
    env.T().Screenshot("tisheng_askbox");
    {
        // Three draws below the chance, seven at or above it.
        testsupport::ScriptedRandom draws({0.0, 0.5, 0.1, 0.9, 0.18, 1.0, 0.3, 0.2, 0.7, 0.99});
        env.Box()->BtnClickEvent(1);
        EXPECT_EQ(draws.Left(), 0u);
    }
    // Ten times 1,600,000 is taken from the 20,000,000, whatever the outcome. The draws 0.0, 0.1
    // and 0.18 lie below 0.1863 and give one point each, so health goes from 100 to 103, while 0.2
    // just misses.
    EXPECT_EQ(me->Deposit(), 4000000);
    EXPECT_EQ(me->GetPeoAttr(PeoAttr_jk), 103);
    ASSERT_TRUE(env.Box()->IsShowIng());
    EXPECT_EQ(Des(), "你参加了「健康提高课」课程！\n很幸运的提高了对应属性！\n( 「健康 +3」 )");
    EXPECT_EQ(env.Box()->ShownButtonCount(), 1);
    env.T().Frames(1);
    env.T().Screenshot("tisheng_resultbox");
    env.Box()->BtnClickEvent(0);
    EXPECT_FALSE(env.Box()->IsShowIng());
    // The screen is redrawn with the new chance and savings.
    EXPECT_EQ(ui->deposittext->GetText(), "存款: ¥4,000,000");
    // The chance falls as the attribute rises: at 103 it is 18.29%, down from 18.63% at 100.
    EXPECT_NE(RowOf(ui->dateScroList, tisheng_jk)->Part("cost")->Get<eng::Text>()->GetText().find("18.29%"),
              std::string::npos);
}

TEST_F(CourseScreen, FailedAttendancesArePaidForAndChangeNothingElse) {
    me->SetPeoAttr(PeoAttr_ms, 40);
    SetSavings(9000000);
    OpenFromShop();
    Ask(tisheng_ms);
    {
        // A draw of 1.0 is not below any of the chances, so all ten attendances fail.
        testsupport::ScriptedRandom draws({1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0});
        env.Box()->BtnClickEvent(1);
        EXPECT_EQ(draws.Left(), 0u);
    }
    // This course costs 800,000, so ten attendances take 8,000,000 of the 9,000,000 even though
    // none succeeded.
    EXPECT_EQ(me->Deposit(), 1000000);
    EXPECT_EQ(me->GetPeoAttr(PeoAttr_ms), 40);
    EXPECT_EQ(Des(), "你参加了「名声提高课」课程！\n但是很遗憾你未能提高任何属性！");
}

TEST_F(CourseScreen, ShortSavingsKeepTheQuestionUpAndSpendNothing) {
    // One short of the price of a single attendance, so both purchases must be refused.
    SetSavings(1599999);
    env.Data()->familyM->SetTiLi(0);
    OpenFromShop();
    Ask(tisheng_jk);
    const std::string question = Des();
    const int jk = me->GetPeoAttr(PeoAttr_jk);
    {
        // Not a single draw is made.
        testsupport::ScriptedRandom draws({});
        // The refusal leaves the box open, which is why the second button can be pressed right
        // after the first without asking again.
        env.Box()->BtnClickEvent(0);
        env.Box()->BtnClickEvent(1);
    }
    EXPECT_TRUE(env.Box()->IsShowIng());
    EXPECT_EQ(Des(), question);
    EXPECT_EQ(env.Toast()->desText, "存款不足");
    EXPECT_EQ(me->Deposit(), 1599999);
    EXPECT_EQ(me->GetPeoAttr(PeoAttr_jk), jk);
    // Courses take no stamina, so none short of it stops one.
    {
        // The one draw is for the purchase at the end. Cancelling must not use it up, and savings
        // equal to the price are enough, which leaves exactly 0.
        testsupport::ScriptedRandom draws({1.0});
        env.Box()->BtnClickEvent(2);
        EXPECT_FALSE(env.Box()->IsShowIng());
        SetSavings(1600000);
        Ask(tisheng_jk);
        env.Box()->BtnClickEvent(0);
        EXPECT_EQ(draws.Left(), 0u);
    }
    EXPECT_EQ(me->Deposit(), 0);
}

TEST_F(CourseScreen, CancelChangesNothing) {
    SetSavings(9000000);
    OpenFromShop();
    Ask(tisheng_qs);
    testsupport::ScriptedRandom draws({});
    env.Box()->BtnClickEvent(2);
    EXPECT_FALSE(env.Box()->IsShowIng());
    EXPECT_EQ(me->Deposit(), 9000000);
}

TEST_F(CourseScreen, ARelativesLifespanCourseAddsDaysAndAffectionBothWays) {
    PeopleInfo* dad = me->Father();
    ASSERT_TRUE(dad);
    dad->TempChengHu = type_b;
    dad->dateofBirth = 100;
    // 43200 days are 120 years of 360 days. The fixed birth and death make the chance of 10.00%
    // below repeatable.
    dad->DateOfYuJiDead = 100 + 43200;
    SetSavings(5000000);
    ui->Show(dad);
    EXPECT_EQ(ui->chenghutext->GetText(), "(爸爸)");
    Ask(tisheng_life);
    EXPECT_EQ(Des(), "你是否决定提供资金让「" + dad->GetName() + "」\n去参加「寿命提高课」课程？\n提升成功率：10.00%");
    // Affection is kept separately on both sides, each under the other's id, so the two numbers
    // are noted and checked apart.
    const int64_t dadToMe = dad->GetCofById(me->PeoPleID), meToDad = me->GetCofById(dad->PeoPleID);
    {
        // The attendance, its days, then his affection and hers (or his).
        testsupport::ScriptedRandom draws({0.05, 150, 2, 3});
        env.Box()->BtnClickEvent(0);
        EXPECT_EQ(draws.Left(), 0u);
    }
    // The lifespan course costs 5,000,000, and the player pays for it although the father attends.
    EXPECT_EQ(me->Deposit(), 0);
    EXPECT_EQ(dad->DateOfYuJiDead, 100 + 43200 + 150);
    EXPECT_EQ(dad->GetCofById(me->PeoPleID), dadToMe + 2);
    EXPECT_EQ(me->GetCofById(dad->PeoPleID), meToDad + 3);
    EXPECT_EQ(Des(), "「" + dad->GetName() + "」你参加了「寿命提高课」课程！\n很幸运的提高了对应属性！\n彼此好感度提高\n( 寿命+150天 )");
    env.Box()->BtnClickEvent(0);

    // A failure names the relative.
    SetSavings(5000000);
    Ask(tisheng_life);
    {
        testsupport::ScriptedRandom draws({1.0});
        env.Box()->BtnClickEvent(0);
    }
    EXPECT_EQ(Des(), "「" + dad->GetName() + "」参加了「寿命提高课」课程！\n但是很遗憾未能提高任何属性！");
}

TEST_F(CourseScreen, ClosingNotifiesTheJobCardButNotTheShop) {
    PeopleInfo* dad = me->Father();
    ASSERT_TRUE(dad);
    auto* card = env.Root().GetScreen<WorkBoxUI>(ScreenId_WorkBoxUI);
    ASSERT_TRUE(card);
    dad->GetWorkInfo()->WorkId = 9;
    dad->GetWorkInfo()->SetLvl(2);
    // Starts the boss's affection at 0, so that the 37 looked for later can't be on the card
    // already.
    dad->GetWorkInfo()->bosscofinfo.SetValue(0);
    card->Show(dad);
    EXPECT_EQ(card->bosscoftext->GetText().find("37/"), std::string::npos);
    // The card's help button opens the courses for the person on the card, not for the player.
    ASSERT_TRUE(env.T().Click("saferect/workboxui/helpbtn"));
    ASSERT_TRUE(ui->IsShowIng());
    EXPECT_EQ(ui->targetPeo, dad);
    // The course raised something the card shows: the card redraws on the close.
    dad->GetWorkInfo()->AddCOF(37);
    ASSERT_TRUE(env.T().Click("saferect/tishengui/backbtn"));
    EXPECT_FALSE(ui->IsShowIng());
    // Closing drops the course screen's person, while the card below keeps its own and stays open.
    EXPECT_EQ(ui->targetPeo, nullptr);
    EXPECT_TRUE(card->IsShowIng());
    EXPECT_EQ(card->targetPeo, dad);
    EXPECT_NE(card->bosscoftext->GetText().find("37/"), std::string::npos) << card->bosscoftext->GetText();

    OpenFromShop();
    // Opened from the shop, the screen has nobody to tell about its close. This also shows that
    // the card's callback from the opening before is not left over.
    EXPECT_FALSE(ui->onCloseEvent);
    ui->BackClick();
    EXPECT_FALSE(ui->IsShowIng());
}
