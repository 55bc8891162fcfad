// Detention: the record's save element, the release day of the player and
// of anybody else, and the damaged records a load refuses.
#include <gtest/gtest.h>

#include <string>

#include "core/CommonData.h"
#include "core/LgManager.h"
#include "core/SaveFormatError.h"
#include "engine/Log.h"
#include "engine/Xml.h"
#include "events/GameEventManager.h"
#include "events/MiniGameWorld.h"
#include "events/XiaoHeiWuInfo.h"
#include "events/XiaoHeiWuManager.h"

namespace {

// Equal to the default day of MiniGameWorld, so a detention that begins on kDay begins on the
// world's current day.
constexpr int kDay = 800000;

// Moves the game's day together with the time info handed to the check, so that code reading
// either one sees the same date.
void Settle(MiniGameWorld& w, PeopleInfo* p, int day) {
    w.gdm->Day = day;
    p->Check_XiaoheiWu(CommonData::GetTimeInfo(day));
}

}  // namespace

TEST(XiaoHeiWuTest, TheSaveElementFollowsTheRecord) {
    MiniGameWorld w;
    XiaoHeiWuInfo* x = w.player->GetXiaoHeiWuInfo();
    EXPECT_EQ(x->Save(), "");
    w.player->EnterXiaoHeiWu(kDay, 1080);
    // The end day is begin plus length: 800000 + 1080 = 801080.
    EXPECT_EQ(x->Save(), "<xhw bt=\"800000\" et=\"801080\" ec=\"1\"/>");
    x->ChuYu(w.player);
    EXPECT_EQ(x->Save(), "<xhw bt=\"0\" et=\"0\" ec=\"1\"/>");
}

TEST(XiaoHeiWuTest, ADamagedElementIsRefused) {
    // The first three lack one attribute each. The other three have all of them, but one value is
    // a letter, a fraction or empty, and none of these may be read as a number.
    const char* bad[] = {
        "<xhw et=\"1\" ec=\"1\"/>",           "<xhw bt=\"1\" ec=\"1\"/>",          "<xhw bt=\"1\" et=\"1\"/>",
        "<xhw bt=\"x\" et=\"1\" ec=\"1\"/>",  "<xhw bt=\"1\" et=\"1.5\" ec=\"1\"/>", "<xhw bt=\"1\" et=\"1\" ec=\"\"/>",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        eng::XmlDoc doc;
        ASSERT_TRUE(eng::ParseXml(doc, text));
        XiaoHeiWuInfo x;
        EXPECT_THROW(x.Open(doc.child("xhw")), SaveFormatError);
    }
    // The counterpart: a well-formed element loads through the same call, so the exceptions above
    // come from the damage and not from the way the element is reached.
    eng::XmlDoc doc;
    ASSERT_TRUE(eng::ParseXml(doc, "<xhw bt=\"800000\" et=\"801080\" ec=\"2\"/>"));
    XiaoHeiWuInfo x;
    x.Open(doc.child("xhw"));
    EXPECT_EQ(x.BeginDay, 800000);
    EXPECT_EQ(x.EndDay, 801080);
    EXPECT_EQ(x.EnterCount, 2);
}

TEST(XiaoHeiWuTest, ThePlayerIsFreedOnlyByTheReleaseNoticeOnTheLastDay) {
    MiniGameWorld w;
    GameEventManager* events = w.gdm->GameEventM();
    w.player->EnterXiaoHeiWu(kDay, 1080);
    events->IsStopAddEvent = true;
    // One day short of the end day, so neither the queue nor the flag may change.
    Settle(w, w.player, kDay + 1079);
    EXPECT_EQ(events->GetGameEventListSize(), 0);
    EXPECT_TRUE(events->IsStopAddEvent);
    EXPECT_TRUE(w.player->IsEnterXiaoHeiWu());
    // Only the part after the first line break is compared. The arguments are end, begin and
    // today: 801080 - 800000 gives the total of 1080, and 801079 - 800000 gives the 1079 served.
    EXPECT_EQ(XiaoHeiWuUI::TimeText(kDay + 1080, kDay, kDay + 1079).substr(
                  XiaoHeiWuUI::TimeText(kDay + 1080, kDay, kDay + 1079).find('\n') + 1),
              "关押时间: 1079/1080天");

    // Capture has to begin before the settlement that writes the release line.
    eng::LogCapture log;
    Settle(w, w.player, kDay + 1080);
    EXPECT_TRUE(log.Contains("出狱～～" + w.player->GetName()));
    EXPECT_FALSE(events->IsStopAddEvent);
    ASSERT_EQ(events->GetGameEventListSize(), 1);
    EXPECT_TRUE(w.player->IsEnterXiaoHeiWu());
    ASSERT_TRUE(events->UpdateEvent(kDay + 1080));
    PopBoxUI* box = w.gm->PopBoxUI();
    ASSERT_TRUE(box->IsShowIng());
    EXPECT_EQ(box->destext, LgManager::GetEventLgById(146));
    // Neither queueing the notice nor showing it frees the player; the click below does. The count
    // of 1 outlives the release, while both days return to 0.
    EXPECT_TRUE(w.player->IsEnterXiaoHeiWu());
    box->BtnClickEvent(0);
    EXPECT_FALSE(w.player->IsEnterXiaoHeiWu());
    EXPECT_EQ(w.player->GetXiaoHeiWuInfo()->EnterCount, 1);
    EXPECT_EQ(w.player->GetXiaoHeiWuInfo()->Save(), "<xhw bt=\"0\" et=\"0\" ec=\"1\"/>");
}

TEST(XiaoHeiWuTest, SomebodyElseIsFreedAtOnce) {
    MiniGameWorld w;
    PeopleInfo* other = w.gdm->PeopleM()->GeneralPeopleInfo(true);
    other->dateofBirth = kDay - 30 * 360;
    other->DateOfYuJiDead = kDay + 30 * 360;
    other->EnterXiaoHeiWu(kDay, 500);
    // Raised to show the difference from the player's release: freeing somebody else must leave
    // this flag as it is.
    w.gdm->GameEventM()->IsStopAddEvent = true;
    Settle(w, other, kDay + 499);
    EXPECT_TRUE(other->IsEnterXiaoHeiWu());
    eng::LogCapture log;
    // Day 600 is 100 days beyond the end day of 500, so the release must test for reached or
    // passed, not for equality.
    Settle(w, other, kDay + 600);  // a day past the end still frees
    EXPECT_FALSE(other->IsEnterXiaoHeiWu());
    EXPECT_TRUE(log.Contains("出狱～～" + other->GetName()));
    EXPECT_EQ(w.gdm->GameEventM()->GetGameEventListSize(), 0);
    EXPECT_TRUE(w.gdm->GameEventM()->IsStopAddEvent);
}

TEST(XiaoHeiWuTest, TheActivityTableAndTheOfferedRow) {
    struct Row { XiaoHeiWuActivityType type; const char* name; int tili; const char* des; };
    const Row rows[] = {
        {XiaoHeiWuActivityType::type_null, "begin", 0, "xxxxx！"},
        {XiaoHeiWuActivityType::type_ku, "哭", 0, "眼眶中突然掉下什么东西，潮湿地划过我的脸颊！"},
        {XiaoHeiWuActivityType::type_taopao, "逃跑", 100, "趁tavilo不注意，偷摸溜走！"},
        {XiaoHeiWuActivityType::type_dajia, "打架", 0, "谁不服我我就教育谁！"},
        {XiaoHeiWuActivityType::type_haohaobiaoxian, "好好表现", 0, "xxxxx！"},
        {XiaoHeiWuActivityType::type_count, "end", 0, "xxxxx！"},
    };
    // Six entries: four activities between the type_null and type_count markers, which have rows
    // of their own and can be looked up like the rest.
    ASSERT_EQ(XiaoHeiWuManager::xiaoheiwuactivityTempInfo().size(), 6u);
    for (const Row& r : rows) {
        const auto& t = XiaoHeiWuManager::GetXiaoHeiWuActivityTempInfo(r.type);
        EXPECT_EQ(t.learntype, r.type);
        EXPECT_EQ(t.name, r.name);
        EXPECT_EQ(t.tili, r.tili);
        EXPECT_EQ(t.des, r.des);
    }
    std::vector<std::unique_ptr<CellDataInfo>> list;
    XiaoHeiWuManager::GetActivityList(list);
    // Of the whole table a single row is offered, type_taopao, the one whose tili is not 0.
    ASSERT_EQ(list.size(), 1u);
    // The list holds base-class pointers and keeps ownership. The cast yields null for another
    // type, hence the check before a is used.
    auto* a = dynamic_cast<XiaoheiwuActivityInfo*>(list[0].get());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->ActivityId, XiaoHeiWuActivityType::type_taopao);
    EXPECT_EQ(a->GetName(), "逃跑");
}
