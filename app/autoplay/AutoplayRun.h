#pragma once
#include <array>
#include <string>

#include "data/SeriesType.h"

namespace nf {

// The state of one bot run that the screens' planners share: what it has counted for the summary, and
// what it has learnt of the game along the way. Arrays are indexed by SeriesType.
struct AutoplayRun {
    enum class BrowserIntent { Look, Play };

    // What the bot has learnt.
    SeriesType hubSeries = SeriesType::Main;  // the series the hub last showed
    std::array<bool, 3> comingSoon{};         // next showed the coming-soon message
    BrowserIntent browserIntent = BrowserIntent::Look;
    int dailyCards = 0;    // the daily browser's cards, as last seen
    int dailyLocked = -1;  // of them locked, as last seen (-1 before a visit)
    int dayMainLevels = 0;  // main levels won since the day began
    bool dailyPaintedToday = false;
    bool stopped = false;  // nothing left to play

    // What it has counted.
    int levelsWon = 0;
    int dailyLevelsWon = 0;
    int restarts = 0;
    int toysPainted = 0;
    int chestsOpened = 0;
    int roulettes = 0;
    int gifts = 0;
    int bonuses = 0;
    std::array<int, 3> browserVisits{};
    int detailVisits = 0;
    int days = 1;  // the days played on, the first included
    int errors = 0;
    std::string firstError;
    int missingScenes = 0;

    static std::size_t Index(SeriesType series) { return static_cast<std::size_t>(series); }
};

}  // namespace nf
