// The rename dialog in the whole game: what typed text is stored, the ad on
// both paths (granted at once, and after a video), and the relatives
// screen's pencil, drawn to build/screens/.
#include <gtest/gtest.h>

#include "ShellFamily.h"
#include "core/RecordManager.h"
#include "economy/ChengJiuManager.h"
#include "engine/Xml.h"
#include "engine/ads/RewardVideoSdk.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "names/PeopleName.h"
#include "names/WordFilter.h"
#include "people/GuanXIUI.h"
#include "people/InputNameUI.h"
#include "support/ScriptedRandom.h"

namespace {

InputNameUI* Dialog(ShellTestEnv& env) { return env.Root().GetScreen<InputNameUI>(ScreenId_InputNameUI); }

// The person as the save file writes it and reads it back.
std::string RoundTrip(const PeopleInfo* p) {
    const std::string text = p->Save();
    eng::XmlDoc doc;
    std::string err;
    EXPECT_TRUE(eng::ParseXml(doc, text, &err)) << err << "\n" << text;
    PeopleInfo q;
    q.Open(doc.first_child());
    EXPECT_EQ(q.Save(), text);
    return q.NameStr;
}

struct BannedWords {
    BannedWords() { WordFilter::SetWords({"坏蛋"}); }
    ~BannedWords() { WordFilter::Reset(); }
};

}  // namespace

TEST(InputNameUI, TypedTextToStoredName) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    ShellFamily f(env);
    BannedWords words;
    InputNameUI* ui = Dialog(env);
    struct Case {
        std::string typed;
        std::string stored;  // "<ignored>": the dialog stays, nothing changes
    };
    const std::vector<Case> cases = {
        {"小'明", "小-明"},
        {"a\"b&c<d>e", "a-b-c-d-e"},
        {"坏蛋", "**"},
        {"坏x蛋", "***"},
        {"坏xy蛋", "****"},
        {"坏xyz蛋", "坏xyz蛋"},
        {"小\n明", "小明"},
        {std::string("小\x01\x1f\x7f") + "明", "小明"},
        {"\t", "<ignored>"},
        {"\n\r", "<ignored>"},
        {"   ", "   "},
        {"一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十", "一二三四五六七八九十"},
        {"😀明", "😀明"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        f.son->NameStr.clear();
        f.son->NameId = 77;
        ui->Show(f.son, f.self, f.wife);
        ASSERT_TRUE(ui->IsShowIng());
        int outcome = -1;
        ui->clickEvent = [&](int t, const std::string& s) {
            EXPECT_EQ(s, "");
            outcome = t;
            return 0;
        };
        ui->inputfield->SetText(c.typed);
        ui->BtnClickEvent(0);
        if (c.stored == "<ignored>") {
            EXPECT_TRUE(ui->IsShowIng());
            EXPECT_EQ(outcome, -1);
            EXPECT_EQ(f.son->NameStr, "");
            ui->BtnClickEvent(1);
            continue;
        }
        EXPECT_FALSE(ui->IsShowIng());
        EXPECT_EQ(outcome, 0);
        EXPECT_EQ(f.son->NameStr, c.stored);
        EXPECT_EQ(f.son->NameId, 77);
        EXPECT_EQ(RoundTrip(f.son), c.stored);
    }
}

TEST(InputNameUI, DrawsSurnamesUnchangedConfirmationAndTheLog) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    ShellFamily f(env);
    InputNameUI* ui = Dialog(env);
    ChengJiuManager* cj = env.Data()->chengjiuM.get();
    int outcome = -1;
    auto open = [&](PeopleInfo* p, PeopleInfo* fa, PeopleInfo* mo) {
        outcome = -1;
        ui->Show(p, fa, mo);
        ui->clickEvent = [&](int t, const std::string&) {
            outcome = t;
            return 0;
        };
    };
    // Nothing changed: outcome 1, no achievement step.
    open(f.son, f.self, f.wife);
    EXPECT_TRUE(ui->followfather->IsOn());
    EXPECT_EQ(ui->surnameText->GetText(), PeopleName::GetSurName(3));
    EXPECT_EQ(ui->inputfield->GetText(), f.son->GetNamestr());
    ui->BtnClickEvent(0);
    EXPECT_EQ(outcome, 1);
    EXPECT_FALSE(ui->IsShowIng());
    EXPECT_EQ(cj->GetCurProcess(ChengJiu_gaiming), 0);

    // A draw confirmed unchanged stores the index, not the text.
    open(f.son, f.self, f.wife);
    {
        testsupport::ScriptedRandom draws({500});
        ui->RandomName();
    }
    const int drawn = ui->curNameId;
    ASSERT_GE(drawn, 0);
    EXPECT_EQ(ui->inputfield->GetText(), PeopleName::GetName(false, drawn));
    ui->BtnClickEvent(0);
    EXPECT_EQ(outcome, 0);
    EXPECT_EQ(f.son->NameStr, "");
    EXPECT_EQ(f.son->NameId, drawn);
    EXPECT_EQ(cj->GetCurProcess(ChengJiu_gaiming), 1);

    // A typed table name is a typed name (no draw since opening).
    open(f.son, f.self, f.wife);
    ui->inputfield->SetText(PeopleName::GetName(false, 12));
    ui->BtnClickEvent(0);
    EXPECT_EQ(f.son->NameStr, PeopleName::GetName(false, 12));
    EXPECT_EQ(f.son->NameId, drawn);

    // The mother's surname alone is a change; the daughter opens on her father's.
    open(f.son, f.self, f.wife);
    ui->FollowSurName(1);
    EXPECT_TRUE(ui->followmother->IsOn());
    EXPECT_FALSE(ui->followfather->IsOn());
    ui->BtnClickEvent(0);
    EXPECT_EQ(outcome, 0);
    EXPECT_EQ(f.son->SurnameId, f.wife->SurnameId);
    // ... and opens back on the mother's.
    open(f.son, f.self, f.wife);
    EXPECT_TRUE(ui->followmother->IsOn());
    ui->BtnClickEvent(1);
    EXPECT_EQ(outcome, -1);  // cancel reports nothing

    // Only a mother: her surname, the father's group hidden; neither: no dialog.
    open(f.daughter, nullptr, f.wife);
    EXPECT_FALSE(ui->fathernode->ActiveSelf());
    EXPECT_TRUE(ui->mothernode->ActiveSelf());
    EXPECT_EQ(ui->surnameText->GetText(), PeopleName::GetSurName(f.wife->SurnameId));
    ui->BtnClickEvent(1);
    ui->Show(f.daughter, nullptr, nullptr);
    EXPECT_FALSE(ui->IsShowIng());
}

TEST(InputNameUI, ThePencilRenamesThroughALaterVideoAndAFailedOneKeepsTheDialog) {
    ShellTestEnv env({"unit-a"});
    ASSERT_TRUE(env.ToMainScreen());
    ShellFamily f(env);
    env.Ads().Ready();
    env.T().Seconds(eng::ads::RewardVideoSdk::GetFaults().loadDelay + 0.2);
    auto* rel = env.Root().GetScreen<GuanXIUI>(ScreenId_GuanXIUI);
    InputNameUI* ui = Dialog(env);
    rel->Show();
    rel->UpdateInfo();
    const std::string oldName = f.son->GetName();
    rel->DateCellClick(f.son, -1);
    ASSERT_TRUE(ui->IsShowIng());
    ui->inputfield->SetText("小明");
    f.Shot("people_inputname");

    // Closed before the end: nothing changes, the dialog keeps its state.
    ui->BtnClickEvent(0);
    ASSERT_TRUE(eng::ads::RewardVideoSdk::IsShowing());
    env.T().Frames(3);
    eng::ads::RewardVideoSdk::PressClose();
    env.T().Seconds(0.5);
    EXPECT_TRUE(ui->IsShowIng());
    EXPECT_EQ(ui->inputfield->GetText(), "小明");
    EXPECT_TRUE(ui->followfather->IsOn());
    EXPECT_EQ(f.son->GetName(), oldName);

    // Watched to the end, the result comes on a later frame.
    env.Ads().Ready();
    env.T().Seconds(eng::ads::RewardVideoSdk::GetFaults().loadDelay + 0.2);
    ui->BtnClickEvent(0);
    ASSERT_TRUE(eng::ads::RewardVideoSdk::IsShowing());
    env.T().Seconds(eng::ads::RewardVideoSdk::GetFaults().videoSeconds + 0.5);
    eng::ads::RewardVideoSdk::PressClose();
    env.T().Seconds(0.5);
    EXPECT_FALSE(ui->IsShowIng());
    EXPECT_EQ(f.son->NameStr, "小明");
    const auto& lines = env.Data()->recordM->GetRecordStr();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().showtext, "「" + oldName + "」被你改名为「" + f.son->GetName() + "」!");
    EXPECT_EQ(env.Toast()->desText, "改名成功！");
    f.Shot("people_inputname_done");
}
