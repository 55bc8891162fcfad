#pragma once
// The registry of every person of the current game, keyed by id, with its
// save section <peoplemanager>, the day loop over all persons and the cache
// of the player's relations.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/IDataManager.h"
#include "core/TimeInfo.h"
#include "people/ChengHuType2.h"
#include "core/IdOrderedMap.h"
#include "people/QuietWatch.h"

class CellDataInfo;
class PeopleInfo;

// One entry of the player-relation cache.
struct GuanXiInfo {
    ChengHuType2 chenghu = type_null;
    bool tempsex = false;
    bool tempisbig = false;
    FunGuanXI funguanxi = FunGuanXI_home;
};

class PeopleManager : public IDataManager {
public:
    PeopleManager();
    ~PeopleManager() override;
    // Moved as a whole when a game file is read (the records keep their addresses).
    PeopleManager(PeopleManager&&) noexcept;
    PeopleManager& operator=(PeopleManager&&) noexcept;

    // The year's shared day numbers, drawn on day 1 of every year.
    static int marryday;
    static int loverday;
    static int huaiyunday;
    static int workyearday;
    static int deadday;
    static int wentiday;
    static int faxianqinrenday;
    static int xqLowDay;
    static int yiwaiDay;

    IdOrderedMap<int, std::unique_ptr<PeopleInfo>> peopleList;
    IdOrderedMap<int, std::unique_ptr<PeopleInfo>> newpeopleList;
    int __peopleKey = 0;
    // The largest person counter a game file may hold: the ids above it are
    // room for the births to come, so the next id can never overflow.
    static constexpr int MaxPeopleKey = 1000000000;
    bool IsUpdateIng = false;
    int64_t updatetime = 0;
    std::unordered_map<int, GuanXiInfo> playerguanxidict;

    // ---- registry ----
    void Init() override {}
    std::string FileKey() const override { return "peoplemanager"; }
    // Drops every person, restarts the ids at 1 and forgets the player's
    // relations.
    void Reset();
    PeopleInfo* GeneralPeopleInfo(bool isAitive);
    PeopleInfo* GetPeopleInfo(int peopleKey) const;
    void RemovePeople(PeopleInfo* info);
    void RemovePeople(int peoid);
    bool RemovePeopleFromZuPu(PeopleInfo* targetpeo) const;
    int Count() const { return static_cast<int>(peopleList.size()); }
    // Every registered person in registry order (ascending id).
    template <class F>
    void ForEach(F&& f) const {
        for (auto& it : peopleList) f(it.second.get());
    }

    std::string Save() override;
    // Replaces the registry with the section's persons. Throws SaveFormatError
    // on a damaged section; the registry is left empty then.
    void Open(const eng::XmlNode& dateElm) override;

    // ---- day loop ----
    void DailySettlement(const TimeInfo& curtime);
    void PrepareData(int day);
    // On a quiet day (PeopleInfo::IsQuietDay) the loop visits the player and
    // the persons it watches instead of the whole registry: every other
    // day's loop watches each person it leaves with a quiet day's rule
    // (PeopleInfo::HasQuietDayRules), and whatever gives a person such a rule
    // between two loops (a pregnancy, a detention, a nanny kept by an adult)
    // reports the person here. A new or newly read registry is walked whole
    // on its first day.
    void WatchQuietDays(const PeopleInfo* p);
    // Set in every test of game code: every quiet day first checks the whole
    // registry for a person with a quiet day's rule the loop does not watch
    // for that day, and throws std::logic_error naming the first.
    static inline bool checkQuietWatch = false;

    // ---- player-relation cache ----
    bool IsHaveGuanXi(const PeopleInfo* target) const;
    std::string GetChengHuStr(const PeopleInfo* target) const;
    void RemovePlayerGuanXi(int peoid);
    bool IsPlayerFather(const PeopleInfo* target) const;
    bool IsPlayerMother(const PeopleInfo* target) const;
    bool IsPlayerSpouce(const PeopleInfo* target) const;
    bool IsPlayerChild(const PeopleInfo* target) const;
    bool IsPlayerBrother(const PeopleInfo* target) const;
    bool IsPlayerLover(const PeopleInfo* target) const;
    const GuanXiInfo* GetGuanXiInfo(const PeopleInfo* target) const;

    // The player's year-end household account text and total (queued by the
    // day loop on year day 360; exposed for the account's own checks).
    bool BuildYearEndAccount(std::string& text, int64_t& total);

private:
    void AddGuanXiInfo(const std::vector<CellDataInfo*>& datelist, FunGuanXI funguanxi);
    void Check_PlayerAndFriend(const TimeInfo& curtime);
    void YearEndJieSuan(const TimeInfo& curtime);
    void AddNpcBirthdayEvent(PeopleInfo* targetpeo, const std::string& chenghustr, int64_t hongbao,
                             const TimeInfo& curtime);
    bool AddNpcWenTiEvent(PeopleInfo* targetpeo, const TimeInfo& curtime);
    void RemovePeopleFromZuPu_digui(PeopleInfo* targetpeo, int& state) const;
    void WholeDay(const TimeInfo& curtime, PeopleInfo* player, bool quiet);
    void WatchedDay(const TimeInfo& curtime, PeopleInfo* player);
    void CheckQuietWatch(const PeopleInfo* player, int32_t today) const;

    // One mark per place of the registry: the first day a quiet day visits
    // the person (PeopleInfo::QuietRulesFrom); the player is visited every
    // day. Valid once a whole day's loop ran on the registry as it stands,
    // and while it has as many marks as the registry places.
    QuietWatch quietWatch_;
    bool quietWatchKnown_ = false;
};
