#pragma once
// A manager with no section of its own in the game file: its tables are
// static and whatever it changes lives in other records.
#include <string>

#include "core/IDataManager.h"

class SectionlessManager : public IDataManager {
public:
    void Init() override {}
    std::string FileKey() const override { return "xxx"; }
    std::string Save() override { return ""; }
    void Open(const eng::XmlNode&) override {}
};
