#pragma once

#include <string>
#include <vector>

/// The installation report. Until its own work lands it only notes each start it is told of,
/// so start-up can report to it and tests can see that it did.
class InstallationAudit {
public:
    static InstallationAudit& instance() {
        static InstallationAudit audit;
        return audit;
    }
    void registerAppStartup(const std::string& appName) { startups.push_back(appName); }

    std::vector<std::string> startups;
};
