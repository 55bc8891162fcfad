#pragma once
// Thrown by a section reader when the game file holds something it cannot read
// (a bad number, a dangling id, a missing element): the whole file is rejected.
#include <stdexcept>
#include <string>

class SaveFormatError : public std::runtime_error {
public:
    explicit SaveFormatError(const std::string& what) : std::runtime_error(what) {}
};
