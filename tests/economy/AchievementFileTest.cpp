/*
 * Checks how achievement counters, claimed rewards, the date and the daily tasks are written to a
 * file and read back. The text ends in a tail that holds the MD5 of all that stands before it, and
 * Open answers 0 for a good file, -1 for a missing one and -2 for a rejected one. Some tests edit
 * the text and leave the old tail, so that the digest no longer fits; another signs its edits
 * again, so that the values alone must give them away. In both cases a rejected file must leave
 * the manager's own state as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/FileTail.h"
#include "core/GameManagerTestEnv.h"
#include "core/StrHadle.h"
#include "economy/ChengJiuManager.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace {
const char* kPath = "/vestrama_achieve.xml";
}

TEST(AchievementFile, MissingFileGivesMinusOneAndKeepsState) {
    CoreTestEnv env;
    eng::LogCapture log;
    ChengJiuManager m;
    // Counted before the Open, so that a failed Open that cleared the manager would be noticed.
    m.AddCurProcess(chengjiu_playads);
    EXPECT_EQ(m.Open(), -1);
    EXPECT_TRUE(log.Contains("未监测到成就数据"));
    EXPECT_EQ(m.GetCurProcess(chengjiu_playads), 1);
}

TEST(AchievementFile, SaveAndOpenRestoreEverything) {
    CoreTestEnv env("555");
    ChengJiuManager m;
    // Achievement 9 is counted twice and achievement 1 once, with 9 coming first. The file keeps
    // that order of first use in both lists, which is why 9 stands before 1 in the text below.
    m.AddCurProcess(ChengJiu_jicheng);
    m.AddCurProcess(chengjiu_playads);
    m.AddCurProcess(ChengJiu_jicheng);
    m.SetHadLingQu(ChengJiu_jicheng);
    m.SetHadLingQu(chengjiu_playads);
    // The date key is month * 100 + day, so 1218 is the 18th of December. Setting a new date also
    // fills the task list, which is empty until then.
    m.UpdateTodayInfo(1218);
    ASSERT_EQ(m.taskM->taskList.size(), 17u);
    m.taskM->AddTaskCount(task_jicheng);
    EXPECT_EQ(m.Save(), "");
    ASSERT_TRUE(m.LastSaveOk());

    std::string text;
    ASSERT_TRUE(eng::Files::ReadText(kPath, text));
    // rfind with position 0 can match at the start alone, so this checks a prefix. The text after
    // the first task's id is left open.
    EXPECT_EQ(text.rfind("<tavilo 官方QQ群=\"555\" 郑重声明=\"为了避免存档失效，请勿随意修改存档\" todaydate=\"1218\" >\n"
                         "<lingqulist>9,1</lingqulist>\n<processlist>\n<p id=\"9\" v=\"2\" />\n<p id=\"1\" v=\"1\" />\n"
                         "</processlist>\n\n<taskmanager><tasklist>\n<task id=\"0\" ",
                         0),
              0u);
    // The trailer is the same 59 characters as the game file's.
    std::string body = text.substr(0, text.size() - 59);
    EXPECT_EQ(text.substr(text.size() - 59), "\n<tail  time=\"" + StrHadle::GetMD5Hash(body) + "\"/>\n</tavilo>");

    ChengJiuManager r;
    EXPECT_EQ(r.Open(), 0);
    EXPECT_EQ(r.TodayDate, 1218);
    EXPECT_EQ(r.lingqulist, (std::vector<int32_t>{9, 1}));
    EXPECT_EQ(r.GetCurProcess(ChengJiu_jicheng), 2);
    EXPECT_EQ(r.GetCurProcess(ChengJiu_gaiming), 0);
    ASSERT_EQ(r.taskM->taskList.size(), 17u);
    EXPECT_EQ(r.taskM->taskList[4]->GetCurProcess(), 1);
    // Building the text again from the loaded manager must give the same bytes, which also covers
    // fields not compared one by one above, such as the rewards of the tasks.
    EXPECT_EQ(r.BuildFileText(), text);
}

TEST(AchievementFile, EmptyStateWritesNoListsAndNoDate) {
    CoreTestEnv env("1");
    ChengJiuManager m;
    std::string text = m.BuildFileText();
    EXPECT_EQ(text.substr(0, text.size() - 59),
              "<tavilo 官方QQ群=\"1\" 郑重声明=\"为了避免存档失效，请勿随意修改存档\" >\n\n"
              "<taskmanager><tasklist>\n</tasklist></taskmanager> \n");
}

TEST(AchievementFile, AnyChangeGivesMinusTwoAndLoadsNothing) {
    CoreTestEnv env;
    ChengJiuManager m;
    m.AddCurProcess(ChengJiu_adpot_10);
    m.Save();
    std::string text;
    ASSERT_TRUE(eng::Files::ReadText(kPath, text));

    // In turn: a counter raised, a line break added that shifts the tail, one digit of the digest
    // changed, a text shorter than a tail, and a long text without a valid one. The digest ends 14
    // characters from the end, so the position size - 20 lies inside it; picking a or b makes sure
    // that the digit really changes.
    const std::string edits[] = {
        [&] { std::string t = text; t.replace(t.find("v=\"1\""), 5, "v=\"9\""); return t; }(),
        text + "\n",
        [&] { std::string t = text; t[t.size() - 20] = t[t.size() - 20] == 'a' ? 'b' : 'a'; return t; }(),
        std::string("<tavilo"),
        std::string("not xml at all, but long enough to hold a tail of fifty-nine chars"),
    };
    for (const auto& e : edits) {
        ASSERT_TRUE(eng::Files::WriteTextAtomic(kPath, e));
        eng::LogCapture log;
        ChengJiuManager r;
        r.AddCurProcess(chengjiu_playads);
        EXPECT_EQ(r.Open(), -2);
        EXPECT_TRUE(log.Contains("成就被修改过"));
        // The file's counter must not get in, and the one counted before the Open must still be
        // there: a rejected file neither loads in part nor wipes the state.
        EXPECT_EQ(r.GetCurProcess(ChengJiu_adpot_10), 0);
        EXPECT_EQ(r.GetCurProcess(chengjiu_playads), 1);
    }
}

TEST(AchievementFile, RejectedFileIsKeptBesideSoTheNextSaveLosesNothing) {
    CoreTestEnv env;
    const std::string tampered = "<tavilo todaydate=\"1218\"><processlist><p id=\"9\" v=\"7\" /></processlist>"
                                 "\n<tail  time=\"00000000000000000000000000000000\"/>\n</tavilo>";
    ASSERT_TRUE(eng::Files::WriteTextAtomic(kPath, tampered));
    ChengJiuManager r;
    EXPECT_EQ(r.Open(), -2);
    r.Save();  // overwrites the achievement file with the empty state
    std::string copyPath;
    // The copy's name ends in something the test does not know beforehand, so the folder is
    // searched for the fixed beginning of the name.
    for (const auto& entry : std::filesystem::directory_iterator(eng::Files::DataFolder())) {
        std::string name = entry.path().filename().string();
        if (name.rfind("vestrama_achieve.xml.rejected-", 0) == 0) copyPath = entry.path().string();
    }
    ASSERT_FALSE(copyPath.empty());
    std::string kept;
    // The copy has to hold the same text as the rejected file, because the save above has already
    // replaced the file itself.
    ASSERT_TRUE(eng::Files::ReadText(copyPath, kept));
    EXPECT_EQ(kept, tampered);
}

TEST(AchievementCounters, AddCurProcessCreatesAtOneAndKeepsCounting) {
    ChengJiuManager m;
    EXPECT_EQ(m.GetCurProcess(ChengJiu_jurenzhuru), 0);
    m.AddCurProcess(ChengJiu_jurenzhuru);
    EXPECT_EQ(m.GetCurProcess(ChengJiu_jurenzhuru), 1);
    // Claiming neither resets the counter nor stops it: the next count goes from 1 to 2. Claiming
    // a second time adds no second entry to the list.
    m.SetHadLingQu(ChengJiu_jurenzhuru);
    m.AddCurProcess(ChengJiu_jurenzhuru);
    EXPECT_EQ(m.GetCurProcess(ChengJiu_jurenzhuru), 2);
    m.SetHadLingQu(ChengJiu_jurenzhuru);
    EXPECT_EQ(m.lingqulist.size(), 1u);
}

TEST(AchievementCounters, SameDateKeepsTheTaskList) {
    ChengJiuManager m;
    m.UpdateTodayInfo(1217);
    m.taskM->AddTaskCount(task_playads);
    // The same date again keeps the progress made; a different one starts the tasks over, so the
    // count of 1 falls back to 0.
    m.UpdateTodayInfo(1217);
    EXPECT_EQ(m.taskM->taskList[0]->GetCurProcess(), 1);
    m.UpdateTodayInfo(1218);
    EXPECT_EQ(m.taskM->taskList[0]->GetCurProcess(), 0);
}

TEST(AchievementFile, ASignedFileWithValuesTheGameNeverWritesLoadsNothing) {
    CoreTestEnv env;
    ChengJiuManager m;
    m.AddCurProcess(ChengJiu_jicheng);
    m.SetHadLingQu(ChengJiu_jicheng);
    m.UpdateTodayInfo(1218);
    const std::string text = m.BuildFileText();
    const std::string body = text.substr(0, text.size() - FileTail::Length);
    // Changes the first place where the text occurs, on a copy of the body. When the text is not
    // found it returns an empty string, which the loop asserts against, so a case can't pass by
    // signing an unchanged body.
    auto replaced = [&body](const std::string& from, const std::string& to) {
        std::string b = body;
        size_t at = b.find(from);
        if (at == std::string::npos) return std::string();
        return b.replace(at, from.size(), to);
    };
    // Cuts out the whole first task element; the + 2 takes in its closing characters. The space
    // after the tag name keeps the search from stopping at the task manager or task list tags.
    const std::string firstTask = body.substr(body.find("<task "), body.find("/>", body.find("<task ")) + 2 - body.find("<task "));
    // The bodies break one rule apiece: a value out of range, an id that names no achievement, or
    // an element that appears twice. The largest values matter because later sums would overflow:
    // 2147483647 days added to any positive day no longer fits an int.
    struct Case {
        const char* what;
        std::string body;
    } cases[] = {
        {"a date key of month 13", replaced("todaydate=\"1218\"", "todaydate=\"1301\"")},
        {"a date key of -1", replaced("todaydate=\"1218\"", "todaydate=\"-1\"")},
        {"a claim of no achievement", replaced("<lingqulist>9<", "<lingqulist>9,53<")},
        {"a counter of no achievement", replaced("<p id=\"9\"", "<p id=\"-2147483648\"")},
        {"a negative counter", replaced("v=\"1\"", "v=\"-1\"")},
        {"a second claimed list", replaced("</lingqulist>", "</lingqulist>\n<lingqulist>1</lingqulist>")},
        {"a second counter list", replaced("</processlist>", "</processlist>\n<processlist>\n</processlist>")},
        {"a second task manager", body + "<taskmanager><tasklist>\n</tasklist></taskmanager> \n"},
        {"a second task list", replaced("</tasklist>", "</tasklist><tasklist></tasklist>")},
        {"a negative reward", replaced("rewardvalue=\"", "rewardvalue=\"-")},
        {"a reward at the largest number", replaced(firstTask, "<task id=\"0\" rewardtype=\"0\" rewardvalue=\"9223372036854775807\" maxprocess=\"10\"  />")},
        {"days of life that overflow a day", replaced(firstTask, "<task id=\"0\" rewardtype=\"8\" rewardvalue=\"2147483647\" maxprocess=\"10\"  />")},
        {"a target of 0", replaced(firstTask, "<task id=\"0\" rewardtype=\"0\" rewardvalue=\"1\" maxprocess=\"0\"  />")},
        {"a negative progress", replaced(firstTask, "<task id=\"0\" rewardtype=\"0\" rewardvalue=\"1\" maxprocess=\"10\" curprocess=\"-5\"  />")},
    };
    // The unchanged text must open first; otherwise the rejections below could have a cause other
    // than the edit.
    ASSERT_TRUE(eng::Files::WriteTextAtomic(kPath, text));
    EXPECT_EQ(ChengJiuManager().Open(), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.body.empty());
        // The tail is made anew for the edited body, so the digest fits and the file gets as far
        // as the checks of its values.
        ASSERT_TRUE(eng::Files::WriteTextAtomic(kPath, c.body + FileTail::For(c.body)));
        ChengJiuManager r;
        EXPECT_EQ(r.Open(), -2);
        EXPECT_EQ(r.GetCurProcess(ChengJiu_jicheng), 0);
        EXPECT_TRUE(r.lingqulist.empty());
        EXPECT_EQ(r.TodayDate, 0);
    }
}
