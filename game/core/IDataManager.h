#pragma once
// A manager whose state is one section of the game file.
#include <string>
#include "engine/XmlFwd.h"

class IDataManager {
public:
    virtual ~IDataManager() = default;
    virtual void Init() {}
    // The element name of the manager's section.
    virtual std::string FileKey() const = 0;
    // The section as XML text (may be empty when the state lives elsewhere).
    virtual std::string Save() = 0;
    // Restores the state from the section's element. Throws SaveFormatError on a
    // damaged section, so that the whole file is rejected.
    virtual void Open(const eng::XmlNode& node) = 0;
};
