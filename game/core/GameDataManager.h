#pragma once
// The data holder: the sixteen domain managers that hold the whole game
// state, the current day number and the game seed; it settles one day, starts
// a new game and reads and writes the game file "/vestrama.xml".
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/TimeInfo.h"

class PeopleManager;
class RecordManager;
class SchoolManager;
class FamilyManager;
class GameEventManager;
class SkillManager;
class WorkManager;
class KaoShiManager;
class GeneManager;
class TianFuManager;
class ChengJiuManager;
class XiaoHeiWuManager;
class XiangQinManager;
class HouseManager;
class TiShengManager;
class SheChiPinManager;

class GameDataManager {
public:
    // Creates the sixteen managers, in this order, each empty.
    GameDataManager();
    ~GameDataManager();
    GameDataManager(const GameDataManager&) = delete;
    GameDataManager& operator=(const GameDataManager&) = delete;

    std::unique_ptr<PeopleManager> peopleM;
    std::unique_ptr<RecordManager> recordM;
    std::unique_ptr<SchoolManager> schoolM;
    std::unique_ptr<FamilyManager> familyM;
    std::unique_ptr<GameEventManager> gameEventM;
    std::unique_ptr<SkillManager> skillM;
    std::unique_ptr<WorkManager> workM;
    std::unique_ptr<KaoShiManager> kaoshiM;
    std::unique_ptr<GeneManager> genem;
    std::unique_ptr<TianFuManager> tianfum;
    std::unique_ptr<ChengJiuManager> chengjiuM;
    std::unique_ptr<XiaoHeiWuManager> xiaoheiwuM;
    std::unique_ptr<XiangQinManager> xiangqinm;
    std::unique_ptr<HouseManager> houseM;
    std::unique_ptr<TiShengManager> tishengM;
    std::unique_ptr<SheChiPinManager> shechipinm;

    PeopleManager* PeopleM() const { return peopleM.get(); }
    RecordManager* RecordM() const { return recordM.get(); }
    SchoolManager* SchoolM() const { return schoolM.get(); }
    FamilyManager* FamilyM() const { return familyM.get(); }
    GameEventManager* GameEventM() const { return gameEventM.get(); }
    SkillManager* SkillM() const { return skillM.get(); }
    WorkManager* WorkM() const { return workM.get(); }
    KaoShiManager* KaoShiM() const { return kaoshiM.get(); }
    GeneManager* GeneM() const { return genem.get(); }
    TianFuManager* TianFuM() const { return tianfum.get(); }
    ChengJiuManager* ChengJiuM() const { return chengjiuM.get(); }
    XiaoHeiWuManager* XiaoHeiWuM() const { return xiaoheiwuM.get(); }
    XiangQinManager* XiangQinM() const { return xiangqinm.get(); }
    HouseManager* HouseM() const { return houseM.get(); }
    TiShengManager* TiShengM() const { return tishengM.get(); }
    SheChiPinManager* ShechipinM() const { return shechipinm.get(); }

    // The current day number; 1 after start-up.
    int32_t Day = 1;
    // The game seed; 0 = not drawn yet.
    int32_t gameinitseed = 0;

    // True from a new game until the birth screen confirms the life
    // (ConfirmNewLife): such a game is not saved, since its year-start hooks
    // have not run yet.
    bool IsNewLifePending() const { return newLifePending_; }
    void ConfirmNewLife() { newLifePending_ = false; }

    // The days a game rests on: from its first day (1 January 2022, where
    // every new game starts) to the last day of the calendar's bound.
    static constexpr int32_t FirstGameDay = 2022 * 360 - 359;
    static bool IsGameDay(int64_t day);

    void Init() { Day = 1; }
    TimeInfo GetTimeInfo() const;
    void NextDay() { ++Day; }
    // Settles the day curtime describes: the event calendar, then every
    // person's daily rules. Neither reads nor changes Day.
    void DailySettlement(const TimeInfo& curtime);
    // Called after each settled day (diagnostics and tests).
    std::function<void(const TimeInfo&)> onDaySettled;
    // Called when every record of the game was replaced: a new game made
    // the people anew, or a game file was opened. The scene root has the
    // screens drop what they keep of the game before.
    std::function<void()> onRecordsReplaced;

    void ResetGameInitSeed();
    int32_t GetGameInitSeed();
    void NewGame();

    // ---- files ----
    static constexpr const char* FileName = "/vestrama.xml";
    static constexpr const char* ResportFileName = "/vestrama_resport.xml";
    static constexpr const char* AchieveFileName = "/vestrama_achieve.xml";
    // The data folder followed directly by the name.
    static std::string HandlePath(std::string_view filename);
    static std::string GetFilePath();
    static std::string GetResportPath();
    static std::string GetAchievePath();
    // The length of the trailer after the body of the game file.
    static int GetFileOffset() { return 59; }
    // The community group's number (a setting).
    static std::string GetQQString();

    // Writes the life-log file, the achievement file and the game file as
    // one set (all of them or none; see eng::Files::WriteTextSetAtomic);
    // false, with a log line naming the file and the reason, when any of
    // them could not be written.
    bool SaveAllData();
    // The files of a save, in the order they are renamed in.
    static std::vector<std::string> SaveSetPaths();
    // Builds and writes the game file atomically; false when the write failed.
    bool SaveFile();
    // The whole text of the game file for the current state.
    std::string BuildFileText();
    std::string SaveFileHeader();
    // 0 loaded, -1 no file, -2 a file that failed its digest or could not be
    // read through (nothing is loaded then, and a copy of the file is kept
    // beside it). The life-log and achievement files are read in every case.
    int OpenFile();
    // Only the game file (no side files): 0, -1 or -2 as above.
    int OpenGameFile();
    void DelFile();
    // Clears up after saves cut short by a crash or a kill: finishes a save
    // killed while its files were being renamed in, and removes the other
    // temporary files beside the game file, the life log, the achievements
    // and the preferences; returns how many files went or were renamed in.
    // Nothing is touched while another process holds the data folder (see
    // eng::FolderLock). Start-up calls it before anything is read or written.
    static int RemoveStaleTemporaryFiles();
    // Where the last rejected game file was copied to ("" when none).
    const std::string& LastRejectedCopy() const { return lastRejectedCopy_; }
    // Copies a file that could not be read to "<path>.rejected-<ticks>" beside
    // it, so that the next save cannot wipe what the player had; returns the
    // copy's path, empty when the copy failed.
    static std::string KeepRejectedCopy(const std::string& path);

private:
    int LoadGameText(const std::string& text);
    void KeepRejectedFile();
    bool newLifePending_ = false;
    std::string lastRejectedCopy_;
};
