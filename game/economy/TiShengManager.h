#pragma once
// The improvement courses. No state of its own: a course's effects land in
// the person record.
#include <string>

#include "core/IDataManager.h"

class TiShengManager : public IDataManager {
public:
    void Init() override {}
    std::string FileKey() const override { return "xxx"; }
    std::string Save() override { return ""; }
    void Open(const eng::XmlNode&) override {}
};
