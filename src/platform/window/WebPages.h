#pragma once

#include <filesystem>
#include <string>

namespace dusk {

// The web addresses the game may open, from its own configuration
// (content/config/pages.json): the store page and the developer's page.
// Only plain https addresses are kept; anything else is refused with the
// file named and stays empty, so nothing is opened for it.
struct WebPages {
    std::string storePage;
    std::string developerPage;

    static WebPages load(const std::filesystem::path& file);
    static bool acceptable(const std::string& address);
};

} // namespace dusk
