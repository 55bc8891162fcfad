#pragma once
// Base of every record shown in a list row.
#include <string>

class CellDataInfo {
public:
    virtual ~CellDataInfo() = default;
    bool IsSelected = false;
    virtual std::string GetName() { return "XXX"; }
};
