#pragma once
// Base of every record shown in a list row.
#include <memory>
#include <string>

class CellDataInfo {
public:
    CellDataInfo() = default;
    // A copy is a record of its own: it does not share the original's life.
    CellDataInfo(const CellDataInfo& other) : IsSelected(other.IsSelected) {}
    CellDataInfo& operator=(const CellDataInfo& other) {
        IsSelected = other.IsSelected;
        return *this;
    }
    virtual ~CellDataInfo() = default;
    bool IsSelected = false;
    virtual std::string GetName() { return "XXX"; }

    // A handle that expires when this record is destroyed. A list keeps one
    // for every record it binds, so that a record freed while its list is on
    // screen (a house gone at the year end, a person of a life that ended) is
    // dropped from the list instead of being drawn or tapped.
    std::weak_ptr<const void> Life() const {
        if (!life_) life_ = std::make_shared<char>(0);
        return life_;
    }

private:
    mutable std::shared_ptr<const void> life_;
};
