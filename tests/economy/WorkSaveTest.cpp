// The job record and the market seed inside a whole game file: written byte
// for byte, read back to the same offers, and a damaged element refuses the
// whole file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/GameManagerTestEnv.h"
#include "economy/WorkInfo.h"
#include "economy/WorkManager.h"
#include "engine/Files.h"
#include "engine/Md5.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

namespace {

// The file with its body changed and a digest that matches again.
std::string Retailed(const std::string& file, const std::string& from, const std::string& to) {
    std::string body = file.substr(0, file.rfind("\n<tail"));
    size_t at = body.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) body.replace(at, from.size(), to);
    return body + "\n<tail  time=\"" + eng::Md5Hex(body) + "\"/>\n</tavilo>";
}

}  // namespace

TEST(WorkSave, GameFileKeepsTheJobAndTheMarket) {
    CoreTestEnv env;
    GameManager gm;
    GameDataManager* data = GameManager::GameDataManager();
    gm.RandomPlayerInfo();
    gm.YearBeginEvent();
    data->ConfirmNewLife();
    WorkInfo* job = data->familyM->SelfInfo->GetWorkInfo();
    job->WorkId = 1020;
    job->EntryTime = 735001;
    job->WorkTimeType = 3;
    job->WorkRestType = 0;
    job->Seed = 1234567;
    job->SetLvl(7);
    job->bosscofinfo.SetValue(42);
    const std::string record = "<w id=\"1020\" et=\"735001\" wt=\"3\" rt=\"0\" sd=\"1234567\" lv=\"7\" c=\"42\"/>";
    WorkManager* work = data->workM.get();
    work->Seed = -4321;
    work->marketworklist.clear();
    std::vector<std::string> offers;
    work->InitMarketWork();
    for (const auto& w : work->marketworklist) offers.push_back(w->Save());

    ASSERT_TRUE(data->SaveFile());
    const std::string path = GameDataManager::GetFilePath();
    std::string good;
    ASSERT_TRUE(eng::Files::ReadText(path, good));
    EXPECT_NE(good.find("\n" + record + "\n"), std::string::npos);
    EXPECT_NE(good.find("<workmanager sd=\"-4321\" />"), std::string::npos);

    // a new life in play, then the file: the same job and the same offers
    gm.RandomPlayerInfo();
    ASSERT_NE(data->workM->Seed, -4321);
    ASSERT_EQ(data->OpenGameFile(), 0);
    EXPECT_EQ(data->familyM->SelfInfo->GetWorkInfo()->Save(), record);
    EXPECT_EQ(data->workM->Seed, -4321);
    std::vector<CellDataInfo*> rows;
    data->workM->GetMarketWorkList(rows);
    ASSERT_EQ(rows.size(), offers.size());
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(static_cast<WorkInfo*>(rows[i])->Save(), offers[i]);

    // a damaged job record or market section refuses the whole file
    const std::vector<std::pair<std::string, std::string>> damages = {
        {" c=\"42\"/>", "/>"},
        {"sd=\"1234567\"", "sd=\"12a\""},
        {"lv=\"7\"", "lv=\"seven\""},
        {"<w id=\"1020\"", "<w id=\"\""},
        {"<workmanager sd=\"-4321\" />", "<workmanager />"},
        {"<workmanager sd=\"-4321\" />", "<workmanager sd=\"-43x21\" />"},
    };
    for (const auto& [from, to] : damages) {
        SCOPED_TRACE(to);
        data->workM->Seed = 99;
        ASSERT_TRUE(eng::Files::WriteTextAtomic(path, Retailed(good, from, to)));
        EXPECT_EQ(data->OpenGameFile(), -2);
        EXPECT_EQ(data->workM->Seed, 99);
        EXPECT_EQ(data->familyM->SelfInfo->GetWorkInfo()->Save(), record);
    }
}
