#pragma once
// What every fuzz target shares: a private data folder (settings pointing
// at it, quiet log), a check that stops the run with a message, and the game
// file's round trip (open; when accepted, save, open again, save again: the
// same bytes; when refused, nothing loaded and a copy kept).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "core/CommonData.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Md5.h"
#include "engine/Scheduler.h"
#include "engine/Settings.h"
#include "events/GameEventManager.h"
#include "people/FamilyManager.h"
#include "people/PeopleManager.h"
#include "support/ScratchFolder.h"

class PeopleInfo;

#define FUZZ_CHECK(cond, what)                                                         \
    do {                                                                               \
        if (!(cond)) {                                                                 \
            std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", std::string(what).c_str(), \
                         __FILE__, __LINE__);                                          \
            std::abort();                                                              \
        }                                                                              \
    } while (0)

namespace fuzzsupport {

class FuzzEnv {
public:
    FuzzEnv() : folder_("fuzz") {
        eng::Log::SetQuiet(true);
        eng::Files::SetDataFolder(folder_.Path());
        eng::Settings s = eng::Settings::Defaults();
        s.dataFolder = folder_.Path();
        s.qqGroup = "123456789";
        s.dateServers = {"http://127.0.0.1:9/"};
        eng::Settings::Set(s);
        eng::Scheduler::Clear();
    }
    const std::string& Folder() const { return folder_.Path(); }
    std::string Path(std::string_view name) const { return folder_.Path() + std::string(name); }

    void Write(std::string_view name, std::string_view bytes) const {
        std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string Read(std::string_view name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Empties the folder between inputs (rejected copies, side files).
    void Clear() const {
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(folder_.Path(), ec))
            std::filesystem::remove_all(e.path(), ec);
    }

private:
    testsupport::ScratchFolder folder_;
};

inline FuzzEnv& Env() {
    static FuzzEnv env;
    return env;
}

// The trailer the game writes after a body: its digest.
inline std::string TrailerFor(std::string_view body) {
    return "\n<tail  time=\"" + eng::Md5Hex(body) + "\"/>\n</tavilo>";
}

// Lives `days` days of the loaded game as the year runner does, without
// screens (the queued event boxes are dropped at each year end).
inline void PlayDays(GameDataManager* data, int days) {
    for (int i = 0; i < days; ++i) {
        TimeInfo t = CommonData::GetTimeInfo(data->Day);
        data->DailySettlement(t);
        if (t.yearday == 360) {
            data->familyM->YearBeginEvent();
            data->gameEventM->RemoveAllEvent();
        }
        data->NextDay();
    }
}

// An accepted game file has a player, and the player's key names it.
inline void FuzzCheckPlayer(GameDataManager* data) {
    PeopleInfo* self = data->familyM->SelfInfo;
    FUZZ_CHECK(self != nullptr, "an accepted file has no player");
    FUZZ_CHECK(data->peopleM->GetPeopleInfo(data->familyM->selfinfoKey) == self, "the player does not resolve");
}

// The scene root the game-file targets share (one per process: making one
// per input would cost most of the time); OpenGameFile replaces its state.
inline GameDataManager* Game() {
    static GameManager gm;
    return GameManager::GameDataManager();
}

// Opens `text` as the game file. Refused: -2, the state as it was before, the
// copy kept byte for byte. Accepted: a player that resolves; after `playDays`
// days of play, save - open - save gives the same bytes.
inline void CheckGameFile(std::string_view text, int playDays) {
    FuzzEnv& env = Env();
    GameDataManager* data = Game();
    env.Clear();
    env.Write(GameDataManager::FileName, text);
    // The state's text before this input: the empty game's at first, then
    // that of the last accepted file (a refused file must leave it as it was).
    static std::string before = data->BuildFileText();
    int r = data->OpenGameFile();
    FUZZ_CHECK(r == 0 || r == -2, "open gave " + std::to_string(r));
    if (r == -2) {
        FUZZ_CHECK(data->BuildFileText() == before, "a refused file changed the state");
        std::string kept;
        for (const auto& e : std::filesystem::directory_iterator(env.Folder()))
            if (e.path().filename().string().rfind("vestrama.xml.rejected-", 0) == 0) kept = e.path().string();
        FUZZ_CHECK(!kept.empty(), "a refused file kept no copy");
        std::ifstream in(kept, std::ios::binary);
        std::string copy((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        FUZZ_CHECK(copy == text, "the kept copy differs from the refused file");
        return;
    }
    FuzzCheckPlayer(data);
    if (playDays > 0) PlayDays(data, playDays);
    data->ConfirmNewLife();
    const std::string first = data->BuildFileText();
    FUZZ_CHECK(data->SaveFile(), "an accepted file could not be saved");
    FUZZ_CHECK(data->OpenGameFile() == 0, "the game's own save of an accepted file was refused");
    FUZZ_CHECK(data->BuildFileText() == first, "save - open - save changed the file");
    before = first;
}

}  // namespace fuzzsupport
