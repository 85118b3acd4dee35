#pragma once
#include "engine/core/Math.h"

namespace nf::content {

// Where a stage lies on the Game screen, in world units on the board plane (x right, z up the
// screen). The Game scene's camera frames `playArea`; every waypoint of every stage lies inside it.
struct BoardLayout {
    // The box the part outline is fitted into.
    static constexpr Vector2 kOutlineCentre{0.0f, 0.55f};
    static constexpr Vector2 kOutlineSize{4.3f, 4.5f};
    // Every waypoint stays inside this box (the view between the HUD bars).
    static constexpr Vector2 kPlayMin{-2.55f, -2.75f};
    static constexpr Vector2 kPlayMax{2.55f, 3.35f};
    // The board slab under the stage.
    static constexpr Vector2 kBoardCentre{0.0f, 0.3f};
    static constexpr Vector2 kBoardSize{5.8f, 7.0f};
    static constexpr float kBoardThickness = 0.25f;
    // The square the board's (square) picture covers: as wide as the board is tall, centred on it, so
    // the board shows the picture unstretched with its left and right margins cut off. The board, its
    // paint layer and the cut shape all map world x, z to texture coordinates through this square.
    static constexpr float kPictureSide = kBoardSize.x > kBoardSize.y ? kBoardSize.x : kBoardSize.y;
    static Vector2 PictureMin() { return kBoardCentre - Vector2(kPictureSide * 0.5f); }
    static Vector2 PictureMax() { return kBoardCentre + Vector2(kPictureSide * 0.5f); }
    // The laser head's height over the board.
    static constexpr float kLaserHeight = 0.5f;
    // Shortest edge and closest approach of a waypoint to an edge it is not on.
    static constexpr float kMinEdgeLength = 0.32f;
    static constexpr float kClearance = 0.26f;
    // Smallest angle between two edges leaving one waypoint.
    static constexpr float kMinAngleDegrees = 22.0f;
};

}  // namespace nf::content
