#pragma once
// One row of the industry table: which industry, its name and its line of
// description.
#include <string>
#include <utility>

#include "economy/ProduceType.h"

struct ProduceTempInfo {
    ProduceType type = ProduceType::type_motuoche;
    std::string name;
    std::string des;  // no screen shows it

    ProduceTempInfo() = default;
    ProduceTempInfo(ProduceType t, std::string n, std::string d) : type(t), name(std::move(n)), des(std::move(d)) {}
};
