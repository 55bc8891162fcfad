#include "people/PeopleInfo.h"

// The person's save element: written as one <PeopleInfo> element of the
// game file and read back strictly (a bad number or a missing attribute
// refuses the file).

#include "core/SaveFormatError.h"
#include "economy/HouseInfo.h"
#include "economy/SkillInfo.h"
#include "economy/WorkInfo.h"
#include "engine/Format.h"
#include "engine/Xml.h"
#include "engine/Log.h"
#include "events/XiaoHeiWuInfo.h"
#include "people/GeneInfo.h"
#include "people/TianFuInfo.h"
#include "school/SchoolInfo.h"

namespace {

bool ParseI32(const char* s, int32_t& v) { return eng::ParseInt32(s, v); }
bool ParseI64(const char* s, int64_t& v) { return eng::ParseInt64(s, v); }

int32_t AttrI32(const eng::XmlAttr& a) {
    int32_t v = 0;
    if (!ParseI32(a.value(), v))
        throw SaveFormatError(std::string("person: bad number in ") + a.name() + "=\"" + a.value() + "\"");
    return v;
}

int64_t AttrI64(const eng::XmlAttr& a) {
    int64_t v = 0;
    if (!ParseI64(a.value(), v))
        throw SaveFormatError(std::string("person: bad number in ") + a.name() + "=\"" + a.value() + "\"");
    return v;
}

int32_t ReqI32(const eng::XmlNode& n, const char* name) {
    eng::XmlAttr a = n.attribute(name);
    if (!a) throw SaveFormatError(std::string("person: missing ") + name);
    return AttrI32(a);
}

int64_t ReqI64(const eng::XmlNode& n, const char* name) {
    eng::XmlAttr a = n.attribute(name);
    if (!a) throw SaveFormatError(std::string("person: missing ") + name);
    return AttrI64(a);
}

}  // namespace

// ===================================================================
// save element

std::string PeopleInfo::ListToString(const std::string& keystr, const std::vector<int32_t>& datelist) {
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
    datelist.clear();
    if (!nodeinfo) return;
    std::string text = nodeinfo.child_value();
    for (eng::XmlNode c = nodeinfo.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element) throw SaveFormatError("id list: element inside a list");
    }
    if (text.empty()) return;
    size_t start = 0;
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

namespace {

// name="value" followed by a blank
void Attr(std::string& s, const char* name, int64_t v) {
    s += name;
    s += "=\"";
    s += std::to_string(v);
    s += "\" ";
}

}  // namespace

std::string PeopleInfo::Save() const {
    const bool alive = DateOfDead <= 0;
    std::string s;
    s.reserve(512);
    s += "<p ";
    Attr(s, "i", PeoPleID);
    Attr(s, "sd", SurnameId);
    Attr(s, "nd", NameId);
    Attr(s, "pt", static_cast<int>(PlaceType));
    Attr(s, "bh", dateofBirth);
    Attr(s, "qs", GetPeoAttr(PeoAttr_qs));
    Attr(s, "zs", GetPeoAttr(PeoAttr_zs));
    Attr(s, "yz", GetPeoAttr(PeoAttr_yz));
    Attr(s, "lx", GetPeoAttr(PeoAttr_lx));
    Attr(s, "jk", GetPeoAttr(PeoAttr_jk));
    Attr(s, "ms", GetPeoAttr(PeoAttr_ms));
    Attr(s, "xq", GetPeoAttr(PeoAttr_xq));
    if (PeoClass != 0) Attr(s, "pc", static_cast<int>(PeoClass));
    if (GetLearnLevel() != 0) Attr(s, "ln", GetLearnLevel());
    if (WhatLayer != 0) Attr(s, "lr", WhatLayer);
    if (XueLi != 0) Attr(s, "xl", static_cast<int>(XueLi));
    if (Deposit() != 0) Attr(s, "dp", Deposit());
    if (!NameStr.empty()) s += "nst=\"" + eng::XmlEscape(NameStr) + "\" ";
    if (Sex) s += "sex=\"1\" ";
    if (Sex && alive && HuaiYunTime > 0) {
        Attr(s, "hyt", HuaiYunTime);
        Attr(s, "hyd", HuaiYunId);
    }
    if (YueYuCount > 0) Attr(s, "yy", YueYuCount);
    if (DateOfDead > 0) Attr(s, "si", DateOfDead);
    if (BaoMuType != 0) Attr(s, "baomu", static_cast<int>(BaoMuType));
    if (alive) Attr(s, "yj", DateOfYuJiDead);
    if (alive && IsFinishLearn) s += "isf=\"1\" ";
    s += ">\n";

    auto list = [&](const char* key, const std::vector<int32_t>& l) {
        if (l.empty()) return;
        s += ListToString(key, l);
        s += "\n";
    };
    list("b", fatheridlist);
    list("m", motheridlist);
    list("sp", spoucelist);
    list("hz", childrenList);
    list("fz", houseList);

    if (alive && !skillList.empty()) {
        s += "<skill>";
        for (const auto& it : skillList) {
            s += "\n";
            s += it.second->Save();
        }
        s += "\n</skill>\n";
    }
    if (!geneList.empty()) {
        s += "<gene>";
        for (const auto& it : geneList) {
            s += "\n";
            s += it.second->Save();
        }
        s += "\n</gene>\n";
    }
    if (!tianfuList.empty()) {
        s += "<tf>";
        for (const auto& it : tianfuList) {
            s += "\n";
            s += it.second->Save();
        }
        s += "\n</tf>\n";
    }
    if (alive && !coflist.empty()) {
        s += "<cof>";
        for (const auto& it : coflist) {
            s += "\n<c id=\"";
            s += std::to_string(it.first);
            s += "\" v=\"";
            s += std::to_string(it.second.GetShowValue());
            s += "\"/>";
        }
        s += "\n</cof>\n";
    }
    if (alive && !friendlist.empty()) {
        s += "<friend>";
        for (const auto& it : friendlist) {
            s += "\n<f id=\"";
            s += std::to_string(it.first);
            s += "\" v=\"";
            s += std::to_string(static_cast<int>(it.second));
            s += "\"/>";
        }
        s += "\n</friend>\n";
    }
    std::string xhw = xiaoheiwuinfo->Save();
    if (alive) {
        std::string w = workinfo->Save();
        std::string sc = schoolInfo->Save();
        if (!w.empty()) s += w + "\n";
        if (!sc.empty()) s += sc + "\n";
    }
    if (!xhw.empty()) s += xhw + "\n";
    s += "</p>";
    return s;
}

void PeopleInfo::Open(const eng::XmlNode& dateElm) {
    for (eng::XmlAttr a = dateElm.first_attribute(); a; a = a.next_attribute()) {
        const std::string n = a.name();
        if (n == "i") PeoPleID = AttrI32(a);
        else if (n == "sd") SurnameId = AttrI32(a);
        else if (n == "nd") NameId = AttrI32(a);
        else if (n == "pt") PlaceType = static_cast<::PlaceType>(AttrI32(a));
        else if (n == "bh") dateofBirth = AttrI32(a);
        else if (n == "qs") SetPeoAttr(PeoAttr_qs, AttrI32(a));
        else if (n == "zs") SetPeoAttr(PeoAttr_zs, AttrI32(a));
        else if (n == "yz") SetPeoAttr(PeoAttr_yz, AttrI32(a));
        else if (n == "lx") SetPeoAttr(PeoAttr_lx, AttrI32(a));
        else if (n == "jk") SetPeoAttr(PeoAttr_jk, AttrI32(a));
        else if (n == "ms") SetPeoAttr(PeoAttr_ms, AttrI32(a));
        else if (n == "xq") SetPeoAttr(PeoAttr_xq, AttrI32(a));
        else if (n == "pc") PeoClass = static_cast<::PeoClass>(AttrI32(a));
        else if (n == "ln") learnlevel.SetValue(AttrI64(a));  // written as 64-bit, read back as 64-bit
        else if (n == "lr") WhatLayer = AttrI32(a);
        else if (n == "xl") XueLi = static_cast<XueLiType>(AttrI32(a));
        else if (n == "dp") SetInitDeposit(AttrI64(a));
        else if (n == "nst") NameStr = a.value();
        else if (n == "sex") Sex = true;
        else if (n == "hyt") HuaiYunTime = AttrI32(a);
        else if (n == "hyd") HuaiYunId = AttrI32(a);
        else if (n == "yy") YueYuCount = AttrI32(a);
        else if (n == "si") DateOfDead = AttrI32(a);
        else if (n == "baomu") BaoMuType = static_cast<::BaoMuType>(AttrI32(a));
        else if (n == "yj") DateOfYuJiDead = AttrI32(a);
        else if (n == "isf") IsFinishLearn = true;
        else eng::Log::Info("有未读取的人物属性：" + n);
    }
    IsActive = true;

    for (eng::XmlNode c = dateElm.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) {
            if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
                throw SaveFormatError("person: stray text inside <p>");
            continue;
        }
        const std::string n = c.name();
        if (n == "b") StringToList(c, fatheridlist);
        else if (n == "m") StringToList(c, motheridlist);
        else if (n == "sp") StringToList(c, spoucelist);
        else if (n == "hz") StringToList(c, childrenList);
        else if (n == "fz") StringToList(c, houseList);
        else if (n == "skill") {
            for (eng::XmlNode e = c.first_child(); e; e = e.next_sibling()) {
                if (e.type() != pugi::node_element || std::string(e.name()) != "s")
                    throw SaveFormatError("person: unknown element in <skill>");
                auto info = std::make_unique<SkillInfo>();
                info->Open(e);
                int key = static_cast<int>(info->SkillId);
                if (!skillList.TryAdd(key, std::move(info)).second)
                    throw SaveFormatError("person: skill repeated");
            }
        } else if (n == "gene") {
            for (eng::XmlNode e = c.first_child(); e; e = e.next_sibling()) {
                if (e.type() != pugi::node_element || std::string(e.name()) != "g")
                    throw SaveFormatError("person: unknown element in <gene>");
                auto info = std::make_unique<GeneInfo>();
                info->Open(e);
                int key = static_cast<int>(info->GeneId);
                if (!geneList.TryAdd(key, std::move(info)).second) throw SaveFormatError("person: gene repeated");
            }
        } else if (n == "tf") {
            for (eng::XmlNode e = c.first_child(); e; e = e.next_sibling()) {
                if (e.type() != pugi::node_element || std::string(e.name()) != "t")
                    throw SaveFormatError("person: unknown element in <tf>");
                auto info = std::make_unique<TianFuInfo>();
                info->Open(e);
                int key = static_cast<int>(info->TianFuId);
                if (!tianfuList.TryAdd(key, std::move(info)).second)
                    throw SaveFormatError("person: talent repeated");
            }
        } else if (n == "cof") {
            for (eng::XmlNode e = c.first_child(); e; e = e.next_sibling()) {
                if (e.type() != pugi::node_element || std::string(e.name()) != "c")
                    throw SaveFormatError("person: unknown element in <cof>");
                int32_t id = ReqI32(e, "id");
                int64_t v = ReqI64(e, "v");  // written as 64-bit, read back as 64-bit
                TempData t(true);
                t.SetValue(v);
                if (!coflist.TryAdd(id, t).second) throw SaveFormatError("person: affection repeated");
            }
        } else if (n == "friend") {
            for (eng::XmlNode e = c.first_child(); e; e = e.next_sibling()) {
                if (e.type() != pugi::node_element || std::string(e.name()) != "f")
                    throw SaveFormatError("person: unknown element in <friend>");
                int32_t id = ReqI32(e, "id");
                int32_t v = ReqI32(e, "v");
                if (v != PeoPleGuanXi_friend && v != PeoPleGuanXi_qinglv)
                    throw SaveFormatError("person: unknown link kind");
                if (!friendlist.TryAdd(id, static_cast<PeoPleGuanXi>(v)).second)
                    throw SaveFormatError("person: friend repeated");
            }
        } else if (n == "w") {
            workinfo->Open(c);
        } else if (n == "s") {
            schoolInfo->Open(c);
        } else if (n == "xhw") {
            xiaoheiwuinfo->Open(c);
        }
        // other children are skipped
    }
}
