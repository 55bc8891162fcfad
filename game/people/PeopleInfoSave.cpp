/*
 * Turns one person into the text of a `<p>` element and rebuilds a person from such an element.
 * Saving puts the attributes into the start tag first, then the id lists, the blocks of records
 * and the single records, each of them left out when it has nothing to say. Loading checks the
 * attributes, then picks a reader for each child by its tag. Damage is reported by exception and
 * can leave the person half filled, so PeopleManager::Open reads into a fresh object and keeps it
 * only when the whole section has succeeded.
 */
#include "people/PeopleInfo.h"

// The person's save element: written as one <p> element of the game file and
// read back strictly. The attributes go through one table; the children are
// written and read by the mirrored pairs below, in the order written.

#include <algorithm>
#include <limits>

#include "core/CommonData.h"
#include "core/SaveCodec.h"
#include "core/SaveFormatError.h"
#include "economy/SkillInfo.h"
#include "economy/WorkInfo.h"
#include "engine/Format.h"
#include "engine/Xml.h"
#include "events/XiaoHeiWuInfo.h"
#include "names/PeopleName.h"
#include "people/GeneInfo.h"
#include "people/TianFuInfo.h"
#include "school/SchoolInfo.h"

// ===================================================================
// id lists

std::string PeopleInfo::ListToString(const std::string& keystr, const std::vector<int32_t>& datelist) {
    // An empty list gives empty text, not an empty element. Order and duplicates are kept: key "b"
    // with 3 and 7 gives `<b>3,7</b>`.
    if (datelist.empty()) return std::string();
    std::string s = "<" + keystr + ">";
    for (size_t i = 0; i < datelist.size(); ++i) {
        if (i) s += ",";
        s += std::to_string(datelist[i]);
    }
    s += "</" + keystr + ">";
    return s;
}

void PeopleInfo::StringToList(const eng::XmlNode& nodeinfo, std::vector<int32_t>& datelist) {
    // Cleared before the null test, so an absent node leaves an empty list and not the old ids.
    datelist.clear();
    if (!nodeinfo) return;
    std::string text = nodeinfo.child_value();
    // Must run before the empty-text return: a list holding just an element has no text of its own
    // and would otherwise pass as an empty list.
    for (eng::XmlNode c = nodeinfo.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element) throw SaveFormatError("id list: element inside a list");
    }
    if (text.empty()) return;
    size_t start = 0;
    // One id a round. For "12,7" the first comma is at 2, so "12" is taken and start becomes 3; no
    // comma follows, so "7" runs to the end and the loop stops. After a trailing comma, the empty
    // rest still goes to ParseInt32 as an item.
    while (true) {
        size_t comma = text.find(',', start);
        std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        int32_t v = 0;
        if (!eng::ParseInt32(item, v)) throw SaveFormatError("id list: bad id \"" + item + "\"");
        datelist.push_back(v);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

// ===================================================================
// save element

namespace {

// A positive DateOfDead is the day of death; zero or less means living.
bool Alive(const PeopleInfo& p) { return p.DateOfDead <= 0; }

// A person's attribute through its setter, which holds it at 255 and below.
SaveCodec<PeopleInfo>::Field Attribute(const char* name, PeoAttr a) {
    using C = SaveCodec<PeopleInfo>;
    // The upper bound is that of int32, so the cast to int in the setter loses nothing, and a
    // value above the attribute's own ceiling is left for SetPeoAttr to deal with.
    return C::Int32(
        name, [a](const PeopleInfo& p) -> int64_t { return p.GetPeoAttr(a); },
        [a](PeopleInfo& p, int64_t v) { p.SetPeoAttr(a, static_cast<int>(v)); },
        SaveDomain::Range(CommonData::PeoAttrMin, std::numeric_limits<int32_t>::max()));
}

// One table serves both Save and Open, so a name or range changed here changes what is written and
// what is accepted from existing files.
const SaveCodec<PeopleInfo>& Codec() {
    using C = SaveCodec<PeopleInfo>;
    using P = const PeopleInfo&;
    // Read once, at the first save or load, and then fixed: a name table that grows later would
    // not widen the range.
    static const int surnames = PeopleName::GetSur_NameSize(0);
    // One bound covers both given-name lists, so the longer one decides: sizes of 200 and 300
    // admit ids 0 to 299.
    static const int names = std::max(PeopleName::GetSur_NameSize(1), PeopleName::GetSur_NameSize(2));
    static const C codec(
        "person",
        {
            C::Int32("i", &PeopleInfo::PeoPleID, SaveDomain::Range(1, std::numeric_limits<int32_t>::max())),
            C::Int32("sd", &PeopleInfo::SurnameId, SaveDomain::Range(0, surnames - 1)),
            C::Int32("nd", &PeopleInfo::NameId, SaveDomain::Range(0, names - 1)),
            C::Int32("pt", &PeopleInfo::PlaceType, SaveDomain::Range(0, PlaceType_count - 1)),
            C::Int32("bh", &PeopleInfo::dateofBirth, SaveDomain::Days()),
            Attribute("qs", PeoAttr_qs),
            Attribute("zs", PeoAttr_zs),
            Attribute("yz", PeoAttr_yz),
            Attribute("lx", PeoAttr_lx),
            Attribute("jk", PeoAttr_jk),
            Attribute("ms", PeoAttr_ms),
            Attribute("xq", PeoAttr_xq),
            C::Int32("pc", &PeopleInfo::PeoClass, SaveDomain::Range(PeoClass_no, PeoClass_yes_player))
                .When([](P p) { return p.PeoClass != 0; }),
            C::Masked64("ln", &PeopleInfo::learnlevel, SaveDomain::Range(0, CommonData::KnowledgeLimit))
                .When([](P p) { return p.GetLearnLevel() != 0; }),
            // generations and escapes: at most one a day
            C::Int32("lr", &PeopleInfo::WhatLayer, SaveDomain::Range(0, CommonData::DayLimit))
                .When([](P p) { return p.WhatLayer != 0; }),
            C::Int32("xl", &PeopleInfo::XueLi, SaveDomain::Range(0, XueLiType_count - 1))
                .When([](P p) { return p.XueLi != 0; }),
            C::Int64(
                "dp", [](P p) { return p.Deposit(); }, [](PeopleInfo& p, int64_t v) { p.SetInitDeposit(v); },
                SaveDomain::Range(-CommonData::MoneyLimit, CommonData::MoneyLimit))
                .When([](P p) { return p.Deposit() != 0; }),
            C::Text("nst", &PeopleInfo::NameStr).When([](P p) { return !p.NameStr.empty(); }),
            C::Flag("sex", &PeopleInfo::Sex),
            C::Int32("hyt", &PeopleInfo::HuaiYunTime, SaveDomain::Days())
                .When([](P p) { return p.Sex && Alive(p) && p.HuaiYunTime > 0; }),
            C::Int32("hyd", &PeopleInfo::HuaiYunId, SaveDomain::Range(0, std::numeric_limits<int32_t>::max()))
                .When([](P p) { return p.Sex && Alive(p) && p.HuaiYunTime > 0; }),
            C::Int32("yy", &PeopleInfo::YueYuCount, SaveDomain::Range(0, CommonData::DayLimit))
                .When([](P p) { return p.YueYuCount > 0; }),
            C::Int32("si", &PeopleInfo::DateOfDead, SaveDomain::Days()).When([](P p) { return p.DateOfDead > 0; }),
            C::Int32("baomu", &PeopleInfo::BaoMuType, SaveDomain::Range(0, BaoMuType_count - 1))
                .When([](P p) { return p.BaoMuType != 0; }),
            C::Int32("yj", &PeopleInfo::DateOfYuJiDead, SaveDomain::Days()).When(Alive),
            C::Flag("isf", &PeopleInfo::IsFinishLearn).When(Alive),
        },
        {false, "有未读取的人物属性："});
    return codec;
}

// A person id held in a list or map of another person.
constexpr SaveDomain kPersonIds = SaveDomain::Range(1, std::numeric_limits<int32_t>::max());

// Affection rises and falls by tens an encounter; the bound only keeps the
// sums and differences of the rules far inside int64.
constexpr int64_t kAffectionLimit = 1000000000000LL;

// ---- blocks: <name>, a line break and an element per entry, "\n</name>\n" ----

template <class Map, class Entry>
void WriteBlock(SaveWriter& w, const char* name, const Map& map, Entry entry) {
    // No element at all for an empty map. The line break goes before each entry, so the callback
    // writes just its own element.
    if (map.empty()) return;
    w.Raw("<");
    w.Raw(name);
    w.Raw(">");
    for (const auto& it : map) {
        w.Raw("\n");
        entry(it);
    }
    w.Raw("\n");
    w.End(name);
    w.Raw("\n");
}

// A map of records read by their own Open and keyed by `key`; the writer
// writes each key once.
template <class Info, class Map, class Key>
void ReadRecords(const SaveNode& block, const char* child, const char* what, Map& map, Key key) {
    // The map is not cleared here; records are added to what it already holds, which is why Open
    // expects a newly made person.
    for (const SaveNode& e : block.Records(child)) {
        auto info = std::make_unique<Info>();
        info->Open(e.Node());
        const int k = static_cast<int>(key(*info));  // before the record moves into the map
        if (!map.TryAdd(k, std::move(info)).second) block.Refuse(std::string(what) + " repeated");
    }
}

void WriteRecord(SaveWriter& w, const std::string& text) {
    // Skips the line break too, so a record without text leaves no blank line.
    if (text.empty()) return;
    w.Raw(text);
    w.Raw("\n");
}

}  // namespace

std::string PeopleInfo::Save() const {
    const bool alive = Alive(*this);
    SaveWriter w(512);
    w.Begin("p");
    Codec().Write(w, *this);
    // Closes the start tag, so the attributes must all be written by now and the children can only
    // follow.
    w.Raw(" >\n");

    // The table holds pointers, so no list is copied. The tags must match the ones Open compares
    // with.
    for (const auto& [key, list] : {std::pair<const char*, const std::vector<int32_t>*>{"b", &fatheridlist},
                                   {"m", &motheridlist}, {"sp", &spoucelist}, {"hz", &childrenList},
                                   {"fz", &houseList}}) {
        if (list->empty()) continue;
        w.Raw(ListToString(key, *list));
        w.Raw("\n");
    }
    // Skills, affection, friends, work and school are written for the living only; a dead person
    // comes back without them. Genes, talents, the id lists and the xiaoheiwuinfo record are kept
    // for both.
    if (alive) WriteBlock(w, "skill", skillList, [&](const auto& it) { w.Raw(it.second->Save()); });
    WriteBlock(w, "gene", geneList, [&](const auto& it) { w.Raw(it.second->Save()); });
    WriteBlock(w, "tf", tianfuList, [&](const auto& it) { w.Raw(it.second->Save()); });
    if (alive) {
        WriteBlock(w, "cof", coflist, [&](const auto& it) {
            w.Begin("c");
            w.Attr("id", it.first);
            w.Attr("v", it.second.GetShowValue());
            w.Raw("/>");
        });
        WriteBlock(w, "friend", friendlist, [&](const auto& it) {
            w.Begin("f");
            w.Attr("id", it.first);
            // The relation is stored as its enum number, so renumbering PeoPleGuanXi would change
            // the meaning of existing files.
            w.Attr("v", static_cast<int>(it.second));
            w.Raw("/>");
        });
        WriteRecord(w, workinfo->Save());
        WriteRecord(w, schoolInfo->Save());
    }
    WriteRecord(w, xiaoheiwuinfo->Save());
    w.End("p");
    return w.Take();
}

void PeopleInfo::Open(const eng::XmlNode& dateElm) {
    SaveNode n(dateElm, Codec().What());
    Codec().Read(n, *this);
    // Not stored as an attribute: PeopleManager::Save skips inactive persons, so whoever is found
    // in the file was active.
    IsActive = true;

    for (const SaveNode& c : n.Children({"b", "m", "sp", "hz", "fz", "skill", "gene", "tf", "cof", "friend", "w", "s", "xhw"})) {
        const std::string name = c.Name();
        if (name == "b") StringToList(c.Node(), fatheridlist);
        else if (name == "m") StringToList(c.Node(), motheridlist);
        else if (name == "sp") StringToList(c.Node(), spoucelist);
        else if (name == "hz") StringToList(c.Node(), childrenList);
        else if (name == "fz") StringToList(c.Node(), houseList);
        else if (name == "skill") ReadRecords<SkillInfo>(c, "s", "skill", skillList, [](const SkillInfo& s) { return s.SkillId; });
        else if (name == "gene") ReadRecords<GeneInfo>(c, "g", "gene", geneList, [](const GeneInfo& g) { return g.GeneId; });
        else if (name == "tf") ReadRecords<TianFuInfo>(c, "t", "talent", tianfuList, [](const TianFuInfo& t) { return t.TianFuId; });
        else if (name == "cof") {
            for (const SaveNode& e : c.Records("c")) {
                TempData t(true);
                t.SetValue(e.I64("v", SaveDomain::Range(-kAffectionLimit, kAffectionLimit)));
                // A second entry for the same id is refused; neither the first nor the last
                // silently wins.
                if (!coflist.TryAdd(e.I32("id", kPersonIds), t).second) n.Refuse("affection repeated");
            }
        } else if (name == "friend") {
            for (const SaveNode& e : c.Records("f")) {
                // The range is checked on the plain number, before the cast, so the map receives
                // no relation outside friend to qinglv.
                const int32_t v = e.I32("v", SaveDomain::Range(PeoPleGuanXi_friend, PeoPleGuanXi_qinglv));
                if (!friendlist.TryAdd(e.I32("id", kPersonIds), static_cast<PeoPleGuanXi>(v)).second)
                    n.Refuse("friend repeated");
            }
        } else if (name == "w") workinfo->Open(c.Node());
        else if (name == "s") schoolInfo->Open(c.Node());
        else if (name == "xhw") xiaoheiwuinfo->Open(c.Node());
        // other children are skipped
    }
    // A copy of the record's state, taken after the loop because the "xhw" child may come last or
    // be absent; in the latter case the record answers as it was constructed.
    mayBeDetained_ = xiaoheiwuinfo->IsEnter();
}
