#pragma once

namespace nf {

class GemBoard;
class Transform;

// How gem rewards are paid: as gem icons flying from a point into a gem counter, one icon per
// `gemsPerFlight` gems, each credited and saved as it lands (ReferenceManager::GemFlyAnimation); a
// remainder below a whole icon is not paid.
class GemPayout {
public:
    // The hub's and the reward screens' flights: 10 gems an icon, scattered up to 110 units.
    static constexpr int kGemsPerFlight = 10;
    static constexpr int kScatter = 110;
    static constexpr const char* kPrizeSfx = "get_prize";

    // Starts amount / gemsPerFlight flights from `from` to `board`, each scattering up to `scatter` units
    // around `from` first. False, with nothing paid, when there is no content lookup to fly them.
    static bool Fly(int amount, Transform* from, GemBoard* board, int gemsPerFlight, int scatter);
    // A gem reward of the hub or a reward screen: "get_prize", flights of kGemsPerFlight gems (a
    // missing content lookup logged), then a save of the progress.
    static void Pay(int amount, Transform* from, GemBoard* board);
};

}  // namespace nf
