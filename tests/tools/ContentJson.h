#pragma once
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace nf::content {

// A JSON file of the shipped content, by resource path without ".json".
inline nlohmann::json ReadContentJson(const std::string& resource) {
    std::ifstream in(std::string(NF_CONTENT_DIR) + "/" + resource + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

}  // namespace nf::content
