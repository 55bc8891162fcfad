/*
 * Holds a graduation report for one child: the begin day, the child and the exam results, which
 * the default constructor fills with 0, null and an empty list.
 */
#pragma once
// The report of a child's graduation.
#include <vector>

#include "events/GameEvent.h"
#include "school/SchoolManager.h"

class PeopleInfo;

class ChildBiYeTipsEvent : public GameEvent {
public:
    ChildBiYeTipsEvent(int beginTime, PeopleInfo* _targetchild, const std::vector<KaoShiResultInfo>& kaoshilist);
    ChildBiYeTipsEvent() : ChildBiYeTipsEvent(0, nullptr, {}) {}

    std::vector<KaoShiResultInfo> kaoshiresultlist_begin;
    PeopleInfo* targetchild = nullptr;

    bool Update(int day) override;
};
