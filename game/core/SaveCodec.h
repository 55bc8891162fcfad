#pragma once
// One table of a save element's attributes drives both its writer and its
// reader, so a field is saved and loaded by the same row or not at all. Each
// row gives the attribute's name, how it is written and read (int32, int64,
// presence flag, escaped text), when it is written, and the values it may
// take on reading. Rows are written in table order; they are read in any
// order, each at most once, all checked before any field is set.
//
//     const SaveCodec<WorkInfo>& Codec() {
//         using C = SaveCodec<WorkInfo>;
//         static const C codec("job record", {
//             C::Int32("id", &WorkInfo::WorkId, SaveDomain::Where(IsJob)),
//             C::Int32("et", &WorkInfo::EntryTime, SaveDomain::Days()),
//             C::Masked32("lv", &WorkInfo::levelinfo, SaveDomain::Range(0, 30)),
//             C::Int32("sd", &WorkInfo::Seed, SaveDomain::Any()).When([](const WorkInfo& w) { return w.Seed != 0; }),
//             C::Flag("isf", ...), C::Text("nst", ...), C::Int64("dp", getter, setter, domain), ...
//         });
//         return codec;
//     }
//     std::string WorkInfo::Save() const { return Codec().Element("w", *this, "/>"); }
//     void WorkInfo::Open(const eng::XmlNode& e) { Codec().Read(e, *this); }
//
// An element with children starts its tag the same way through SaveWriter
// (w.Begin, Codec().Write, w.Raw(">\n")) and reads them through SaveNode.
//
// A member (int, enum or bool) is named by pointer; anything reached
// through accessors gives a getter and a setter. Checks that join several
// attributes (a level within its own skill's table) follow the Read in the
// element's Open, refusing through SaveNode::Refuse.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/SaveDomain.h"
#include "core/SaveNode.h"
#include "core/SaveWriter.h"
#include "core/TempData.h"
#include "engine/Log.h"

// How an element reads an attribute that its table lacks or that is absent.
struct SaveCodecRules {
    // A row without a When condition is always written, so its absence
    // refuses the element; with false every row is optional on reading.
    bool alwaysWrittenRequired = true;
    // Logged, followed by the name, for an attribute no row reads; empty:
    // skipped silently.
    const char* unknownLog = "";
};

template <class T>
class SaveCodec {
public:
    enum class Kind { Int32, Int64, Flag, Text };

    struct Field {
        const char* name = "";
        Kind kind = Kind::Int32;
        std::function<int64_t(const T&)> get;
        std::function<void(T&, int64_t)> set;
        std::function<std::string(const T&)> getText;
        std::function<void(T&, const std::string&)> setText;
        std::function<bool(const T&)> when;  // empty: always written
        SaveDomain domain;

        // Written only when `pred` holds (a flag also needs to be true).
        Field When(std::function<bool(const T&)> pred) const {
            Field f = *this;
            f.when = std::move(pred);
            return f;
        }
    };

    // ---- rows ----
    template <class M>
    static Field Int32(const char* name, M T::*m, SaveDomain d) {
        return Number(name, Kind::Int32, m, d);
    }
    template <class M>
    static Field Int64(const char* name, M T::*m, SaveDomain d) {
        return Number(name, Kind::Int64, m, d);
    }
    static Field Int32(const char* name, std::function<int64_t(const T&)> get, std::function<void(T&, int64_t)> set,
                       SaveDomain d) {
        return Accessed(name, Kind::Int32, std::move(get), std::move(set), d);
    }
    static Field Int64(const char* name, std::function<int64_t(const T&)> get, std::function<void(T&, int64_t)> set,
                       SaveDomain d) {
        return Accessed(name, Kind::Int64, std::move(get), std::move(set), d);
    }
    // A masked value (TempData) written as an int32 or an int64.
    static Field Masked32(const char* name, TempData T::*m, SaveDomain d) { return Masked(name, Kind::Int32, m, d); }
    static Field Masked64(const char* name, TempData T::*m, SaveDomain d) { return Masked(name, Kind::Int64, m, d); }
    // name="1" while true; on reading its presence means true, whatever the value.
    static Field Flag(const char* name, bool T::*m) {
        Field f;
        f.name = name;
        f.kind = Kind::Flag;
        f.get = [m](const T& o) -> int64_t { return (o.*m) ? 1 : 0; };
        f.set = [m](T& o, int64_t v) { o.*m = v != 0; };
        return f;
    }
    // Escaped text.
    static Field Text(const char* name, std::string T::*m) {
        Field f;
        f.name = name;
        f.kind = Kind::Text;
        f.getText = [m](const T& o) { return o.*m; };
        f.setText = [m](T& o, const std::string& v) { o.*m = v; };
        return f;
    }

    SaveCodec(std::string what, std::vector<Field> fields, SaveCodecRules rules = {})
        : what_(std::move(what)), fields_(std::move(fields)), rules_(rules) {}

    const std::string& What() const { return what_; }

    // ` name="value"` for each row that applies, in table order.
    void Write(SaveWriter& w, const T& o) const {
        for (const Field& f : fields_) {
            if (f.when && !f.when(o)) continue;
            switch (f.kind) {
            case Kind::Int32: w.Attr(f.name, static_cast<int32_t>(f.get(o))); break;
            case Kind::Int64: w.Attr(f.name, f.get(o)); break;
            case Kind::Flag:
                if (f.get(o)) w.Attr(f.name, 1);
                break;
            case Kind::Text: w.AttrText(f.name, f.getText(o)); break;
            }
        }
    }

    // A whole element without children: "<tag", the attributes, then `close`
    // ("/>", " />").
    std::string Element(const char* tag, const T& o, const char* close) const {
        SaveWriter w;
        w.Begin(tag);
        Write(w, o);
        w.Raw(close);
        return w.Take();
    }

    // Reads and checks every attribute, then sets the fields; throws
    // SaveFormatError before setting any when one is bad.
    void Read(const eng::XmlNode& e, T& o) const { Read(SaveNode(e, what_), o); }
    void Read(const SaveNode& n, T& o) const {
        struct Got {
            const Field* f;
            int64_t v;
            std::string text;
        };
        std::vector<Got> got;
        got.reserve(fields_.size());
        for (const SaveNode::Attribute& a : n.Attributes()) {
            const Field* f = Find(a.name);
            if (!f) {
                if (*rules_.unknownLog) eng::Log::Info(std::string(rules_.unknownLog) + a.name);
                continue;
            }
            for (const Got& g : got)
                if (g.f == f) n.Refuse(std::string(a.name) + " repeated");
            Got g{f, 1, {}};
            if (f->kind == Kind::Int32 || f->kind == Kind::Int64)
                g.v = n.Number(a.name, a.value, f->kind == Kind::Int64, f->domain);
            else if (f->kind == Kind::Text)
                g.text = a.value;
            got.push_back(std::move(g));
        }
        if (rules_.alwaysWrittenRequired) {
            for (const Field& f : fields_) {
                if (f.when || f.kind == Kind::Flag) continue;
                bool present = false;
                for (const Got& g : got) present = present || g.f == &f;
                if (!present) n.Refuse(std::string("missing ") + f.name);
            }
        }
        for (const Got& g : got) {
            if (g.f->kind == Kind::Text) g.f->setText(o, g.text);
            else g.f->set(o, g.v);
        }
    }

private:
    template <class M>
    static Field Number(const char* name, Kind kind, M T::*m, SaveDomain d) {
        return Accessed(
            name, kind, [m](const T& o) { return static_cast<int64_t>(o.*m); },
            [m](T& o, int64_t v) { o.*m = static_cast<M>(v); }, d);
    }
    static Field Masked(const char* name, Kind kind, TempData T::*m, SaveDomain d) {
        return Accessed(
            name, kind, [m](const T& o) { return (o.*m).GetShowValue(); }, [m](T& o, int64_t v) { (o.*m).SetValue(v); },
            d);
    }
    static Field Accessed(const char* name, Kind kind, std::function<int64_t(const T&)> get,
                          std::function<void(T&, int64_t)> set, SaveDomain d) {
        Field f;
        f.name = name;
        f.kind = kind;
        f.get = std::move(get);
        f.set = std::move(set);
        f.domain = d;
        return f;
    }
    const Field* Find(const char* name) const {
        for (const Field& f : fields_)
            if (std::string_view(f.name) == name) return &f;
        return nullptr;
    }
    std::string what_;
    std::vector<Field> fields_;
    SaveCodecRules rules_;
};
