#pragma once

namespace nf::content {

class ContentWriter;

// The reward screens: the chest room (Scenes/OpenChest.json) with its chest, prize and top-prize
// templates and the chests' meshes and opening clips; the character screen (Scenes/CharacterSelect.json)
// with its card template; the mysterious gift (Scenes/MysteriousGift.json) and the bonus offer
// (Scenes/Bonus.json). 3D pieces (chests, safes, the shown characters) stand on the user-interface
// layer under the canvases, so the screens' user-interface camera draws them between the backdrop and
// the buttons.
class RewardScenesBuilder {
public:
    static void Write(ContentWriter& out);
};

}  // namespace nf::content
