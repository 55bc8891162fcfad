#include "people/PeopleManager.h"

// The registry and its save section, the day loop over all persons and the
// player-relation cache (the rules around the player: PeopleManagerRules.cpp).

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string_view>

#include "core/DataEnum.h"
#include "core/GameContext.h"
#include "core/SaveCodec.h"
#include "core/SaveFormatError.h"
#include "engine/Clock.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Xml.h"
#include "people/ChengHuUI.h"
#include "people/PeopleInfo.h"

PeopleManager::PeopleManager() = default;
PeopleManager::~PeopleManager() = default;
PeopleManager::PeopleManager(PeopleManager&&) noexcept = default;
PeopleManager& PeopleManager::operator=(PeopleManager&&) noexcept = default;

// ===================================================================
// registry

void PeopleManager::Reset() {
    __peopleKey = 0;
    peopleList.Clear();
    newpeopleList.Clear();
    IsUpdateIng = false;
    // the relations of the previous game's player mean nothing in the next one
    playerguanxidict.clear();
    quietWatch_.Clear();
    quietWatchKnown_ = false;
}

PeopleInfo* PeopleManager::GeneralPeopleInfo(bool isAitive) {
    ++__peopleKey;
    auto info = std::make_unique<PeopleInfo>(__peopleKey);
    info->IsActive = isAitive;
    PeopleInfo* raw = info.get();
    if (IsUpdateIng) newpeopleList.TryAdd(raw->PeoPleID, std::move(info));
    else if (peopleList.TryAdd(raw->PeoPleID, std::move(info)).second) quietWatch_.PushBack(0);
    return raw;
}

PeopleInfo* PeopleManager::GetPeopleInfo(int peopleKey) const {
    if (const auto* p = peopleList.Find(peopleKey)) return p->get();
    if (!newpeopleList.empty()) {
        if (const auto* p = newpeopleList.Find(peopleKey)) return p->get();
    }
    return nullptr;
}

void PeopleManager::RemovePeople(PeopleInfo* info) {
    if (info) RemovePeople(info->PeoPleID);
}

void PeopleManager::RemovePeople(int peoid) {
    const long i = peopleList.PlaceOf(peoid);
    if (i >= 0) quietWatch_.Erase(static_cast<size_t>(i));
    peopleList.Erase(peoid);
    eng::Log::Info("删掉：" + std::to_string(peoid));
}

bool PeopleManager::RemovePeopleFromZuPu(PeopleInfo* targetpeo) const {
    int state = 0;
    RemovePeopleFromZuPu_digui(targetpeo, state);
    return state == 0;
}

void PeopleManager::RemovePeopleFromZuPu_digui(PeopleInfo* targetpeo, int& state) const {
    if (state != 0) return;
    if (!targetpeo) {
        state = -1;
        return;
    }
    if (targetpeo->PeoClass == PeoClass_yes_player) return;
    for (int id : targetpeo->childrenList) {
        if (state != 0) return;
        PeopleInfo* c = GetPeopleInfo(id);
        if (c && c->PeoClass == PeoClass_yes_player) {
            state = -2;
            return;
        }
        if (c) RemovePeopleFromZuPu_digui(c, state);
    }
}

namespace {

// The person counter: every id in the list was issued by it, and the ids
// above it are room for the births to come.
const SaveCodec<PeopleManager>& Codec() {
    using C = SaveCodec<PeopleManager>;
    static const C codec("people", {
                                       C::Int32("pmkey", &PeopleManager::__peopleKey,
                                                SaveDomain::Range(0, PeopleManager::MaxPeopleKey)),
                                   });
    return codec;
}

}  // namespace

std::string PeopleManager::Save() {
    std::string body = "<peoplelist>";
    for (auto& it : peopleList) {
        if (!it.second->IsActive) continue;
        body += "\n";
        body += it.second->Save();
    }
    body += "\n</peoplelist>";
    return Codec().Element("peoplemanager", *this, ">") + body + "</peoplemanager> ";
}

void PeopleManager::Open(const eng::XmlNode& dateElm) {
    // Read everything into a fresh registry first: a damaged section leaves
    // nothing half-loaded.
    IdOrderedMap<int, std::unique_ptr<PeopleInfo>> loaded;
    int32_t key = 0;
    try {
        if (!dateElm) throw SaveFormatError("people: no section");
        const SaveNode section(dateElm, "people");
        Codec().Read(section, *this);
        key = __peopleKey;
        // The section holds its list and nothing else, once.
        eng::XmlNode list;
        for (const SaveNode& c : section.Children({"peoplelist"})) {
            if (c.Name() != "peoplelist") c.Refuse("unknown element " + c.Name());
            list = c.Node();
        }
        if (!list) throw SaveFormatError("people: no peoplelist");
        for (eng::XmlNode c = list.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element) {
                if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
                    throw SaveFormatError("people: stray text in peoplelist");
                continue;
            }
            if (std::string(c.name()) != "p") throw SaveFormatError(std::string("people: unknown element ") + c.name());
            auto info = std::make_unique<PeopleInfo>();
            info->Open(c);
            int id = info->PeoPleID;
            if (id < 1 || id > key) throw SaveFormatError("people: id out of range " + std::to_string(id));
            if (!loaded.TryAdd(id, std::move(info)).second)
                throw SaveFormatError("people: id repeated " + std::to_string(id));
        }
    } catch (const SaveFormatError&) {
        peopleList.Clear();
        newpeopleList.Clear();
        playerguanxidict.clear();
        __peopleKey = 0;
        throw;
    } catch (const std::exception& e) {
        peopleList.Clear();
        newpeopleList.Clear();
        playerguanxidict.clear();
        __peopleKey = 0;
        throw SaveFormatError(std::string("people: ") + e.what());
    }
    peopleList = std::move(loaded);
    newpeopleList.Clear();
    // the first day walks the registry read
    quietWatch_.Clear();
    quietWatchKnown_ = false;
    __peopleKey = key;
    IsUpdateIng = false;
    // the cache described the relations of whatever was loaded before
    playerguanxidict.clear();
    eng::Log::Info("有效人物数量：" + std::to_string(peopleList.size()));
}

// ===================================================================
// day loop

namespace {

constexpr size_t kPrefetchAhead = 24;
// the stages of a day's further reads, each fetched this many persons ahead
constexpr size_t kFetchAhead[3] = {16, 10, 5};

}  // namespace

void PeopleManager::DailySettlement(const TimeInfo& curtime) {
    if (peopleList.empty()) return;
    if (curtime.yearday == 1) {
        updatetime = 0;
        PrepareData(curtime.totalDay);
    }
    eng::Stopwatch sw;
    IsUpdateIng = true;
    // nothing a person's day does changes who the player is
    PeopleInfo* player = GameContext::Player();
    const bool quiet = PeopleInfo::IsQuietDay(curtime);
    if (quiet && quietWatchKnown_ && quietWatch_.Size() == peopleList.size()) {
        if (checkQuietWatch) CheckQuietWatch(player, curtime.totalDay);
        WatchedDay(curtime, player);
    } else {
        WholeDay(curtime, player, quiet);
    }
    Check_PlayerAndFriend(curtime);
    IsUpdateIng = false;
    for (auto& it : newpeopleList) {
        const int32_t from = it.second ? it.second->QuietRulesFrom() : 0;
        if (peopleList.TryAdd(it.first, std::move(it.second)).second) quietWatch_.PushBack(from);
    }
    newpeopleList.Clear();
    updatetime += sw.ElapsedMilliseconds();
    if (curtime.yearday == 360) {
        eng::Log::Info(eng::Format("更新人物数据时间: {0} ms  人物数量={1}", updatetime,
                                   static_cast<int>(peopleList.size())));
    }
}

void PeopleManager::WholeDay(const TimeInfo& curtime, PeopleInfo* player, bool quiet) {
    // The whole registry, in its order: thousands of persons, each in a
    // block of its own. The line a person's rules read on most days (the
    // record's first) is fetched into the cache a few persons ahead. The
    // list may grow during the loop, hence the bound tests.
    auto at = [this](size_t i) { return (peopleList.begin() + static_cast<long>(i))->second.get(); };
    // On the day of conception checks each woman's check reads her spouse
    // list, its heap block, her husband's record, and on the days of work
    // each adult's job is read: chains of misses that are fetched in
    // stages, each a few persons before the one it serves.
    const bool fetches = PeopleInfo::FetchesOn(curtime);
    // rebuilt from what the loop leaves; what a person's day reports joins it
    quietWatch_.Assign(peopleList.size());
    for (size_t i = 0; i < peopleList.size(); ++i) {
        if (i + kPrefetchAhead < peopleList.size()) __builtin_prefetch(at(i + kPrefetchAhead));
        if (fetches) {
            for (int stage = 0; stage < 3; ++stage) {
                const size_t ahead = kFetchAhead[stage];
                if (i + ahead < peopleList.size()) at(i + ahead)->FetchDayReads(curtime, stage);
            }
        }
        PeopleInfo* p = at(i);
        if (p->DateOfDead > 0) continue;
        if (p->IsActive && !(quiet && p != player && !p->HasQuietDayRules())) p->DailySettlement(curtime, player);
        if (const int32_t from = p->DateOfDead <= 0 ? p->QuietRulesFrom() : 0) {
            while (quietWatch_.Size() <= i) quietWatch_.PushBack(0);
            quietWatch_.Set(i, from);
        }
    }
    while (quietWatch_.Size() < peopleList.size()) quietWatch_.PushBack(0);
    quietWatchKnown_ = true;
}

void PeopleManager::WatchedDay(const TimeInfo& curtime, PeopleInfo* player) {
    const long self = player ? peopleList.PlaceOf(player->PeoPleID) : -1;
    const size_t n = std::min(peopleList.size(), quietWatch_.Size());
    const int32_t today = curtime.totalDay;
    // In the registry's order; a person's day may mark a later person, who
    // is then visited today, or an earlier one, who waits for tomorrow.
    for (size_t i = 0;; ++i) {
        size_t next = quietWatch_.NextDue(i, today);
        if (self >= static_cast<long>(i) && static_cast<size_t>(self) < next) next = static_cast<size_t>(self);
        if (next >= n) break;
        i = next;
        PeopleInfo* p = (peopleList.begin() + static_cast<long>(i))->second.get();
        if (p->IsActive && p->DateOfDead <= 0 && (p == player || p->HasQuietDayRules()))
            p->DailySettlement(curtime, player);
        quietWatch_.Set(i, p->DateOfDead <= 0 ? p->QuietRulesFrom() : 0);
    }
}

void PeopleManager::CheckQuietWatch(const PeopleInfo* player, int32_t today) const {
    size_t i = 0;
    for (const auto& it : peopleList) {
        const PeopleInfo* p = it.second.get();
        const int32_t from = i < quietWatch_.Size() ? quietWatch_.At(i) : 0;
        ++i;
        if (!p || p == player || !p->IsActive || p->DateOfDead > 0 || !p->HasQuietDayRules()) continue;
        if (from == 0 || from > std::max(p->QuietRulesFrom(), today))
            throw std::logic_error("quiet days: person " + std::to_string(it.first) +
                                   " has a rule of the quiet days the day loop does not watch");
    }
}

void PeopleManager::WatchQuietDays(const PeopleInfo* p) {
    if (!p) return;
    // a person not yet in the registry is looked at when it joins
    const long i = peopleList.PlaceOf(p->PeoPleID);
    if (i >= 0 && static_cast<size_t>(i) < quietWatch_.Size())
        quietWatch_.Set(static_cast<size_t>(i), p->QuietRulesFrom());
}

// ===================================================================
// player-relation cache

const GuanXiInfo* PeopleManager::GetGuanXiInfo(const PeopleInfo* target) const {
    if (!target) return nullptr;
    auto it = playerguanxidict.find(target->PeoPleID);
    return it == playerguanxidict.end() ? nullptr : &it->second;
}

bool PeopleManager::IsHaveGuanXi(const PeopleInfo* target) const { return GetGuanXiInfo(target) != nullptr; }

std::string PeopleManager::GetChengHuStr(const PeopleInfo* target) const {
    const GuanXiInfo* gi = GetGuanXiInfo(target);
    if (!gi) return std::string();
    return ChengHuUI::GetChengHu(gi->chenghu, gi->tempsex, gi->tempisbig);
}

void PeopleManager::RemovePlayerGuanXi(int peoid) { playerguanxidict.erase(peoid); }

bool PeopleManager::IsPlayerFather(const PeopleInfo* target) const {
    const GuanXiInfo* gi = GetGuanXiInfo(target);
    return gi && gi->chenghu == type_b;
}

bool PeopleManager::IsPlayerMother(const PeopleInfo* target) const {
    const GuanXiInfo* gi = GetGuanXiInfo(target);
    return gi && gi->chenghu == type_m;
}

bool PeopleManager::IsPlayerSpouce(const PeopleInfo* target) const {
    const GuanXiInfo* gi = GetGuanXiInfo(target);
    return gi && (gi->chenghu == type_q || gi->chenghu == type_z);
}

bool PeopleManager::IsPlayerChild(const PeopleInfo* target) const {
    const GuanXiInfo* gi = GetGuanXiInfo(target);
    return gi && gi->chenghu == type_c;
}

bool PeopleManager::IsPlayerBrother(const PeopleInfo* target) const {
    const GuanXiInfo* gi = GetGuanXiInfo(target);
    return gi && (gi->chenghu == type_x || gi->chenghu == type_j);
}

bool PeopleManager::IsPlayerLover(const PeopleInfo* target) const {
    const GuanXiInfo* gi = GetGuanXiInfo(target);
    return gi && (gi->chenghu == type_bf || gi->chenghu == type_gf);
}
