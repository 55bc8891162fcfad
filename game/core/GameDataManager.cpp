#include "core/GameDataManager.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string_view>
#include <tuple>
#include <vector>
#include <utility>

#include "core/CommonData.h"
#include "core/FileTail.h"
#include "core/IDataManager.h"
#include "core/LgManager.h"
#include "core/RecordManager.h"
#include "core/SaveFormatError.h"
#include "core/StrHadle.h"
#include "economy/ChengJiuManager.h"
#include "economy/HouseManager.h"
#include "economy/SheChiPinManager.h"
#include "economy/SkillManager.h"
#include "economy/TiShengManager.h"
#include "economy/WorkManager.h"
#include "engine/Clock.h"
#include "engine/DateTime.h"
#include "engine/Files.h"
#include "engine/FolderLock.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/Xml.h"
#include "events/GameEventManager.h"
#include "events/XiaoHeiWuManager.h"
#include "people/FamilyManager.h"
#include "people/GeneManager.h"
#include "people/PeopleManager.h"
#include "people/TianFuManager.h"
#include "people/XiangQinManager.h"
#include "school/KaoShiManager.h"
#include "school/SchoolManager.h"

GameDataManager::GameDataManager()
    : peopleM(std::make_unique<PeopleManager>()),
      recordM(std::make_unique<RecordManager>()),
      schoolM(std::make_unique<SchoolManager>()),
      familyM(std::make_unique<FamilyManager>()),
      gameEventM(std::make_unique<GameEventManager>()),
      skillM(std::make_unique<SkillManager>()),
      workM(std::make_unique<WorkManager>()),
      kaoshiM(std::make_unique<KaoShiManager>()),
      genem(std::make_unique<GeneManager>()),
      tianfum(std::make_unique<TianFuManager>()),
      chengjiuM(std::make_unique<ChengJiuManager>()),
      xiaoheiwuM(std::make_unique<XiaoHeiWuManager>()),
      xiangqinm(std::make_unique<XiangQinManager>()),
      houseM(std::make_unique<HouseManager>()),
      tishengM(std::make_unique<TiShengManager>()),
      shechipinm(std::make_unique<SheChiPinManager>()) {}

GameDataManager::~GameDataManager() {
    // Persons go last: the other managers may still name them while they go.
    shechipinm.reset();
    tishengM.reset();
    houseM.reset();
    xiangqinm.reset();
    xiaoheiwuM.reset();
    chengjiuM.reset();
    tianfum.reset();
    genem.reset();
    kaoshiM.reset();
    workM.reset();
    skillM.reset();
    gameEventM.reset();
    familyM.reset();
    schoolM.reset();
    recordM.reset();
    peopleM.reset();
}

bool GameDataManager::IsGameDay(int64_t day) { return day >= FirstGameDay && day <= CommonData::DayLimit; }

TimeInfo GameDataManager::GetTimeInfo() const { return CommonData::GetTimeInfo(Day); }

void GameDataManager::DailySettlement(const TimeInfo& curtime) {
    gameEventM->DailySettlement(curtime);
    peopleM->DailySettlement(curtime);
    if (onDaySettled) onDaySettled(curtime);
}

void GameDataManager::ResetGameInitSeed() {
    CommonData::ResetRandSeed();
    int32_t s = gameinitseed;
    if (s == 0) {
        gameinitseed = eng::Random::Range(88, 10000000);
        return;
    }
    int32_t r = eng::Random::Range(99, 10000000);
    // Summed with 32-bit wrap-around.
    uint32_t sum = static_cast<uint32_t>(r);
    sum += static_cast<uint32_t>(s / 2);
    sum += static_cast<uint32_t>(s / 135);
    sum += static_cast<uint32_t>(s / 717);
    sum += static_cast<uint32_t>(s % 11);
    gameinitseed = static_cast<int32_t>(sum);
}

int32_t GameDataManager::GetGameInitSeed() {
    if (gameinitseed == 0) ResetGameInitSeed();
    return gameinitseed;
}

void GameDataManager::NewGame() {
    familyM->DelAllData();
    gameEventM->RemoveAllEvent();
    ResetGameInitSeed();
    peopleM->Reset();
    workM->Init();
    gameEventM->IsStopAddEvent = false;
    Day = CommonData::GetBeginYear() * CommonData::YearNum - (CommonData::YearNum - 1);
    int b = Day - CommonData::RandomBirthday();
    eng::Log::Info("new game : 玩家出生日期:" + LgManager::GetGameDayStr(b) + " game day:" +
                   LgManager::GetGameDayStr(Day));
    newLifePending_ = true;
    familyM->GeneralBaseInfo(b);
    if (onRecordsReplaced) onRecordsReplaced();
}

// ---- files ----

std::string GameDataManager::HandlePath(std::string_view filename) {
    return eng::Files::DataFolder() + std::string(filename);
}
std::string GameDataManager::GetFilePath() { return HandlePath(FileName); }
std::string GameDataManager::GetResportPath() { return HandlePath(ResportFileName); }
std::string GameDataManager::GetAchievePath() { return HandlePath(AchieveFileName); }

std::string GameDataManager::GetQQString() { return eng::Settings::Get().qqGroup; }

std::vector<std::string> GameDataManager::SaveSetPaths() {
    // The game file goes in last: a kill between two renames leaves it
    // behind the life log, never ahead, and the next start finishes the set.
    return {GetResportPath(), GetAchievePath(), GetFilePath()};
}

bool GameDataManager::SaveAllData() {
    const std::string game = BuildFileText();
    const std::string lifeLog = recordM->BuildFileText();
    const std::string achieve = chengjiuM->BuildFileText();
    const std::vector<std::string> paths = SaveSetPaths();
    const std::vector<eng::Files::TextFile> set = {{paths[0], lifeLog}, {paths[1], achieve}, {paths[2], game}};
    std::string why;
    int failed = eng::Files::WriteTextSetAtomic(set, &why);
    if (failed < 0) return true;
    eng::Log::Error("存档写入失败: " + set[static_cast<size_t>(failed)].path + ": " + why + "（本次存档的文件都未替换）");
    return false;
}

std::string GameDataManager::SaveFileHeader() {
    if (gameinitseed == 0) ResetGameInitSeed();
    return eng::Format(
        "<tavilo 官方QQ群=\"{0}\" 郑重声明=\"为了避免存档失效，请勿随意修改存档\" version=\"{1}\" day=\"{2}\" "
        "gameinitseed=\"{3}\" >",
        eng::XmlEscape(GetQQString()), CommonData::GetGameVersion(), Day, gameinitseed);
}

namespace {

// The state of one manager, kept aside while a file is read into the
// manager itself; the manager object stays where it is.
class KeptState {
public:
    virtual ~KeptState() = default;
    // Gives the kept state back to the manager (what was read goes).
    virtual void Restore() = 0;
};

template <class M>
class KeptManagerState final : public KeptState {
public:
    explicit KeptManagerState(M& live) : live_(live), kept_(std::move(live)) { live_ = M(); }
    void Restore() override { live_ = std::move(kept_); }

private:
    M& live_;
    M kept_;
};

// One section of the game file: its manager, and how to keep the manager's
// state aside (leaving the manager as a new one).
struct FileSection {
    IDataManager* manager;
    std::unique_ptr<KeptState> (*keepAside)(IDataManager& manager);
};

template <class M>
FileSection Section(const std::unique_ptr<M>& m) {
    return {m.get(), [](IDataManager& live) -> std::unique_ptr<KeptState> {
                return std::make_unique<KeptManagerState<M>>(static_cast<M&>(live));
            }};
}

// The managers with a section in the game file, in the order they are
// written. The managers not listed keep nothing in this file (their
// tables are static, or the life log and the achievements, which have
// files of their own). Saving, reading and the rollback of a refused
// file all go by this list.
std::array<FileSection, 6> FileSections(const GameDataManager& g) {
    return {{Section(g.peopleM), Section(g.familyM), Section(g.gameEventM), Section(g.workM), Section(g.houseM),
             Section(g.shechipinm)}};
}

// The name of an attribute written twice on one element anywhere under
// `node` (the writer writes each once; the readers would take the first and
// silently drop the second), or null.
// Walked without recursion: the nesting of a damaged file is unbounded.
const char* RepeatedAttribute(const eng::XmlNode& top) {
    eng::XmlNode n = top;
    while (n) {
        for (eng::XmlAttr a = n.first_attribute(); a; a = a.next_attribute())
            for (eng::XmlAttr b = a.next_attribute(); b; b = b.next_attribute())
                if (std::string_view(a.name()) == b.name()) return a.name();
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n && n != top && !n.next_sibling()) n = n.parent();
        if (!n || n == top) break;
        n = n.next_sibling();
    }
    return nullptr;
}

}  // namespace

std::string GameDataManager::BuildFileText() {
    std::string body = SaveFileHeader() + "\n";
    for (const FileSection& section : FileSections(*this)) {
        std::string s = section.manager->Save();
        if (!s.empty()) body += s + "\n";
    }
    return body + FileTail::For(body);
}

bool GameDataManager::SaveFile() {
    std::string text = BuildFileText();
    // Written beside the file and renamed over it: a save cut short leaves
    // the previous file whole.
    if (!eng::Files::WriteTextAtomic(GetFilePath(), text)) {
        eng::Log::Error("存档写入失败: " + GetFilePath());
        return false;
    }
    return true;
}

int GameDataManager::OpenFile() {
    int result = OpenGameFile();
    // The life log and the achievements have files of their own: they are
    // read whatever became of the game file, so a new life keeps them.
    try {
        recordM->Open();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("life log: ") + e.what());
    }
    try {
        chengjiuM->Open();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("achievements: ") + e.what());
    }
    // The side files replace the tasks and the life log whatever became of
    // the game file.
    if (onRecordsReplaced) onRecordsReplaced();
    return result;
}

int GameDataManager::OpenGameFile() {
    std::string path = GetFilePath();
    if (!eng::Files::Exists(path)) {
        eng::Log::Info("未监测到存档 开启新游戏");
        return -1;
    }
    eng::Stopwatch sw;
    std::string text;
    if (!eng::Files::ReadText(path, text)) {
        eng::Log::Error("存档无法读取");
        KeepRejectedFile();
        return -2;
    }
    eng::Log::Info(eng::Format(" 读取存档文本时间 ={0}", sw.ElapsedMilliseconds()));
    int r = LoadGameText(text);
    if (r != 0) KeepRejectedFile();
    return r;
}

int GameDataManager::LoadGameText(const std::string& text) {
    eng::Stopwatch sw;
    // The digest is checked on the raw text, before anything is parsed.
    std::string d;
    bool tailOk = FileTail::Check(text, &d);
    eng::Log::Info(eng::Format(" 计算文本md5时间 ={0}", sw.ElapsedMilliseconds()));
    if (!tailOk) {
        eng::Log::Info("存档被修改过");
        return -2;
    }
    sw.Restart();
    eng::XmlDoc doc;
    unsigned opts = pugi::parse_default & ~pugi::parse_wconv_attribute;
    pugi::xml_parse_result res = doc.load_buffer(text.data(), text.size(), opts, pugi::encoding_utf8);
    eng::Log::Info(eng::Format("处理为xml时间 ={0}", sw.ElapsedMilliseconds()));
    if (!res) {
        eng::Log::Error(std::string("存档不是有效的xml: ") + res.description());
        return -2;
    }
    eng::XmlNode root = doc.document_element();
    if (std::string_view(root.name()) != "tavilo" || std::string_view(root.last_child().attribute("time").value()) != d) {
        eng::Log::Error("存档结构无法识别");
        return -2;
    }
    eng::Log::Info("存档合法 code = " + d);
    int32_t day = 0, seed = 0;
    if (!eng::ParseInt32(root.attribute("day").value(), day) ||
        !eng::ParseInt32(root.attribute("gameinitseed").value(), seed)) {
        eng::Log::Error("存档的day或gameinitseed无法读取");
        return -2;
    }
    // The calendar steps through these days only; any seed is fine, since
    // the next one is summed with wrap-around.
    if (!IsGameDay(day)) {
        eng::Log::Error("存档的day超出日历: " + std::to_string(day));
        return -2;
    }
    if (const char* twice = RepeatedAttribute(root)) {
        eng::Log::Error(std::string("存档中的属性重复: ") + twice);
        return -2;
    }

    // Each section is read into its manager with the manager's state kept
    // aside; only a file read through to its end drops the kept states, so
    // a damaged section loads nothing and no manager is ever replaced.
    const std::array<FileSection, 6> sections = FileSections(*this);
    std::vector<std::unique_ptr<KeptState>> kept;
    for (const FileSection& section : sections) kept.push_back(section.keepAside(*section.manager));
    // Last first: the later managers may name persons of the people manager.
    auto dropInReverse = [&kept] {
        while (!kept.empty()) kept.pop_back();
    };
    // Every manager of the list writes its section, once: a file without
    // one of them (or with one twice) did not come from the game whole.
    std::array<bool, std::tuple_size_v<decltype(sections)>> seen{};
    try {
        for (eng::XmlNode n = root.first_child(); n; n = n.next_sibling()) {
            if (n.type() != pugi::node_element) throw SaveFormatError("存档中有无法识别的内容");
            std::string_view name = n.name();
            // The trailer with the digest closes the file.
            if (name == "tail" && n == root.last_child()) {
                eng::Log::Info("other node :" + std::string(name));
                continue;
            }
            auto claims = [name](const FileSection& s) { return s.manager->FileKey() == name; };
            auto it = std::find_if(sections.begin(), sections.end(), claims);
            if (it == sections.end()) throw SaveFormatError("存档中有无法识别的段落 <" + std::string(name) + ">");
            bool& once = seen[static_cast<size_t>(it - sections.begin())];
            if (once) throw SaveFormatError("存档中的 <" + std::string(name) + "> 重复");
            once = true;
            sw.Restart();
            it->manager->Open(n);
            if (it->manager == peopleM.get()) eng::Log::Info(eng::Format("解析peoplelist时间 ={0}", sw.ElapsedMilliseconds()));
        }
        for (size_t i = 0; i < sections.size(); ++i)
            if (!seen[i]) throw SaveFormatError("存档缺少 <" + sections[i].manager->FileKey() + ">");
        if (!familyM->SelfInfo || peopleM->GetPeopleInfo(familyM->selfinfoKey) != familyM->SelfInfo)
            throw SaveFormatError("存档中的玩家不存在");
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("存档无法读取: ") + e.what());
        // Back to the state before the open, last manager first.
        for (auto k = kept.rbegin(); k != kept.rend(); ++k) (*k)->Restore();
        dropInReverse();
        return -2;
    }
    Day = day;
    gameinitseed = seed;
    newLifePending_ = false;
    dropInReverse();
    if (onRecordsReplaced) onRecordsReplaced();
    return 0;
}

void GameDataManager::KeepRejectedFile() {
    std::string copy = KeepRejectedCopy(GetFilePath());
    if (!copy.empty()) lastRejectedCopy_ = copy;
}

std::string GameDataManager::KeepRejectedCopy(const std::string& from) {
    std::string to = from + ".rejected-" + eng::ToText(static_cast<int64_t>(eng::NowTicks()));
    if (eng::Files::Copy(from, to)) {
        eng::Log::Info("存档已另存为 " + to);
        return to;
    }
    eng::Log::Error("存档无法另存: " + to);
    return {};
}

int GameDataManager::RemoveStaleTemporaryFiles() {
    // Only temporaries no live game can be writing: this process holds the
    // data folder, or no other process does.
    const std::string folder = eng::Files::DataFolder();
    eng::FolderLock probe;
    if (!eng::FolderLock::HeldHere(folder) && probe.Acquire(folder) != eng::FolderLock::State::Held) {
        eng::Log::Error("数据文件夹正被另一个游戏使用，不清理临时文件: " + folder);
        return 0;
    }
    int n = eng::Files::RecoverTextSet(SaveSetPaths());
    for (const std::string& f : {GetFilePath(), GetResportPath(), GetAchievePath(), eng::Prefs::FilePath()})
        n += eng::Files::RemoveStaleTemporaries(f);
    return n;
}

void GameDataManager::DelFile() {
    std::string path = GetFilePath();
    if (eng::Files::Exists(path)) eng::Files::Remove(path);
}
