#pragma once

namespace nf {

// The scene name of every screen: its template is "Scenes/<name>", and the navigator opens it by it.
// Each screen controller's *_SCENE_NAME constant is the one named here.
namespace SceneNames {

inline constexpr const char* Main = "Main";
inline constexpr const char* Loading = "Loading";
inline constexpr const char* Game = "Game";
inline constexpr const char* ShowCollection = "ShowCollection";
inline constexpr const char* Paint = "Paint";
inline constexpr const char* Collection = "Collection";
inline constexpr const char* CollectionDetail = "CollectionDetail";
inline constexpr const char* Settings = "Settings";
inline constexpr const char* Popup = "Popup";
inline constexpr const char* OpenChest = "OpenChest";
inline constexpr const char* CharacterSelect = "CharacterSelect";
inline constexpr const char* MysteriousGift = "MysteriousGift";
inline constexpr const char* Bonus = "Bonus";
inline constexpr const char* Template = "Template";
inline constexpr const char* TempGame = "TempGame";

}  // namespace SceneNames

}  // namespace nf
