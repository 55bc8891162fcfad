/*
 * Keeps the achievement counters, the claimed ids, the daily tasks and the last day seen, and
 * stores them together in one file closed by a checksum tail. Saving builds the whole text in
 * memory, adds the tail and writes it in one go. Loading checks the tail, reads each part into
 * temporaries and replaces the live state only when all of it was accepted. The fixed table of
 * targets and rewards is separate from this state and serves the static lookups.
 */
#include "economy/ChengJiuManager.h"

#include <algorithm>
#include <cstring>

#include "core/CommonData.h"
#include "core/FileTail.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/NetWorkTime.h"
#include "core/SaveFormatError.h"
#include "engine/Files.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Xml.h"

ChengJiuManager::ChengJiuManager() : taskM(std::make_unique<TaskManager>()) {}
ChengJiuManager::~ChengJiuManager() = default;

// Built once on the first call and constant afterwards, so references to its rows stay valid for
// the rest of the run.
const std::vector<ChengJiuTempInfo>& ChengJiuManager::chengjiuTempInfo() {
    static const std::vector<ChengJiuTempInfo> t = [] {
        // Rows 0 to 53, so a row's index equals its ChengJiuType; 0 and 53 are only the begin and
        // end markers.
        std::vector<ChengJiuTempInfo> v(54);
        auto set = [&](int i, const char* name, int64_t need, int64_t money, const char* des) {
            v[static_cast<size_t>(i)] = {static_cast<ChengJiuType>(i), name, need, RewardType_money, money, des};
        };
        set(0, "成就开始", 1, 0, "---");
        set(1, "支持tavilo", 100, 10000000, "看{0}个广告支持tavilo");
        set(2, "名正言顺", 10, 800000, "改名{0}次");
        set(3, "出类拔萃", 10, 200000, "自己考入tavilo大学{0}次(本科)");
        set(4, "博学多才", 10, 600000, "自己考入tavilo大学{0}次(硕士)");
        set(5, "卓尔不群", 10, 800000, "自己考入tavilo大学{0}次(博士)");
        set(6, "教导有方", 6, 100000, "孩子考入tavilo大学{0}次(本科)");
        set(7, "循循善诱", 6, 500000, "孩子考入tavilo大学{0}次(硕士)");
        set(8, "诲人不倦", 6, 800000, "孩子考入tavilo大学{0}次(博士)");
        set(9, "不断轮回", 10, 600000, "继承后代{0}次");
        // The name stays empty because ChengJiuInfo::GetName supplies it; {0} takes that name and
        // {1} the target 5.
        for (int i = 10; i <= 21; ++i) set(i, "", 5, 80000, "选择「{0}」人生开局{1}次");
        const char* attrnames[7] = {"八面玲珑", "冰雪聪明", "一表人才", "乐善好施", "钢筋铁骨", "名扬四海", "怡然自乐"};
        // The array follows the order of the ids: 22 takes entry 0 and 28 takes entry 6, the last.
        // A new id in this range needs a new name here.
        for (int i = 22; i <= 28; ++i) set(i, attrnames[i - 22], 10, 150000, "选择先天满「{0}」人生开局{1}次");
        set(29, "千年一遇", 1, 8880000, "选择先天属性全满人生开局{0}次");
        set(30, "学霸附体", 10, 250000, "选择先天自带学霸天赋人生开局{0}次");
        set(31, "我命由我不由天", 2, 350000, "玩家扮演的人生活到150岁{0}次");
        const char* skillnames[15] = {"楚河汉界", "世事如棋", "星罗棋布", "运筹帷幄", "你来我往",
                                      "凌波微步", "只手遮天", "风驰电掣", "大步流星", "所向披靡",
                                      "余音绕梁 ", "翩翩起舞", "傲雪凌霜", "泰山压顶", "用兵如神"};
        // Same scheme with fifteen names: 32 takes entry 0 and 46 takes entry 14.
        for (int i = 32; i <= 46; ++i) set(i, skillnames[i - 32], 1, 600000, "「{0}」达到最高水平{1}次");
        set(47, "爱的天使", 100, 60000000, "参与扶贫计划{0}次");
        set(48, "大浪淘沙", 20, 600000, "手动刷新工作列表{0}次");
        set(49, "前途似景", 50, 600000, "工作中成功晋升{0}次");
        set(50, "世界那么大,我想去去看看", 50, 800000, "离职看世界{0}次");
        set(51, "守护天使", 10, 1000000, "领养孩子{0}次");
        set(52, "全球首例", 1, 1200000, "选择同时患上巨人症和侏儒症的人开局{0}次");
        set(53, "成就结束", 1, 0, "---");
        return v;
    }();
    return t;
}

// Out-of-range types are clamped instead of failing: -1 yields row 0 and 60 yields row 53, so a
// caller gets a valid row whatever it passes.
const ChengJiuTempInfo& ChengJiuManager::GetChengJiuTempInfo(int type) {
    const auto& t = chengjiuTempInfo();
    return t[static_cast<size_t>(std::clamp(type, 0, static_cast<int>(t.size()) - 1))];
}

// The first count inserts the counter with 1, later ones add 1 in place. Insertion order is kept
// and becomes the order in the file.
void ChengJiuManager::AddCurProcess(ChengJiuType type) {
    if (TempData* c = curprocesslist.Find(type)) {
        c->AddValue(1);
        return;
    }
    TempData v(true);
    v.SetValue(1);
    curprocesslist.TryAdd(type, v);
}

int64_t ChengJiuManager::GetCurProcess(ChengJiuType type) const {
    const TempData* c = curprocesslist.Find(type);
    // A type that was never counted has no entry and reads as 0.
    return c ? c->GetShowValue() : 0;
}

bool ChengJiuManager::IsHadLingQu(ChengJiuType type) const {
    return std::find(lingqulist.begin(), lingqulist.end(), static_cast<int32_t>(type)) != lingqulist.end();
}

void ChengJiuManager::SetHadLingQu(ChengJiuType type) {
    // Keeps the list free of repeats; ReadClaimedList rejects a file that names one id twice, so a
    // repeat here would make the next load fail.
    if (!IsHadLingQu(type)) lingqulist.push_back(type);
}

std::unique_ptr<ChengJiuInfo> ChengJiuManager::NewChengJiuInfo(ChengJiuType type) {
    return std::make_unique<ChengJiuInfo>(type);
}

// Entries are appended without clearing the list, so pass an empty one for a fresh view. The two
// marker rows are skipped. An achievement counts as finished from its progress alone, claimed or
// not.
int ChengJiuManager::GetChengJiuList(std::vector<std::unique_ptr<ChengJiuInfo>>& list) const {
    int finished = 0;
    for (int v = 1; v <= 52; ++v) {
        auto info = NewChengJiuInfo(static_cast<ChengJiuType>(v));
        if (GetCurProcess(static_cast<ChengJiuType>(v)) >= GetChengJiuTempInfo(v).neednum) ++finished;
        list.push_back(std::move(info));
    }
    return finished;
}

// ---- the file ----

std::string ChengJiuManager::SaveFileHeader() const {
    std::string s = "<tavilo";
    s += " 官方QQ群=\"" + eng::XmlEscape(GameDataManager::GetQQString()) + "\"";
    s += " 郑重声明=\"为了避免存档失效，请勿随意修改存档\"";
    // Written only once a day is known: OpenText refuses a date key of 0, and takes a missing
    // attribute as 0.
    if (TodayDate != 0) s += eng::Format(" todaydate=\"{0}\"", TodayDate);
    s += " >\n";
    // An empty list is left out altogether, which reads back as no claims.
    if (!lingqulist.empty()) {
        std::string ids;
        for (size_t i = 0; i < lingqulist.size(); ++i) {
            if (i) ids += ",";
            ids += std::to_string(lingqulist[i]);
        }
        s += "<lingqulist>" + ids + "</lingqulist>\n";
    }
    if (!curprocesslist.empty()) {
        s += "<processlist>";
        for (const auto& it : curprocesslist)
            s += eng::Format("\n<p id=\"{0}\" v=\"{1}\" />", it.first, static_cast<long long>(it.second.GetShowValue()));
        s += "\n</processlist>\n";
    }
    return s;
}

// The tail is computed over exactly the text before it, so it has to be appended last and nothing
// may be changed afterwards. The body leaves the tavilo element open, so the closing tag has to
// come with the tail.
std::string ChengJiuManager::BuildFileText() const {
    std::string body = SaveFileHeader();
    body += "\n";
    body += taskM->Save();
    body += "\n";
    return body + FileTail::For(body);
}

std::string ChengJiuManager::Save() {
    // A failed write is only logged and remembered in lastSaveOk_; the state in memory is
    // untouched, so a later Save can write it.
    lastSaveOk_ = eng::Files::WriteTextAtomic(GameDataManager::GetAchievePath(), BuildFileText());
    if (!lastSaveOk_) eng::Log::Error("成就存档写入失败");
    return "";
}

int ChengJiuManager::Open() {
    std::string path = GameDataManager::GetAchievePath();
    if (!eng::Files::Exists(path)) {
        eng::Log::Info("未监测到成就数据");
        return -1;
    }
    std::string text;
    // Starts as rejected, so a file that exists but cannot be read is also copied aside below.
    int result = -2;
    if (eng::Files::ReadText(path, text)) {
        result = OpenText(text);
    } else {
        eng::Log::Info("成就被修改过");
    }
    // The next save rewrites the file from what was loaded (nothing), so keep
    // the rejected one beside it.
    if (result == -2) GameDataManager::KeepRejectedCopy(path);
    return result;
}

int ChengJiuManager::OpenText(const std::string& text) {
    // A text too short to hold the tail, one whose tail does not match, one
    // that does not parse and one holding what the writer never writes are
    // treated alike: nothing is loaded.
    auto rejected = [] {
        eng::Log::Info("成就被修改过");
        return -2;
    };
    std::string digest;
    // The tail is checked on the raw text before any parsing, so an altered file is refused
    // without its content being interpreted.
    if (!FileTail::Check(text, &digest)) return rejected();
    eng::XmlDoc doc;
    eng::XmlNode root;
    if (eng::ParseXml(doc, text, nullptr)) root = doc.child("tavilo");
    // A failed parse leaves root null. The tail must also be the last child, so nothing can follow
    // it inside the root.
    if (!root || std::string_view(root.last_child().name()) != "tail") return rejected();
    // Read everything first, so that a damaged part loads nothing.
    int32_t today = 0;
    // 1231 splits into month 12 and day 31 and passes; 1300 gives month 13 and is refused. Without
    // the attribute the key stays 0.
    if (auto a = root.attribute("todaydate")) {
        // A date key month * 100 + day.
        if (!eng::ParseInt32(a.value(), today) || today / 100 < 1 || today / 100 > 12 || today % 100 < 1 ||
            today % 100 > 31)
            return rejected();
    }
    std::vector<int32_t> claimed;
    IdOrderedMap<int, TempData> counters;
    // A separate manager takes the tasks, so an exception halfway through leaves the live taskM as
    // it was.
    auto tasks = std::make_unique<TaskManager>();
    // Each part is written once: a second one would silently replace the first.
    bool seenTasks = false, seenClaimed = false, seenCounters = false;
    auto once = [](bool& seen, const char* name) {
        if (seen) throw SaveFormatError(std::string("成就文件中的 <") + name + "> 重复");
        seen = true;
    };
    // The readers report damage by throwing, and the one handler below turns each such exception
    // into the same -2.
    try {
        for (auto c = root.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element) continue;
            const char* n = c.name();
            if (std::strcmp(n, "taskmanager") == 0) {
                once(seenTasks, n);
                tasks->Open(c);
            } else if (std::strcmp(n, "lingqulist") == 0) {
                once(seenClaimed, n);
                claimed = ReadClaimedList(c.text().get());
            } else if (std::strcmp(n, "processlist") == 0) {
                once(seenCounters, n);
                for (auto p = c.first_child(); p; p = p.next_sibling()) {
                    if (p.type() != pugi::node_element) continue;
                    int32_t id = 0;
                    int64_t v = 0;
                    // A counter of an achievement, counted up by one from 1.
                    if (!eng::ParseInt32(p.attribute("id").value(), id) || !eng::ParseInt64(p.attribute("v").value(), v) ||
                        id < ChengJiuType_begin || id >= ChengJiuType_count || v < 0 || v > TaskInfo::MaxCount)
                        throw SaveFormatError("成就计数无法读取");
                    TempData d(true);
                    d.SetValue(v);
                    // TryAdd does not overwrite, so a second counter with the same id shows up as
                    // a failed insertion and rejects the file.
                    if (!counters.TryAdd(id, d).second) throw SaveFormatError("成就计数重复");
                }
            } else if (std::strcmp(n, "tail") != 0) {
                // An unknown element is logged and skipped, not rejected; as it is not kept, the
                // next save drops it.
                eng::Log::Info(std::string("other node :") + n);
            }
        }
    } catch (const std::exception&) {
        return rejected();
    }
    eng::Log::Info("成就合法 code = " + digest);
    // Point of no return: all parts were read, and from here the live state is replaced. Only the
    // task list is moved over, not the manager, so pointers obtained from TaskM() stay valid.
    TodayDate = today;
    lingqulist = std::move(claimed);
    curprocesslist = std::move(counters);
    taskM->taskList = std::move(tasks->taskList);
    return 0;
}

// Splits at commas and takes ids 0 to 52. For "3,12" the first comma is at 1, giving "3", then pos
// becomes 2 and the rest, "12", ends the loop. Empty text means no claims.
std::vector<int32_t> ChengJiuManager::ReadClaimedList(const std::string& text) {
    std::vector<int32_t> claimed;
    if (text.empty()) return claimed;
    size_t pos = 0;
    while (true) {
        size_t comma = text.find(',', pos);
        std::string piece = text.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
        int32_t v = 0;
        if (!eng::ParseInt32(piece, v) || v < ChengJiuType_begin || v >= ChengJiuType_count)
            throw SaveFormatError("领取列表无法读取");
        // The writer lists each claim once.
        if (std::find(claimed.begin(), claimed.end(), v) != claimed.end()) throw SaveFormatError("领取列表重复");
        claimed.push_back(v);
        if (comma == std::string::npos) break;
        pos = comma + 1;
    }
    return claimed;
}

// ---- the real-world day ----

void ChengJiuManager::UpdateTodayInfo() {
    NetWorkTime* clock = GameManager::NetWorkTime();
    // Without a clock the day stays as it is and no new day begins.
    if (!clock) return;
    eng::DateTime now = clock->GetCurrentTime();
    UpdateTodayInfo(CommonData::ConverTodayDate(now.month, now.day));
}

// Calling it repeatedly on one day has no effect, so the tasks are renewed once per change. Any
// different key counts as a new day: going from 1231 to 101 does too, though the number falls.
void ChengJiuManager::UpdateTodayInfo(int datekey) {
    if (datekey == TodayDate) return;
    // Stored first, because BeginNewToday logs TodayDate.
    TodayDate = datekey;
    BeginNewToday();
}

void ChengJiuManager::BeginNewToday() {
    eng::Log::Info(eng::Format("开启新的一天:{0}", TodayDate));
    taskM->NewDay();
}
